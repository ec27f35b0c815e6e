#pragma once
// The message boxes that only tell something (a single OK button), shown without a display since
// a point of the run: nobody reads them, so one that comes up while a screen is shown or printed is
// that screen reporting a failure it went on from.
#include <cstddef>

#include "platform/ui/Ui.h"

namespace viewer {

class UnreadNotices {
public:
    UnreadNotices() : before_(Count()) {}
    bool Any() const { return Count() != before_; }

private:
    static size_t Count() {
        size_t notices = 0;
        for (const ui::Shown& shown : ui::headless::Log())
            if (shown.kind == "MsgBox" && ui::ButtonsOf(shown.style).size() == 1) ++notices;
        return notices;
    }
    size_t before_;
};

}  // namespace viewer
