// The formula builder: the catalogue of @-functions, the operator buttons, the variable menu and
// the box in which the formula is edited, shown in place of the attribute frames.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "controls/varinfo/FunctionCatalogue.h"
#include "controls/varinfo/ValidationFunctions.h"
#include "controls/varinfo/VarInfoTrace.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo::qt {
namespace {

// Shows the formula builder over the attribute page and carries a formula into its box and back.
// Load_CalcBuilder hides the attribute frames, lays out the builder, fills the function list and
// variable menu, and copies txtCalc into txtCalcField. A double-clicked function, an operator
// button or a variable item then ends in Insert_FormulaText, which writes at the cursor. Ok sends
// the text through Check_Calculation and TakeOverFormula to txtCalc, while Cancel leaves txtCalc
// as it was. Both ways out pass through RestoreMainPage, which must undo what the opening hid and
// disabled.
constexpr int kOkWidthTwips = 1050;
constexpr int kOkHeightTwips = 360;

}  // namespace

void ucVarInfo::Load_CalcBuilder() {
    Trace("Load_CalcBuilder", "Start");
    for (VarFrame* frame :
         {form_.fraLen, form_.fraDec, form_.fraLimits, form_.fraLimitMethod, form_.fraUnitofMeasure})
        frame->hide();
    const TwipsRect name = form_.fraName->Twips();
    VarFrame* builder = form_.fraCalcBuilder;
    builder->Place(0, name.top + name.height);
    // With the name frame at top 0, the builder ends where fraFiles begins: a name height of 540
    // and a files top of 5000 give 540 + 4460 = 5000.
    builder->SetHeightTwips(form_.fraFiles->Twips().top - name.height);
    builder->show();
    builder->raise();
    // These two rows stay in view above and below the builder, so they are disabled until
    // RestoreMainPage.
    form_.fraFiles->setEnabled(false);
    form_.fraName->setEnabled(false);

    const double W = builder->Twips().width;
    const double H = builder->Twips().height;
    const double listHeight = 0.6 * std::round(H - 100);
    jxqt::PlaceInTwips(*form_.lstFunctions, 50, 50, W - 100, listHeight);
    // The square buttons share the full width: 6300 / 16 gives sides of 393.75 twips, and the
    // rounded left edges run 0, 394, 788.
    const double side = W / static_cast<double>(form_.cmdOperators.size());
    const double buttonsTop = 50 + listHeight;
    double left = 0;
    for (QPushButton* button : form_.cmdOperators) {
        jxqt::PlaceInTwips(*button, left, buttonsTop, side, side);
        left = std::round(left + side);
    }
    const double boxTop = buttonsTop + side;
    // The box gets what the list and the operators leave, less one button height, so Ok and Cancel
    // end at the bottom edge of the frame.
    const double boxHeight = H - boxTop - kOkHeightTwips;
    jxqt::PlaceInTwips(*form_.txtCalcField, 50, boxTop, W - 100, boxHeight);
    const double okLeft = W - 2 * kOkWidthTwips - 200;
    jxqt::PlaceInTwips(*form_.cmdCalcOk, okLeft, boxTop + boxHeight, kOkWidthTwips, kOkHeightTwips);
    jxqt::PlaceInTwips(*form_.cmdCalcCancel, okLeft + kOkWidthTwips + 150, boxTop + boxHeight, kOkWidthTwips,
                       kOkHeightTwips);
    // Converts the place of lblCalc on the page into the builder's own coordinates, so the title
    // sits level with the label it covers.
    const double labelTop =
        jxqt::PixelsToWholeTwips(form_.lblCalc->y()) + form_.fraCalc->Twips().top - name.height;
    form_.lblCalcBuilder->adjustSize();
    form_.lblCalcBuilder->move(jxqt::TwipsToPixels(50), jxqt::TwipsToPixels(labelTop));

    Trace("Load_FunctionArray", "Start");
    Load_Function_List();

    // Exactly one item per variable of the list, whatever an earlier opening left.
    QMenu* menu = form_.mnuRightButton;
    // Entry 0 is the separator added by FormBuilder::Menu. It has to stay, because it keeps the
    // item of variable j at index j.
    while (form_.mnuvariables.size() > 1) {
        menu->removeAction(form_.mnuvariables.back());
        delete form_.mnuvariables.back();
        form_.mnuvariables.pop_back();
    }
    for (size_t j = 1; j < fieldList_.size(); ++j) {
        // A null entry still gets an item, " - V3" for slot 3, so the numbering never slips.
        const std::string caption =
            (fieldList_[j] ? fieldList_[j]->Name() : std::string()) + " - V" + std::to_string(j);
        QAction* item = menu->addAction(jxqt::FromAnsi(caption));
        item->setObjectName(QString("mnuvariables%1").arg(j));
        const int n = static_cast<int>(j);
        connect(item, &QAction::triggered, this, [this, n] { mnuvariables_Click(n); });
        form_.mnuvariables.push_back(item);
    }
    SetText(form_.txtCalcField, TextOf(form_.txtCalc));
}

// Rows follow the catalogue order, and Insert_Function relies on that: a row's index is its
// position in FunctionCatalogue. Sorting the list would insert the wrong function.
void ucVarInfo::Load_Function_List() {
    Trace("Load_Function_List", "Start");
    QTreeWidget* list = form_.lstFunctions;
    list->clear();
    const QFontMetrics metrics(list->font());
    int syntaxWidth = 0;
    int descriptionWidth = 0;
    for (const CatalogueEntry& entry : FunctionCatalogue()) {
        new QTreeWidgetItem(list, {entry.syntax, entry.description});
        syntaxWidth = std::max(syntaxWidth, metrics.horizontalAdvance(entry.syntax));
        descriptionWidth = std::max(descriptionWidth, metrics.horizontalAdvance(entry.description));
    }
    list->setColumnWidth(0, syntaxWidth + 10);
    list->setColumnWidth(1, descriptionWidth + 10);
}

void ucVarInfo::Insert_Function(int position) {
    Insert_FormulaText(FunctionCatalogue()[static_cast<size_t>(position)].syntax);
}

void ucVarInfo::Insert_Variable(int n) {
    Insert_FormulaText("V" + std::to_string(n));
}

// textCursor() returns a copy, but inserting through it edits the document itself and replaces any
// selected text. Focus then returns to the box so that typing can go on.
void ucVarInfo::Insert_FormulaText(const std::string& text) {
    form_.txtCalcField->textCursor().insertText(jxqt::FromAnsi(text));
    form_.txtCalcField->setFocus();
}

void ucVarInfo::lstFunctions_DblClick() {
    QTreeWidgetItem* item = form_.lstFunctions->currentItem();
    if (!item || !item->isSelected()) return;
    Insert_Function(form_.lstFunctions->indexOfTopLevelItem(item));
}

void ucVarInfo::cmdOperators_Click(int index) {
    // The caption is itself the formula text, so changing a caption changes what is inserted.
    Insert_FormulaText(jxqt::ToAnsi(form_.cmdOperators[static_cast<size_t>(index)]->text()));
}

void ucVarInfo::mnuvariables_Click(int j) {
    Insert_Variable(j);
}

void ucVarInfo::txtCalcField_MouseDown(Qt::MouseButton button, const QPoint& at) {
    if (button != Qt::RightButton) return;
    const bool selected = form_.txtCalcField->textCursor().hasSelection();
    form_.mnuCopy->setEnabled(selected);
    form_.mnuCut->setEnabled(selected);
    form_.mnuDelete->setEnabled(selected);
    form_.mnuPaste->setEnabled(true);
    // The box is disabled only while the menu is up; aboutToHide enables it again, with or without
    // a pick. Being single-shot, the connection does not pile up with each right click.
    form_.txtCalcField->setEnabled(false);
    QApplication::processEvents();
    // Shown without waiting for it to close, so that nothing blocks without a person.
    connect(
        form_.mnuRightButton, &QMenu::aboutToHide, this, [this] { form_.txtCalcField->setEnabled(true); },
        Qt::SingleShotConnection);
    form_.mnuRightButton->popup(at);
}

void ucVarInfo::cmdCalc_Click() {
    MarkUnlessLoading();
    Load_CalcBuilder();
}

void ucVarInfo::cmdCalcOk_Click() {
    const std::string formula = vb::UCase(TextOf(form_.txtCalcField));
    // Slot 0 holds no variable, so a list of 6 entries allows V1 to V5. Without a given list there
    // is no upper number to pass on.
    const std::optional<int> variables =
        fieldListGiven_ ? std::optional<int>(static_cast<int>(fieldList_.size()) - 1) : std::nullopt;
    // A refused formula leaves the builder open with the text as typed; the upper-case copy is not
    // written back.
    if (!Check_Calculation(formula, variables)) {
        form_.txtCalcField->setFocus();
        return;
    }
    TakeOverFormula(formula);
}

void ucVarInfo::cmdCalcCancel_Click() {
    RestoreMainPage();
}

void ucVarInfo::TakeOverFormula(const std::string& formula) {
    SetText(form_.txtCalc, formula);
    MarkUnlessLoading();
    SetTextColour(form_.txtCalc, Qt::black);
    RestoreMainPage();
}

void ucVarInfo::RestoreMainPage() {
    for (VarFrame* frame :
         {form_.fraLen, form_.fraDec, form_.fraLimits, form_.fraLimitMethod, form_.fraUnitofMeasure})
        frame->show();
    form_.fraCalcBuilder->hide();
    form_.fraFiles->setEnabled(true);
    form_.fraName->setEnabled(true);
}

}  // namespace jxvarinfo::qt
