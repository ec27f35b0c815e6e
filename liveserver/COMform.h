#pragma once
// The failure window of a live value server object: what it shows and the answer of the person
// (or, without a display, of the queue a test fills). The Qt window plugs in through SetShowHook.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace jxcom {

inline constexpr const char* kCOMformCaption = "Jexline Communication Engine";

struct COMform {
    // Shared with the item routines and the attempt loop.
    int16_t Status = 0;  // 0 running/success/Accept, -1 failed or Retry, 1 Cancel
    std::string AcceptedValue;
    // Controls.
    std::string lblCOMaddress;
    std::string txtCOMresult;
    std::string lblErrorMsg;
    bool resultReadOnly = false;
    bool acceptVisible = true;
};

enum class FormButton { Retry, Cancel, Accept, CloseBox };

struct FormAnswer {
    FormButton button = FormButton::Cancel;
    std::optional<std::string> typed;  // Accept: the result box's text as typed (else as shown)
};

// Shows the window modally and returns the button that closed it.
using ShowHook = std::function<FormAnswer(const COMform& form)>;
void SetShowHook(ShowHook hook);

// Shows the form and applies the button's rules to Status, AcceptedValue and the message.
void ShowModal(COMform& form);

namespace headless {
// Answers for the window when no hook is set; without any, the window answers Cancel so that an
// unattended program never waits.
void QueueFormAnswer(FormAnswer answer);
void ClearFormAnswers();
int FormShownCount();
}  // namespace headless

}  // namespace jxcom
