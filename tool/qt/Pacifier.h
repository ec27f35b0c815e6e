#pragma once
// JXtool.Pacifier: a progress display for a long task of a script, with a Cancel button the script
// learns of by polling Cancelled or through the Cancelled event (checked every second while shown).
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool::qt {

class ProgressDisplay;

inline constexpr const char* kPacifierProgId = "JXtool.Pacifier";

class Pacifier : public com::Dispatchable<Pacifier> {
public:
    Pacifier();
    ~Pacifier() override;
    static const com::MemberTable<Pacifier>& Members();

    const std::string& Caption() const { return caption_; }
    void setCaption(const vb::Variant& value);
    bool Cancelled() const;
    // Shows the display and starts the cancel check; HideProgress stops both.
    void ShowProgress();
    void HideProgress();
    void SetProgress(int32_t ProgressValue, int32_t ProgressGoal);
    void SetProgressMessage(int32_t LineNumber, const std::string& Message);

    com::Event<> CancelledEvent;

    ProgressDisplay& Display() const { return *display_; }
    const QTimer& CancelTimer() const { return *tmrProgressCancel_; }
    // One tick of the cancel check.
    void CheckCancel();

private:
    std::string caption_;
    std::unique_ptr<QWidget> frmPacifier_;
    QTimer* tmrProgressCancel_;
    std::unique_ptr<ProgressDisplay> display_;
};

}  // namespace jxtool::qt
