#pragma once
// Headless message boxes for the editor's tests: what was shown, and answers queued in advance.
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace globaltest {

class Messages {
public:
    Messages() {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    ~Messages() { ui::headless::Clear(); }
    void Answer(int button) const { ui::headless::QueueAnswer(ui::Answer::Button(button)); }
    // "title: prompt" of every message box shown so far, then forgotten.
    std::vector<std::string> Take() const {
        std::vector<std::string> shown;
        for (const ui::Shown& s : ui::headless::Log()) shown.push_back(s.title + ": " + s.prompt);
        ui::headless::Clear();
        return shown;
    }
};

}  // namespace globaltest
