// Validate: the checks of the shown page in the mode's order, then the page saved into the Field.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/varinfo/LimitMembers.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/ValidationFunctions.h"
#include "controls/varinfo/VarCodes.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

// These numbers are positions in cboType, not the letters stored in a Field. Validate turns the
// same position into a letter through CodeAt(kTypeLetters, ...), so the list, that table and these
// constants must keep one order.
constexpr int kAverage = 0;
constexpr int kCalculated = 1;
constexpr int kLookup = 2;
constexpr int kNumeric = 3;
constexpr int kPopup = 4;
constexpr int kRange = 5;

// Position -1, when no type is chosen, counts as not numeric, so the decimals and the limits are
// then not checked.
bool IsNumericPosition(int type) {
    return type == kAverage || type == kCalculated || type == kNumeric || type == kRange;
}

// The address boxes' rule: plain file texts, or a live address, which may hold any character.
bool AddressPasses(const std::string& text) {
    return Check_FileText(text) || Is_LiveAddress(text);
}

// Shows a message for each possible value of the length and decimals that the value passes, one
// after the other; true when it passes one.
bool BreaksPossible(double value, int16_t length, int16_t decimals, const char* title) {
    // Both bounds are tested without an early return, and a value equal to either bound is
    // accepted.
    bool refused = false;
    if (Max_Possible(length, decimals) < value) {
        Show_Invalid(title, "Greater Than Max Possible Value");
        refused = true;
    }
    if (Min_Possible(length, decimals) > value) {
        Show_Invalid(title, "Less Than Min Possible Value");
        refused = true;
    }
    return refused;
}

}  // namespace

// A widget that is neither a line edit nor a plain text edit gets the focus and nothing more.
void ucVarInfo::Focus_SelectAll(QWidget* box) {
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setCursorPosition(0);
        line->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        text->selectAll();
    }
}

// The limit checks call Focus_SelectAll directly instead, so a refused limit is selected but not
// turned red.
void ucVarInfo::MarkAtFault(QWidget* box) {
    SetTextColour(box, Qt::red);
    Focus_SelectAll(box);
}

// Display-only mode passes at once, with nothing checked and nothing saved. In the other modes the
// Field is written after the last check has passed, so a refused page leaves it as it was,
// although the boxes themselves may already have been reformatted.
bool ucVarInfo::Validate() {
    Trace("Validate", "Start");
    if (ReadOnly() == kDisplayOnly) return true;
    bool passed = true;
    if (ReadOnly() == kLimitedEditing) passed = ValidateLimited();
    if (ReadOnly() == kFullEditing) passed = ValidateFullEditing();
    if (!passed) return false;
    if (sourceField_) SavePage(CodeAt(kTypeLetters, form_.cboType->currentIndex()));
    Trace("Validate", "Complete");
    return true;
}

// Hands the result back unchanged so that calls can be chained with &&. The chain stops at the
// first failure, which means one box is marked at a time.
bool ucVarInfo::Passes(bool passed, QWidget* box) {
    if (!passed) MarkAtFault(box);
    return passed;
}

bool ucVarInfo::NameAndLengthPass() {
    return Passes(Check_Name(TextOf(form_.txtName)), form_.txtName) &&
           Passes(Check_Length(TextOf(form_.txtLength)), form_.txtLength);
}

// The order matters: Validate_Limits works out its bounds from the length and decimals boxes, so
// both must have passed their own checks first.
bool ucVarInfo::DecimalsAndLimitsPass() {
    return Passes(Check_Decimal(TextOf(form_.txtDecimal), TextOf(form_.txtLength)), form_.txtDecimal) &&
           Validate_Limits();
}

// The name, the length and, for the numeric types, the decimals and the limits.
bool ucVarInfo::ValidateLimited() {
    if (!NameAndLengthPass()) return false;
    return !IsNumericPosition(form_.cboType->currentIndex()) || DecimalsAndLimitsPass();
}

bool ucVarInfo::ValidateFullEditing() {
    // An open builder is taken over before any check, so that the calculation check below sees the
    // new formula. The formula stays taken over even when a later check, such as the name, refuses
    // the page.
    if (BuilderOpen()) TakeOverFormula(vb::UCase(TextOf(form_.txtCalcField)));
    if (!NameAndLengthPass() ||
        !Passes(Check_SamplingPlan(TextOf(form_.txtSamplingPlan)), form_.txtSamplingPlan))
        return false;
    struct FileBox {
        QLineEdit* box;
        bool addressForm;
        const char* message;
        const char* title;
    };
    // The input and output files may be live addresses, while the help file must pass the plain
    // file text rule. The first bad box ends the loop, so the user sees one message.
    for (const FileBox& file :
         {FileBox{form_.txtInputFile, true, "Input File Field has an Invalid Character",
                  "Invalid Input File"},
          FileBox{form_.txtOutputFile, true, "Output File Field has an Invalid Character",
                  "Invalid Output File"},
          FileBox{form_.txtHelp, false, "Help File Field has an Invalid Character", "Invalid Help File"}}) {
        const std::string text = TextOf(file.box);
        if (file.addressForm ? AddressPasses(text) : Check_FileText(text)) continue;
        Show_Invalid(file.title, file.message);
        MarkAtFault(file.box);
        return false;
    }
    if (!Passes(Check_XRef(TextOf(form_.txtXRef)), form_.txtXRef)) return false;
    const int type = form_.cboType->currentIndex();
    if (type == kLookup || type == kPopup) {
        // Each list must have an entry chosen; the caption is the default one.
        auto chosen = [](QComboBox* list, const char* message) {
            // A combo box without a selection has index -1; 0 is already a valid choice.
            if (list->currentIndex() >= 0) return true;
            ui::MsgBox(message);
            list->setFocus();
            return false;
        };
        // A popup file box showing [NOT FOUND], in upper or lower case, excuses all three popup
        // lists. The lookup key below is still demanded.
        if (vb::UCase(TextOf(form_.cboPopupFile)).find("[NOT FOUND]") == std::string::npos) {
            if (!chosen(form_.cboPopupFile, "Must select Popup Filename for this variable.") ||
                !chosen(form_.cboPopupField, "Must select Popup field for this variable.") ||
                !chosen(form_.cboPopupLevels, "Must select Popup Level for this variable."))
                return false;
        }
        if (type == kLookup && !chosen(form_.cboLookup, "Must Select a  Variable as Key to Popup File."))
            return false;
    }
    if (IsNumericPosition(type) && !DecimalsAndLimitsPass()) return false;
    // Slot 0 of the list is a placeholder, as variables are numbered from 1, so a list of 4 slots
    // holds 3 variables. A missing list is passed on as nullopt, which keeps it distinct from a
    // list with 0 variables.
    const std::optional<int> variables =
        fieldListGiven_ ? std::optional<int>(static_cast<int>(fieldList_.size()) - 1) : std::nullopt;
    if (type == kCalculated && !Check_Calculation(vb::UCase(TextOf(form_.txtCalc)), variables)) {
        form_.txtCalc->setFocus();
        form_.txtCalc->selectAll();
        SetTextColour(form_.txtCalc, Qt::red);
        return false;
    }
    if (type == kAverage && !Check_AvgCount(vb::UCase(TextOf(form_.txtNumtoAVG)))) {
        form_.txtNumtoAVG->setFocus();
        SetTextColour(form_.txtNumtoAVG, Qt::red);
        return false;
    }
    return true;
}

// Checks that the values never rise from the maximum through the fixed limits down to the minimum;
// equal neighbours pass. With a maximum of 50 and fixed limits of 40 and 30, bound goes 50, 40,
// 30, and a minimum of 10 passes. A second limit of 45 would be refused, because 45 is above 40.
bool ucVarInfo::Validate_Limits() {
    auto L = [this] { return LeadingWhole(TextOf(form_.txtLength)); };
    auto D = [this] { return LeadingWhole(TextOf(form_.txtDecimal)); };
    auto fail = [this](QLineEdit* box, const std::string& title, const std::string& text) {
        Show_Invalid(title, text);
        Focus_SelectAll(box);
        return false;
    };
    QLineEdit* maxBox = form_.txtMaxLimit;
    QLineEdit* minBox = form_.txtMinLimit;
    // Filling either box makes both compulsory. With both blank, the largest value that the length
    // and decimals can hold serves as the upper bound.
    const bool bounded = !TextOf(maxBox).empty() || !TextOf(minBox).empty();
    double bound = Max_Possible(L(), D());
    if (bounded) {
        if (TextOf(maxBox).empty()) return fail(maxBox, "Invalid Max Value", "Maximum cannot be blank.");
        if (TextOf(minBox).empty()) return fail(minBox, "Invalid min Value", "Minimum cannot be blank.");
        if (!IsNumberText(TextOf(maxBox)))
            return fail(maxBox, "Invalid Max Value", "Must be a numeric value.");
        if (!IsNumberText(TextOf(minBox)))
            return fail(minBox, "Invalid Min Value", "Must be a numeric value.");
        // The number is formatted into the box and then read back, so the comparisons use the
        // value the user sees and not extra digits that the format dropped. The dereference relies
        // on the IsNumberText check above.
        SetText(maxBox, FormatWith(*NumberOf(TextOf(maxBox)), ValueFormat(L(), D())));
        const double max = NumberOf(TextOf(maxBox)).value_or(0);
        if (BreaksPossible(max, L(), D(), "Invalid Max Value")) {
            Focus_SelectAll(maxBox);
            return false;
        }
        bound = max;
    }
    for (size_t i = 0; i < 7; ++i) {
        const LimitRow& row = form_.limits[i];
        // Kind 0 is Fixed. Rows of another kind are passed over and leave bound alone, so the next
        // fixed row is compared with the last fixed one before it.
        if (row.kind->currentIndex() != 0) continue;
        const std::string word = LimitMembers()[i].word;
        const std::string title = "Invalid " + word + " Value";
        if (TextOf(row.value).empty()) return fail(row.value, title, word + " cannot be blank.");
        if (!IsNumberText(TextOf(row.value))) return fail(row.value, title, "Must be a numeric value");
        SetText(row.value, FormatWith(*NumberOf(TextOf(row.value)), LimitFormat(L(), D())));
        const double value = NumberOf(TextOf(row.value)).value_or(0);
        if (value > bound) return fail(row.value, title, word + " is out of Range");
        // The accepted limit becomes the ceiling for the next fixed row, so the rows must stay in
        // descending order of meaning.
        bound = value;
    }
    if (!bounded) return true;
    SetText(minBox, FormatWith(*NumberOf(TextOf(minBox)), ValueFormat(L(), D())));
    const double min = NumberOf(TextOf(minBox)).value_or(0);
    // At this point bound is the last fixed limit, or the maximum if no row is fixed. Each failed
    // test shows its own message, and the box is selected once after all of them.
    bool refused = BreaksPossible(min, L(), D(), "Invalid Min Value");
    if (min > bound) {
        Show_Invalid("Invalid Min Value", "Less Than Min Possible Value");
        refused = true;
    }
    if (refused) Focus_SelectAll(minBox);
    return !refused;
}

}  // namespace jxvarinfo::qt
