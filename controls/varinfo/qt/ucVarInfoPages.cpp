// The page of each type: its frames loaded from the Field top to bottom, and saved back.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/VarCodes.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/Text.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

// Frames are set this much into the one above, so that they join without a gap.
constexpr int kOverlapTwips = 50;
// Room beside the longest unit text in the drop-down list.
constexpr int kDropDownMarginPixels = 20;

// The variables at positions 1 and 2 have a fixed type and length: Load_Name locks their type list
// and Load_Length their length box.
bool IsDateOrTime(int16_t displayIndex) {
    return displayIndex == 1 || displayIndex == 2;
}

std::string Number(int value) {
    return std::to_string(value);
}

// The list's text at its selection ("" without one).
template <size_t N>
std::string NameAt(const std::array<const char*, N>& names, const QComboBox* list) {
    return CodeAt(names, list->currentIndex());
}

}  // namespace

// Each loader hides the old page itself, so a letter without a page leaves the frames on screen as
// they are.
void ucVarInfo::LoadPage(std::string_view letter) {
    if (letter == "A") Load_Average();
    if (letter == "C") Load_Calcultated();
    if (letter == "L") Load_Lookup();
    if (letter == "N") Load_Numeric();
    if (letter == "P") Load_Popup();
    if (letter == "R") Load_Range();
    if (letter == "T") Load_Text();
}

// The letter must be that of the page now on screen, because the boxes are read as they stand.
// With another letter, frames that were not loaded for this Field would be written into it.
void ucVarInfo::SavePage(std::string_view letter) {
    if (letter == "A") SAve_Average();
    if (letter == "C") Save_Calcultated();
    if (letter == "L") Save_Lookup();
    if (letter == "N") Save_Numeric();
    if (letter == "P") Save_Popup();
    if (letter == "R") SAve_Range();
    if (letter == "T") Save_Text();
}

void ucVarInfo::Make_Invisible() {
    Trace("Make_Invisible", "Start");
    // A frame that a page loader places must be in this list, or it would stay visible after a
    // change to a type that does not use it.
    for (VarFrame* frame : {form_.fraName, form_.fraLen, form_.fraDec, form_.fraUcase, form_.fraUnitofMeasure,
                            form_.fraLimitMethod, form_.fraLimits, form_.fraPopup, form_.fraLookup,
                            form_.fraAverage, form_.fraCalc, form_.fraRange, form_.fraFiles})
        frame->hide();
}

// The anchor must already have its final place, because its position is read here once and not
// followed later. An anchor at top 600 with height 500 puts the frame at 600 + 500 - 50 = 1050.
void ucVarInfo::PlaceUnder(VarFrame* frame, const VarFrame* anchor, int left) {
    frame->show();
    frame->Place(left, anchor->Twips().top + anchor->Twips().height - kOverlapTwips);
}

// The four numeric pages share everything down to the limits, the three text pages everything
// down to the unit frame.
void ucVarInfo::LoadNumericFrames() {
    Make_Invisible();
    Load_Name();
    Load_Length(form_.fraName);
    Load_Decimals(form_.fraName);
    Load_UnitOfMeasure(form_.fraLen);
    Load_LimitMethod(form_.fraUnitofMeasure);
    Load_Limits(form_.fraLimitMethod);
}

// The upper-case frame takes the place beside Length that Decimals has on the numeric pages. The
// unit frame ends the shared part, and the callers hang their own frames under it.
void ucVarInfo::LoadTextFrames() {
    Make_Invisible();
    Load_Name();
    Load_Length(form_.fraName);
    Load_UpperCase(form_.fraName);
    Load_UnitOfMeasure(form_.fraLen);
}

// Mirrors LoadNumericFrames, so a frame added there needs its save here. Save_Name also writes the
// type letter, which means the Field's type may already differ from the page being saved.
void ucVarInfo::SaveNumericFrames() {
    Save_Name();
    Save_Length();
    Save_Decimals();
    Save_UnitOfMeasure();
    Save_LimitMethod();
    Save_Limits();
}

// Saves what LoadTextFrames loaded. Decimals and limits are not touched, so the Field keeps those
// members while it has a text type.
void ucVarInfo::SaveTextFrames() {
    Save_Name();
    Save_Length();
    Save_UpperCase();
    Save_UnitOfMeasure();
}

// The files frame closes every page, so its anchor is the last frame placed before it. Here that
// is the limits frame.
void ucVarInfo::Load_Numeric() {
    Trace("Load_Numeric", "Start");
    LoadNumericFrames();
    Load_Files(form_.fraLimits);
}

// The average frame goes between the limits and the files, which is why Load_Files gets it as
// anchor and must come second.
void ucVarInfo::Load_Average() {
    Trace("Load_Average", "Start");
    LoadNumericFrames();
    Load_AverageCount(form_.fraLimits);
    Load_Files(form_.fraAverage);
}

// Same chain as the other numeric pages, with the calculation frame between limits and files.
void ucVarInfo::Load_Calcultated() {
    Trace("Load_Calcultated", "Start");
    LoadNumericFrames();
    Load_Calculation(form_.fraLimits);
    Load_Files(form_.fraCalc);
}

// Same chain again, with the range frame as the anchor of the files.
void ucVarInfo::Load_Range() {
    Trace("Load_Range", "Start");
    LoadNumericFrames();
    Load_RangeField(form_.fraLimits);
    Load_Files(form_.fraRange);
}

// The plain text page adds no frame of its own, so the files follow the unit frame directly.
void ucVarInfo::Load_Text() {
    Trace("Load_Text", "Start");
    LoadTextFrames();
    Load_Files(form_.fraUnitofMeasure);
}

void ucVarInfo::Load_Popup() {
    Trace("Load_Popup", "Start");
    LoadTextFrames();
    Load_PopupField(form_.fraUnitofMeasure);
    Load_Files(form_.fraPopup);
}

// A lookup page is a popup page with one frame more: the lookup frame hangs under the popup frame
// and the files under the lookup frame.
void ucVarInfo::Load_Lookup() {
    Trace("Load_Lookup", "Start");
    LoadTextFrames();
    Load_PopupField(form_.fraUnitofMeasure);
    Load_LookupField(form_.fraPopup);
    Load_Files(form_.fraLookup);
}

void ucVarInfo::Save_Numeric() {
    Trace("Save_Numeric", "Start");
    SaveNumericFrames();
    Save_Files();
}

// The count is written only under full editing, a check that Save_AverageCount makes itself. The
// other frame savers with such a limit do the same, so the page savers need no test of the mode.
void ucVarInfo::SAve_Average() {
    Trace("SAve_Average", "Start");
    SaveNumericFrames();
    Save_AverageCount();
    Save_Files();
}

void ucVarInfo::Save_Calcultated() {
    Trace("Save_Calcultated", "Start");
    SaveNumericFrames();
    Save_Calculation();
    Save_Files();
}

void ucVarInfo::SAve_Range() {
    Trace("SAve_Range", "Start");
    SaveNumericFrames();
    Save_RangeField();
    Save_Files();
}

void ucVarInfo::Save_Text() {
    Trace("Save_Text", "Start");
    SaveTextFrames();
    Save_Files();
}

void ucVarInfo::Save_Popup() {
    Trace("Save_Popup", "Start");
    SaveTextFrames();
    Save_PopupField();
    Save_Files();
}

// The popup link belongs to a lookup as well and is saved with it.
void ucVarInfo::Save_Lookup() {
    Trace("Save_Lookup", "Start");
    SaveTextFrames();
    Save_PopupField();
    Save_LookupField();
    Save_Files();
}

void ucVarInfo::Load_Name() {
    const jxaccess::Field& f = *sourceField_;
    // The name frame is the root of the layout. It is placed outright, and the frames below are
    // reckoned from it.
    form_.fraName->Place(0, 0);
    form_.fraName->show();
    SetText(form_.txtName, f.Name());
    const int type = PositionOf(kTypeLetters, f.FieldType());
    // A letter that is not in kTypeLetters leaves the list's selection alone.
    if (type >= 0) form_.cboType->setCurrentIndex(type);
    const std::string typeName = CodeAt(kTypeNames, form_.cboType->currentIndex());
    switch (ReadOnly()) {
        case kFullEditing:
            SetLocked(form_.txtName, false);
            form_.fraName->setEnabled(true);
            form_.cboType->show();
            // Even under full editing the type of the variables at positions 1 and 2 cannot be
            // changed.
            SetLocked(form_.cboType, IsDateOrTime(displayIndex_));
            form_.cmdClone->show();
            form_.txtType->hide();
            break;
        case kDisplayOnly:
        case kLimitedEditing:
            if (ReadOnly() == kLimitedEditing) form_.fraName->setEnabled(true);
            // Limited editing still lets the user rename the variable. Only the type is fixed, and
            // it is shown as text in place of the list.
            SetLocked(form_.txtName, ReadOnly() == kDisplayOnly);
            SetLocked(form_.cboType, true);
            form_.cboType->hide();
            form_.cmdClone->hide();
            form_.txtType->show();
            SetText(form_.txtType, typeName);
            break;
        default: break;
    }
}

void ucVarInfo::Save_Name() {
    jxaccess::Field& f = *sourceField_;
    const std::string name = TextOf(form_.txtName);
    if (f.Name() != name) {
        // Raised before the Field is changed, because the old name is still needed and is read
        // from the Field.
        RaiseNameChanged(f.Name(), name);
        f.setName(name);
    }
    const int type = form_.cboType->currentIndex();
    // On a type change this already stores the new letter while the old page is being saved, so
    // cboType_Click has to remember the old one beforehand.
    if (type >= 0) f.setFieldType(CodeAt(kTypeLetters, type));
}

void ucVarInfo::Load_Length(const VarFrame* anchor) {
    PlaceUnder(form_.fraLen, anchor);
    SetText(form_.txtLength, Number(sourceField_->Length()));
    // Positions 1 and 2 are locked in every mode. For the others only the display mode locks the
    // box, and outside editing and display the lock stays as it was.
    if (IsDateOrTime(displayIndex_))
        SetLocked(form_.txtLength, true);
    else if (Editing() || ReadOnly() == kDisplayOnly)
        SetLocked(form_.txtLength, ReadOnly() == kDisplayOnly);
}

// A box text the Field cannot take as a 16-bit number leaves the member as it was: the save may
// come from the type list, which runs no checks.
void ucVarInfo::Save_Length() {
    if (auto length = ToInt16(TextOf(form_.txtLength))) sourceField_->setLength(*length);
}

void ucVarInfo::Load_Decimals(const VarFrame* anchor) {
    // The left edge is the width of the length frame, which puts Decimals right beside it.
    PlaceUnder(form_.fraDec, anchor, form_.fraLen->Twips().width);
    const jxaccess::Field& f = *sourceField_;
    SetText(form_.txtDecimal, Number(f.Decimals()));
    const int report = PositionOf(kReportTypeCodes, f.ReportType());
    // A code that is not in the table leaves the list's selection as it was.
    if (report >= 0) form_.cboReportType->setCurrentIndex(report);
    if (Editing()) {
        SetLocked(form_.txtDecimal, false);
        SetLocked(form_.cboReportType, false);
        form_.cboReportType->show();
        form_.txtReportType->hide();
    } else if (ReadOnly() == kDisplayOnly) {
        SetLocked(form_.txtDecimal, true);
        SetLocked(form_.cboReportType, true);
        form_.cboReportType->hide();
        form_.txtReportType->show();
        // The hidden list still holds the selection, and the text box takes its name from there.
        // The list must therefore be set before this line.
        SetText(form_.txtReportType, NameAt(kReportTypeNames, form_.cboReportType));
    }
}

void ucVarInfo::Save_Decimals() {
    if (auto decimals = ToInt16(TextOf(form_.txtDecimal))) sourceField_->setDecimals(*decimals);
    const int report = form_.cboReportType->currentIndex();
    // Without a selection the stored report type is kept.
    if (report >= 0) sourceField_->setReportType(CodeAt(kReportTypeCodes, report));
}

void ucVarInfo::Load_UpperCase(const VarFrame* anchor) {
    PlaceUnder(form_.fraUcase, anchor, form_.fraLen->Twips().width);
    // Only "Y" ticks the box. A member holding something else, an empty text for instance, is
    // stored as "N" by the next save.
    form_.chkCaps->setChecked(sourceField_->UpperCase() == "Y");
    if (Editing() || ReadOnly() == kDisplayOnly) form_.chkCaps->setEnabled(Editing());
}

void ucVarInfo::Save_UpperCase() {
    sourceField_->setUpperCase(form_.chkCaps->isChecked() ? "Y" : "N");
}

// The unit is a list while editing and a plain text box in display. The sampling plan and the
// required code are filled in every mode, since they do not depend on the units file.
void ucVarInfo::Load_UnitOfMeasure(const VarFrame* anchor) {
    PlaceUnder(form_.fraUnitofMeasure, anchor);
    const jxaccess::Field& f = *sourceField_;
    SetText(form_.txtSamplingPlan, Number(f.Sample()));
    const int required = PositionOf(kRequiredCodes, f.Required());
    if (required >= 0) form_.cboRequired->setCurrentIndex(required);
    if (Editing()) {
        form_.txtUNitofMeasure->hide();
        form_.cboUnitofMeasure->show();
        form_.cboUnitofMeasure->clear();
        // Without a units file the list is empty, but the stored unit is still put into the box
        // below.
        if (unitsFileFound_ && !unitsList_.empty()) {
            const QFontMetrics metrics(font());
            int widest = 0;
            // The loop stops one short of the end, so the last entry of unitsList_ is not offered.
            for (size_t i = 0; i + 1 < unitsList_.size(); ++i) {
                const QString item = jxqt::FromAnsi(UnitItemText(unitsList_[i]));
                form_.cboUnitofMeasure->addItem(item);
                widest = std::max(widest, metrics.horizontalAdvance(item));
            }
            unitsDropDownWidth_ = widest + kDropDownMarginPixels;
            // Widens only the opened list, so long items can be read while the box itself keeps
            // its size.
            form_.cboUnitofMeasure->view()->setMinimumWidth(unitsDropDownWidth_);
        }
        // Must come after the filling, because clear() and the first item added both change what
        // the box shows.
        SetText(form_.cboUnitofMeasure, f.Units());
        SetLocked(form_.txtSamplingPlan, false);
        SetLocked(form_.cboRequired, false);
        form_.cboRequired->show();
        form_.txtRequired->hide();
    } else if (ReadOnly() == kDisplayOnly) {
        SetLocked(form_.txtSamplingPlan, true);
        SetLocked(form_.txtUNitofMeasure, true);
        form_.txtUNitofMeasure->show();
        SetText(form_.txtUNitofMeasure, f.Units());
        form_.cboUnitofMeasure->hide();
        SetLocked(form_.cboRequired, true);
        form_.cboRequired->hide();
        form_.txtRequired->show();
        SetText(form_.txtRequired, NameAt(kRequiredNames, form_.cboRequired));
    }
    // Takes away a colour left from before, since the text has just been loaded anew.
    SetTextColour(form_.txtSamplingPlan, Qt::black);
}

void ucVarInfo::Save_UnitOfMeasure() {
    jxaccess::Field& f = *sourceField_;
    f.setUnits(TextOf(form_.cboUnitofMeasure));
    // An empty sampling plan is a valid one (none): it is stored as 0.
    const std::string sample = TextOf(form_.txtSamplingPlan);
    if (vb::Trim(sample).empty())
        f.setSample(0);
    else if (auto number = ToInt16(sample))
        f.setSample(*number);
    const int required = form_.cboRequired->currentIndex();
    if (required >= 0) f.setRequired(CodeAt(kRequiredCodes, required));
}

void ucVarInfo::Load_AverageCount(const VarFrame* anchor) {
    PlaceUnder(form_.fraAverage, anchor);
    SetText(form_.txtNumtoAVG, Number(sourceField_->AvgCount()));
    // The count can be changed only under full editing, and Save_AverageCount keeps the same rule.
    if (Editing() || ReadOnly() == kDisplayOnly) SetLocked(form_.txtNumtoAVG, ReadOnly() != kFullEditing);
}

void ucVarInfo::Save_AverageCount() {
    if (ReadOnly() != kFullEditing) return;
    const std::optional<double> count = NumberOf(TextOf(form_.txtNumtoAVG));
    // The range is tested before rounding down, so the cast cannot overflow: 32767.9 passes and
    // becomes 32767, while 32768 is refused and the member stays. A count of 2.7 is stored as 2.
    if (count && *count >= -32768 && *count < 32768)
        sourceField_->setAvgCount(static_cast<int16_t>(std::floor(*count)));
}

void ucVarInfo::Load_Calculation(const VarFrame* anchor) {
    PlaceUnder(form_.fraCalc, anchor);
    // Shown in upper case whatever the Field holds. Box_Validate and Save_Calculation do the same
    // to typed text.
    SetText(form_.txtCalc, vb::UCase(sourceField_->Calculation()));
    SetTextColour(form_.txtCalc, Qt::black);
    if (Editing() || ReadOnly() == kDisplayOnly) {
        SetLocked(form_.txtCalc, ReadOnly() != kFullEditing);
        // The button goes with the right to edit the calculation and is hidden when the box is
        // locked.
        form_.cmdCalc->setVisible(ReadOnly() == kFullEditing);
    }
}

void ucVarInfo::Save_Calculation() {
    // In other modes the box is locked, and the stored calculation keeps its own letter case.
    if (ReadOnly() == kFullEditing) sourceField_->setCalculation(vb::UCase(TextOf(form_.txtCalc)));
}

// With a field list the user picks from the other numeric variables. Without one there is nothing
// to pick from, and the stored number is shown as plain text, so a Range of 4 reads "V4".
void ucVarInfo::Load_RangeField(const VarFrame* anchor) {
    PlaceUnder(form_.fraRange, anchor);
    form_.cboRange->clear();
    const jxaccess::Field& f = *sourceField_;
    if (!fieldListGiven_) {
        form_.cboRange->hide();
        form_.txtRange->show();
        SetText(form_.txtRange, "V" + Number(f.Range()));
        return;
    }
    form_.cboRange->show();
    form_.txtRange->hide();
    int selected = -1;
    // Variables count from 1, so entry 0 is passed over and n is the number that is stored.
    for (size_t n = 1; n < fieldList_.size(); ++n) {
        const jxaccess::FieldPtr& other = fieldList_[n];
        // The variable itself, empty entries and text types are left out, so a position in the
        // list is not a variable number. If variable 3 is shown and V2 is a text, the items are
        // V1, V4 and so on, and a Range of 4 selects position 1.
        if (static_cast<int>(n) == displayIndex_ || !other || jxaccess::IsTextType(other->FieldType()))
            continue;
        form_.cboRange->addItem(jxqt::FromAnsi("V" + Number(static_cast<int>(n)) + " - " + other->Name()));
        if (f.Range() == static_cast<int>(n)) selected = form_.cboRange->count() - 1;
    }
    form_.cboRange->setCurrentIndex(selected);  // the first item added would be chosen otherwise
}

// The number is read back from the item's leading "V" text, not from its position, because
// Load_RangeField skips variables. An empty text stores 0, and a text without a readable number
// leaves the member.
void ucVarInfo::Save_RangeField() {
    if (ReadOnly() != kFullEditing) return;
    const std::string item = TextOf(form_.cboRange);
    if (item.empty()) {
        sourceField_->setRange(0);
    } else if (auto n = VariableNumberOf(item)) {
        sourceField_->setRange(*n);
    }
}

void ucVarInfo::Load_Files(const VarFrame* anchor) {
    PlaceUnder(form_.fraFiles, anchor);
    const jxaccess::Field& f = *sourceField_;
    SetText(form_.txtInputFile, f.InputFile());
    SetText(form_.txtOutputFile, f.OutputFile());
    SetText(form_.txtHelp, f.HelpFile());
    SetText(form_.txtXRef, f.XRef());
    SetText(form_.txtCategory, f.Category());
    // The frame stays enabled in every mode, and the boxes are locked one by one instead, because
    // the category follows a different rule from the rest.
    form_.fraFiles->setEnabled(true);
    if (!Editing() && ReadOnly() != kDisplayOnly) return;
    const bool full = ReadOnly() == kFullEditing;
    for (QLineEdit* box : {form_.txtInputFile, form_.txtOutputFile, form_.txtHelp, form_.txtXRef})
        SetLocked(box, !full);
    // The category may also be changed under limited editing, so only the display mode locks it.
    SetLocked(form_.txtCategory, ReadOnly() == kDisplayOnly);
    for (QPushButton* button : {form_.cmdInputfile, form_.cmdOutputFile, form_.cmdHelp})
        button->setVisible(full);
}

void ucVarInfo::Save_Files() {
    jxaccess::Field& f = *sourceField_;
    // The same split as the locks in Load_Files: the four file boxes are written under full
    // editing only, the category under editing in general.
    if (ReadOnly() == kFullEditing) {
        f.setInputFile(TextOf(form_.txtInputFile));
        f.setOutputFile(TextOf(form_.txtOutputFile));
        f.setHelpFile(TextOf(form_.txtHelp));
        f.setXRef(TextOf(form_.txtXRef));
    }
    if (Editing()) f.setCategory(TextOf(form_.txtCategory));
}

}  // namespace jxvarinfo::qt
