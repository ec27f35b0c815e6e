/*
 * Answers each modal form from an installed hook or, without one, from a queue, and turns the
 * answer into the form's Status and AcceptedValue. Hook, queue and counter live in one shared
 * state until they are replaced or cleared.
 */
#include "liveserver/COMform.h"

#include <cstdio>
#include <deque>

namespace jxcom {
namespace {

struct FormState {
    ShowHook hook;
    std::deque<FormAnswer> queue;
    int shown = 0;
};

FormState& state() {
    static FormState s;
    return s;
}

FormAnswer HeadlessAnswer(const COMform& form) {
    std::fprintf(stderr, "[%s] %s: %s\n", kCOMformCaption, form.lblCOMaddress.c_str(),
                 form.lblErrorMsg.c_str());
    // An empty queue means Cancel, so an unattended run ends with Status 1 instead of waiting.
    if (state().queue.empty()) return {FormButton::Cancel, std::nullopt};
    FormAnswer a = state().queue.front();
    state().queue.pop_front();
    return a;
}

}  // namespace

void SetShowHook(ShowHook hook) {
    state().hook = std::move(hook);
}

void ShowModal(COMform& form) {
    // Cleared first, so only an Accept leaves a value here.
    form.AcceptedValue.clear();
    ++state().shown;
    // An installed hook takes precedence and leaves the queue untouched.
    FormAnswer answer = state().hook ? state().hook(form) : HeadlessAnswer(form);
    switch (answer.button) {
        case FormButton::Retry: form.Status = -1; break;
        case FormButton::Cancel:
            form.lblErrorMsg.clear();
            form.Status = 1;
            break;
        case FormButton::Accept:
            if (!form.acceptVisible) break;  // writes offer no Accept: nothing happens
            form.lblErrorMsg.clear();
            // Without typed text, the result already in the form is accepted.
            if (answer.typed) form.txtCOMresult = *answer.typed;
            form.AcceptedValue = form.txtCOMresult;
            form.Status = 0;
            break;
        case FormButton::CloseBox: break;  // Status stays as the attempt left it
    }
}

namespace headless {
void QueueFormAnswer(FormAnswer answer) {
    state().queue.push_back(std::move(answer));
}
void ClearFormAnswers() {
    state().queue.clear();
    state().shown = 0;
}
int FormShownCount() {
    return state().shown;
}
}  // namespace headless

}  // namespace jxcom
