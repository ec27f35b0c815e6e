#pragma once
// The message boxes a test made the control show, read from the headless dialog log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace varinfotest {

struct Message {
    std::string title;
    std::string text;
    bool operator==(const Message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Message& m) {
    return out << "[" << m.title << "] " << m.text;
}

inline std::vector<Message> Messages() {
    std::vector<Message> messages;
    for (const ui::Shown& shown : ui::headless::Log())
        if (shown.kind == "MsgBox") messages.push_back({shown.title, shown.prompt});
    return messages;
}

// Every test starts with an empty queue and log and keeps standard error quiet.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override { ui::headless::Clear(); }
};

}  // namespace varinfotest
