// What the frames' controls do when the user works in them: change marking, the type change,
// the comparison of a left box with the Field, limit reformatting and typing.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/varinfo/LimitMembers.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/UnitsFile.h"
#include "controls/varinfo/ValidationFunctions.h"
#include "controls/varinfo/VarCodes.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

// Index into form_.limits and LimitMembers(), which share one order. Box_Validate leaves the text
// of this row as typed and reformats the other six.
constexpr size_t kTargetRow = 3;
// The one row whose value box is locked and unlocked by its kind list.
constexpr size_t kLcLRow = 5;

std::string AsText(double value) {
    return vb::CStr(vb::Variant(value));
}

// The limit rule: a number compares as a number, any other text as the member written as text.
bool LimitDiffers(const std::string& text, double member) {
    // Comparing as numbers keeps a mere difference in writing from counting as a change: "5.00"
    // against a member of 5 does not differ.
    if (auto number = NumberOf(text)) return *number != member;
    return text != AsText(member);
}

}  // namespace

// SavePage must run while the boxes still hold the old page, and oldType must be read before it,
// because Save_Name inside SavePage already writes the list's new letter to the Field. What the
// two types have in common survives the change, since LoadPage reads back what was just saved.
void ucVarInfo::cboType_Click() {
    if (loadingField_ || !sourceField_) return;
    std::string oldType = sourceField_->FieldType();
    SavePage(oldType);
    sourceField_->setFieldType(CodeAt(kTypeLetters, form_.cboType->currentIndex()));
    LoadPage(sourceField_->FieldType());
    std::string newType = sourceField_->FieldType();
    emit TypeChanged(oldType, newType);
    MarkChanged();
    emit StructureChange();
}

// An item picked from the list holds more than the unit, parted by '|', so the box is cut back to
// the unit alone. Typed text without that sign stays as it is.
void ucVarInfo::cboUnitofMeasure_Click() {
    if (loadingField_) return;
    MarkChanged();
    const std::string text = TextOf(form_.cboUnitofMeasure);
    if (text.find('|') != std::string::npos) SetText(form_.cboUnitofMeasure, UnitOfItem(text));
}

void ucVarInfo::cboLimitKind_Click(int row) {
    MarkUnlessLoading();
    if (static_cast<size_t>(row) == kLcLRow) {
        const LimitRow& lcl = form_.limits[kLcLRow];
        // Index 0 is the kind under which Save_Limits keeps the typed number. The box is open only
        // for that index, and no selection (-1) locks it too.
        SetLocked(lcl.value, lcl.kind->currentIndex() != 0);
    }
}

// Typing into a row flagged "B" or "C" turns it into an "F" row, whose typed number Load_Limits
// will show again. The flag goes to the Field at once, not at the next save, so the following key
// press finds "F" and returns early.
void ucVarInfo::LimitBox_KeyPress(int row) {
    if (!sourceField_) return;
    const LimitMember& member = LimitMembers()[static_cast<size_t>(row)];
    const std::string flag = ((*sourceField_).*member.flag)();
    if (flag != "B" && flag != "C") return;
    ((*sourceField_).*member.setFlag)("F");
    form_.limits[static_cast<size_t>(row)].kind->setCurrentIndex(FlagToIndex("F"));
    // Runs the list's own handler so that the change is marked and the lock follows the new index.
    cboLimitKind_Click(row);
}

// Tells the boxes apart by pointer, and the first branch that matches returns. It only compares
// and marks: the typed values reach the Field later, through the Save_ methods.
void ucVarInfo::Box_Validate(QWidget* box) {
    if (loadingField_ || !sourceField_) return;
    jxaccess::Field& f = *sourceField_;
    const std::string text = TextOf(box);
    if (box == form_.txtName) {
        // The box's validation and its loss of focus both check it.
        for (int check = 0; check < 2; ++check) {
            // Both sides are read afresh on each pass, so the second pass does nothing if the
            // Field's name has come to match the box in the meantime.
            if (f.Name() == TextOf(form_.txtName)) break;
            MarkChanged();
            SetTextColour(form_.txtName, Qt::black);
            RaiseNameChanged(f.Name(), TextOf(form_.txtName));
        }
        return;
    }
    if (box == form_.txtLength || box == form_.txtDecimal) {
        const double member = box == form_.txtLength ? f.Length() : f.Decimals();
        // Val takes the leading number and gives 0 for an empty text, so a cleared box counts as a
        // change only when the member is not 0.
        if (vb::Val(text) == member) return;
        MarkChanged();
        if (box == form_.txtDecimal) SetTextColour(box, Qt::black);
        emit StructureChange();
        return;
    }
    if (box == form_.txtNumtoAVG) {
        const bool differs =
            IsNumberText(text) ? *NumberOf(text) != f.AvgCount() : text != std::to_string(f.AvgCount());
        if (differs) MarkChanged();
        return;
    }
    if (box == form_.txtCalc) {
        // The box is put in upper case before the comparison, so it is rewritten even when nothing
        // has changed.
        SetText(form_.txtCalc, vb::UCase(text));
        if (vb::UCase(text) == f.Calculation()) return;
        MarkChanged();
        SetTextColour(form_.txtCalc, Qt::black);
        return;
    }
    // These are compared as exact text. A sampling plan of "05" therefore marks a change against a
    // stored 5.
    const std::pair<QWidget*, std::string> texts[] = {{form_.txtSamplingPlan, std::to_string(f.Sample())},
                                                      {form_.txtCategory, f.Category()},
                                                      {form_.txtHelp, f.HelpFile()},
                                                      {form_.txtInputFile, f.InputFile()},
                                                      {form_.txtOutputFile, f.OutputFile()},
                                                      {form_.txtXRef, f.XRef()}};
    for (const auto& [textBox, member] : texts) {
        if (box != textBox) continue;
        if (text != member) MarkChanged();
        return;
    }
    // The format comes from the boxes, not from the Field, because a Length or Decimals just typed
    // is not in the Field until the page is saved.
    const int16_t length = LeadingWhole(TextOf(form_.txtLength));
    const int16_t decimals = LeadingWhole(TextOf(form_.txtDecimal));
    auto reformat = [&](QLineEdit* line, const std::string& picture) {
        if (auto number = NumberOf(text)) SetText(line, FormatWith(*number, picture));
    };
    if (box == form_.txtMaxLimit || box == form_.txtMinLimit) {
        // The comparison uses the text taken on entry, before reformatting can round it.
        if (LimitDiffers(text, box == form_.txtMaxLimit ? f.Maximum() : f.Minimum())) MarkChanged();
        reformat(static_cast<QLineEdit*>(box), ValueFormat(length, decimals));
        return;
    }
    for (size_t i = 0; i < 7; ++i) {
        QLineEdit* value = form_.limits[i].value;
        if (box != value) continue;
        if (LimitDiffers(text, (f.*LimitMembers()[i].value)())) MarkChanged();
        if (i != kTargetRow) reformat(value, LimitFormat(length, decimals));
        return;
    }
}

}  // namespace jxvarinfo::qt
