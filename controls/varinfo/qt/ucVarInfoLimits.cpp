// The limit-method and limits frames of the numeric pages, with the rules list.
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <algorithm>

#include "controls/varinfo/LimitMembers.h"
#include "controls/varinfo/TextRoutines.h"
#include "controls/varinfo/ValidationFunctions.h"
#include "controls/varinfo/VarCodes.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "engine/JXaccess.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

// Least widths in twips, converted to pixels where the columns are set.
constexpr int kRuleIdTwips = 750;
constexpr int kDescMarginTwips = 300;

// A stored method outside its list shows no selection.
void SelectMethod(QComboBox* list, int32_t method) {
    list->setCurrentIndex(method >= 0 && method < list->count() ? method : -1);
}

// No selection stores -1; a stored method outside the list stays unless the user picked one.
void SaveMethod(const QComboBox* list, int32_t stored, void (jxaccess::Field::*set)(int32_t),
                jxaccess::Field& f) {
    const int position = list->currentIndex();
    // A list cannot show a stored 9 when it has 5 items, so its position is -1 and the 9 is kept.
    // With a stored 2, a position of -1 means the selection is really gone, and -1 is written.
    if (position < 0 && (stored < -1 || stored >= list->count())) return;
    (f.*set)(position);
}

// Max or Min: a number is taken, a blank box stores 0, other text leaves the member.
void SaveBound(const QLineEdit* box, void (jxaccess::Field::*set)(double), jxaccess::Field& f) {
    const std::string text = TextOf(box);
    if (auto number = NumberOf(text))
        (f.*set)(*number);
    else if (vb::Trim(text).empty())
        (f.*set)(0);
}

}  // namespace

// The lists are set first in every mode, because the display mode copies its two texts from their
// current selection even though they are hidden.
void ucVarInfo::Load_LimitMethod(const VarFrame* anchor) {
    PlaceUnder(form_.fraLimitMethod, anchor);
    SelectMethod(form_.cboLimitMethod, sourceField_->LimitMethod());
    SelectMethod(form_.cboTargetMethod, sourceField_->TargetMethod());
    if (Editing()) {
        SetLocked(form_.cboLimitMethod, false);
        form_.cboLimitMethod->show();
        form_.cboTargetMethod->show();
        form_.txtLimitMethod->hide();
        form_.txtTargetMethod->hide();
    } else if (ReadOnly() == kDisplayOnly) {
        SetLocked(form_.cboLimitMethod, true);
        form_.cboLimitMethod->hide();
        form_.cboTargetMethod->hide();
        form_.txtLimitMethod->show();
        form_.txtTargetMethod->show();
        form_.txtLimitMethod->setText(form_.cboLimitMethod->currentText());
        form_.txtTargetMethod->setText(form_.cboTargetMethod->currentText());
    }
}

void ucVarInfo::Save_LimitMethod() {
    jxaccess::Field& f = *sourceField_;
    // The stored method is passed along so that SaveMethod can tell a value the list could not
    // show from a cleared selection.
    SaveMethod(form_.cboLimitMethod, f.LimitMethod(), &jxaccess::Field::setLimitMethod, f);
    SaveMethod(form_.cboTargetMethod, f.TargetMethod(), &jxaccess::Field::setTargetMethod, f);
}

// Fills seven rows in step with LimitMembers(), whose entries hold the getters and setters of one
// limit. Outside editing and display the boxes are left as they are, and only the frame's place
// and the rules list are renewed.
void ucVarInfo::Load_Limits(const VarFrame* anchor) {
    PlaceUnder(form_.fraLimits, anchor);
    const jxaccess::Field& f = *sourceField_;
    const std::string picture = LimitFormat(f.Length(), f.Decimals());
    const bool display = ReadOnly() == kDisplayOnly;
    if (Editing() || display) {
        SetLocked(form_.txtMaxLimit, display);
        for (size_t i = 0; i < 7; ++i) {
            const LimitMember& member = LimitMembers()[i];
            LimitRow& row = form_.limits[i];
            const std::string flag = (f.*member.flag)();
            row.kind->setVisible(!display);
            row.kindBox->setVisible(display);
            if (display)
                SetText(row.kindBox, FlagToText(flag));
            else
                row.kind->setCurrentIndex(FlagToIndex(flag));
            // Editing shows only what the user fixed; display only also shows what was calculated.
            const bool shown = display ? flag != "B" : flag == "F";
            // A row flagged "C" with the value 4.5 is blank while editing but shows the number in
            // display. A "B" row is blank in both, and an "F" row shows its number in both.
            SetText(row.value, shown ? FormatWith((f.*member.value)(), picture) : "");
            SetLocked(row.value, display);
        }
        Load_MaxMin();
        SetLocked(form_.txtMinLimit, display);
    }
    Load_Rules(*form_.lstRules, f.Rules());
}

// Two zeros together mean that no bounds are set, and both boxes stay blank. With 0 and 10 both
// are shown, the 0 included. SaveBound turns a blank box back into 0, so a load followed by a save
// keeps the pair.
void ucVarInfo::Load_MaxMin() {
    const jxaccess::Field& f = *sourceField_;
    if (f.Maximum() == 0 && f.Minimum() == 0) {
        form_.txtMaxLimit->clear();
        form_.txtMinLimit->clear();
        return;
    }
    const std::string picture = ValueFormat(f.Length(), f.Decimals());
    SetText(form_.txtMaxLimit, FormatWith(f.Maximum(), picture));
    SetText(form_.txtMinLimit, FormatWith(f.Minimum(), picture));
}

// Bounds that are not numbers may be left as stored, but the seven rows are always rewritten in
// full, first the flags and then the values.
void ucVarInfo::Save_Limits() {
    jxaccess::Field& f = *sourceField_;
    SaveBound(form_.txtMaxLimit, &jxaccess::Field::setMaximum, f);
    for (size_t i = 0; i < 7; ++i)
        (f.*LimitMembers()[i].setFlag)(IndexToFlag(form_.limits[i].kind->currentIndex()));
    for (size_t i = 0; i < 7; ++i) {
        const LimitRow& row = form_.limits[i];
        // The number counts only while the kind list stands on index 0. Under another kind, or
        // when the text is no number, the limit is stored as 0.
        const std::optional<double> number = NumberOf(TextOf(row.value));
        (f.*LimitMembers()[i].setValue)(number && row.kind->currentIndex() == 0 ? *number : 0);
    }
    SaveBound(form_.txtMinLimit, &jxaccess::Field::setMinimum, f);
    f.setRules(Get_CheckedRules(*form_.lstRules));
}

// Rebuilds the list from the engine's rules, with the Field's letters deciding what is ticked or
// listed. togglingRule_ is up while the code itself sets check states, so a new early return would
// have to lower it again.
void ucVarInfo::Load_Rules(QTreeWidget& list, const std::string& letters) {
    Trace("Load_Rules", "Start");
    togglingRule_ = true;
    list.clear();
    list.setHeaderLabels({"Rule ID", "Desc"});
    list.header()->setDefaultAlignment(Qt::AlignLeft);
    // The rules are used through a reference taken from this object, so it has to live until the
    // list is filled.
    const auto engine = std::make_unique<jxaccess::JXaccess>();
    const jxaccess::Rules& rules = *engine->Rules();
    const QFontMetrics metrics(font());
    int widest = 0;
    auto addRow = [&](const jxaccess::Rule& rule) {
        const QString desc = jxqt::FromAnsi(rule.Desc1() + " " + rule.Desc2() + " " + rule.Desc3());
        // Giving the list as parent both appends the row and hands its ownership to the list,
        // which deletes it in clear().
        auto* item = new QTreeWidgetItem(&list, {jxqt::FromAnsi(rule.Name()), desc});
        // Without this Qt would toggle the box itself on a click, and lstRules_Click would then
        // toggle it back.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        widest = std::max(widest, metrics.horizontalAdvance(desc));
        return item;
    };
    if (Editing()) {
        // Editing lists every rule in engine order. Rule n, counted from 1, stands in row n - 1,
        // and Get_CheckedRules relies on that when it turns rows back into letters, so the list
        // must not be sorted or filtered here.
        for (int n = 1; n <= rules.Count(); ++n) addRow(*rules(n));
        for (int n = 1; n <= rules.Count(); ++n)
            list.topLevelItem(n - 1)->setCheckState(0, HasRule(letters, n) ? Qt::Checked : Qt::Unchecked);
    } else if (ReadOnly() == kDisplayOnly) {
        // Display lists only the rules the Field has and gives them no check state. Rows no longer
        // tell the rule number here.
        for (int n = 1; n <= rules.Count(); ++n)
            if (HasRule(letters, n)) addRow(*rules(n));
    }
    // An empty list, or one of short rules, still shows its headings whole.
    list.setColumnWidth(0, std::max(jxqt::TwipsToPixels(kRuleIdTwips), list.header()->sectionSizeHint(0)));
    // The description column fits the longest text plus a margin, measured with the control's own
    // font.
    list.setColumnWidth(
        1, std::max(widest + jxqt::TwipsToPixels(kDescMarginTwips), list.header()->sectionSizeHint(1)));
    togglingRule_ = false;
}

// Builds one flag for each row in list order. With three rules of which the first and third are
// ticked, CheckedRulesLetters gets true, false, true.
std::string ucVarInfo::Get_CheckedRules(const QTreeWidget& list) const {
    std::vector<bool> checked;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        checked.push_back(list.topLevelItem(i)->checkState(0) == Qt::Checked);
    return CheckedRulesLetters(checked);
}

void ucVarInfo::lstRules_Click(QTreeWidgetItem* item) {
    MarkUnlessLoading();
    // A row carries a check state only if Load_Rules gave it one while editing, so rows listed for
    // display are not toggled.
    if (item && item->data(0, Qt::CheckStateRole).isValid()) {
        togglingRule_ = true;
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        togglingRule_ = false;
    }
    // The tick is what counts, so the highlight of the clicked row is taken away.
    form_.lstRules->clearSelection();
}

}  // namespace jxvarinfo::qt
