#pragma once
// The averaging sub-grid of an average variable: one row per sample, checked as each is typed;
// Ok puts the samples' average into the value cell and their range into every range variable
// tied to the average, Cancel leaves everything as it was.
#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Event.h"

namespace jxupdate::qt {

class JXupdateControl;
class EntryGridEditing;

class AvgGridEditing : public QObject {
    Q_OBJECT
public:
    AvgGridEditing(JXupdateControl& control, EntryGridEditing& editing);

    // Shows the sub-grid for entry m on its first sample.
    void Open(int m);
    void Hide();
    // The sub-grid prepared for entry m: its samples kept for the same entry, cleared for another.
    void ShowRawData(int m);
    void cmdAvgOk_Click();
    void cmdAvgCancel_Click();
    std::vector<std::string> Samples() const;

private:
    int Entry() const;
    // The value colour of the current sample; false without a current sample.
    bool CurrentSampleColor(int32_t& color) const;
    // An open sample edit checked and closed; false when it stays open on a refused value.
    bool CloseSampleEdit();
    void Click();
    void EnterCell();
    void LeaveCell();
    void StartEdit(int row, int col);
    void ValidateEdit(int row, bool& cancel);
    void AfterEdit(int row);
    void KeyDown(int& keyCode);
    void KeyPressEdit(int& keyAscii);
    void KeyDownEdit(int& keyCode);

    JXupdateControl& control_;
    EntryGridEditing& editing_;
    // Released with this object, so that no grid event reaches it afterwards.
    std::vector<com::EventConnection> connections_;
};

}  // namespace jxupdate::qt
