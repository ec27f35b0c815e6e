// The control's frames and their controls, as the form lays them out.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include "controls/varinfo/VarCodes.h"
#include "controls/varinfo/qt/VarInfoWidgets.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/DropDown.h"
#include "platform/qt/LabelRoom.h"
#include "platform/qt/Units.h"

namespace jxvarinfo::qt {
namespace {

// Creates the widgets of the control and wires their signals to the handlers of ucVarInfo.
// BuildForm runs a short-lived FormBuilder, whose Build makes one group of frames after another
// and stores the pointers in the control's VarInfoForm. Small helpers give labels, boxes, lists
// and buttons their common size and behaviour. The frames start hidden and are positioned later in
// twips through VarFrame, while the controls inside them have fixed pixel places. Menu has to come
// after CalcFrames, because the edit commands are connected to txtCalcField.
constexpr int kRow = 8;  // the row of a one-line frame, in pixels
// This table, kRowNames and kKindBoxNames run in parallel: index 0 is the upper spec row, 3 the
// target and 6 the lower spec row. An entry moved in one must move in all three, and in the
// colouring by index in LimitsFrame.
constexpr const char* kRowCaptions[] = {"Upper Spec.:",   "Upper Control:", "Upper Warning:", "Target Value",
                                        "Lower Warning:", "Lower Control:", "Lower Spec.:"};
constexpr const char* kRowNames[] = {"USL", "UCL", "UWL", "Target", "LWL", "LCL", "LSL"};
// Kept as a table because these names cannot be built from kRowNames: the target row uses TGT, and
// one prefix is in capitals.
constexpr const char* kKindBoxNames[] = {"txtUSLFlag", "txtUCLFlag", "txtUWLFlag", "txtTGTFlag",
                                         "TXTLWLFlag", "txtLCLFlag", "txtLSLFlag"};
// Sixteen entries, one for each slot of cmdOperators. The order is that of the buttons from left
// to right, and each text is what its button writes into the formula.
constexpr const char* kOperators[] = {"+",  "-",  "/", "*", "^", "<", "<=", "=",
                                      "<>", ">=", ">", "(", ")", "[", "]",  ".."};
const QColor kControlColour(255, 128, 128);
const QColor kWarningColour(255, 255, 128);
const QColor kTargetColour(128, 255, 128);

// Keeps the order of the table, so an index in the list is also the index in the array it came
// from.
template <size_t N>
QStringList Items(const std::array<const char*, N>& texts) {
    QStringList items;
    for (const char* text : texts) items << text;
    return items;
}

void Colour(QLineEdit* box, const QColor& colour) {
    // Works on a copy of the palette and changes only the background role, so the text and
    // selection colours stay as they were.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

}  // namespace

// The size is kept in twips beside the pixel geometry, so that layout code can calculate with the
// exact figures instead of values rounded to pixels. The parent owns the frame, which stays hidden
// until a page shows it.
VarFrame::VarFrame(const char* name, int widthTwips, int heightTwips, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    twips_.width = widthTwips;
    twips_.height = heightTwips;
    setGeometry(jxqt::TwipsRect(0, 0, widthTwips, heightTwips));
    hide();
}

// Moves the frame without touching its size. Position changes should come through here, since a
// plain move() would leave twips_ behind and mislead code that stacks frames by Twips(), such as
// Load_CalcBuilder.
void VarFrame::Place(int leftTwips, int topTwips) {
    twips_.left = leftTwips;
    twips_.top = topTwips;
    move(jxqt::TwipsToPixels(leftTwips), jxqt::TwipsToPixels(topTwips));
}

// The pixel width is passed through unchanged, so only the height follows the new value.
void VarFrame::SetHeightTwips(int heightTwips) {
    twips_.height = heightTwips;
    resize(width(), jxqt::TwipsToPixels(heightTwips));
}

// Builds every frame hidden, with its controls at their design places (pixels inside the frame).
class FormBuilder {
public:
    // Holds references only, so the control must outlive the builder, as it does in BuildForm.
    explicit FormBuilder(ucVarInfo& control) : c_(control), f_(control.form_) {}

    // Run once per control: a second run would lay a second set of widgets over the first and add
    // another separator to mnuvariables, upsetting its numbering.
    void Build() {
        NameFrame();
        LengthFrames();
        UnitFrame();
        LimitMethodFrame();
        LimitsFrame();
        CalcFrames();
        PopupFrames();
        SmallFrames();
        FilesFrame();
        Menu();
        f_.FraDev = new VarFrame("FraDev", 6300, 7035, &c_);
        Label(f_.FraDev, "JX - UC - Variable Info Screen", 8, 8, 300);
        f_.FraDev->setFrameShape(QFrame::Box);
    }

private:
    QLabel* Label(QWidget* parent, const char* text, int x, int y, int w) {
        auto* label = new QLabel(text, parent);
        // The 3 pixels bring the 16-pixel label roughly to the middle of a 20-pixel box given the
        // same y, so callers can use one y for both.
        label->setGeometry(x, y + 3, w, 16);
        return label;
    }
    QLineEdit* Box(QWidget* parent, const char* name, int x, int y, int w) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(name);
        box->setGeometry(x, y, w, 20);
        return box;
    }
    // A box the user edits: selects its text on focus, compared with the Field when left.
    QLineEdit* EditBox(QWidget* parent, const char* name, int x, int y, int w) {
        QLineEdit* box = Box(parent, name, x, y, w);
        box->installEventFilter(&c_);
        return box;
    }
    // The read-only partner of a list. Callers give it the same place and width as the list, so a
    // page can show one or the other without moving anything; it starts hidden, leaving the list
    // in view.
    QLineEdit* LockedBox(QWidget* parent, const char* name, int x, int y, int w) {
        QLineEdit* box = Box(parent, name, x, y, w);
        box->setReadOnly(true);
        box->hide();
        return box;
    }
    QComboBox* List(QWidget* parent, const char* name, int x, int y, int w, const QStringList& items = {},
                    bool editable = false) {
        auto* list = new QComboBox(parent);
        list->setObjectName(name);
        list->setEditable(editable);
        list->addItems(items);
        // Adding entries to an empty QComboBox selects the first one. Clearing that keeps the list
        // from showing a value that no variable has supplied.
        list->setCurrentIndex(-1);
        list->setGeometry(x, y, w, 20);
        // The row leaves no room to widen the box ("Protected" in "Required"): its drop-down is.
        jxqt::FitDropDownToEntries(*list);
        return list;
    }
    // A list whose user pick only marks the variable changed.
    QComboBox* MarkingList(QWidget* parent, const char* name, int x, int y, int w,
                           const QStringList& items = {}) {
        QComboBox* list = List(parent, name, x, y, w, items);
        // activated comes from a user's pick and not from setCurrentIndex, so filling a page from
        // code marks nothing. It also comes when the same entry is picked again. The lambda
        // captures the control rather than this, because the builder is gone by the time a signal
        // arrives; the connections below do the same.
        QObject::connect(list, &QComboBox::activated, &c_, [c = &c_] { c->MarkUnlessLoading(); });
        return list;
    }
    QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w,
                        int h = 20) {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(name);
        button->setGeometry(x, y, w, h);
        return button;
    }

    void NameFrame() {
        // 6300 twips is the width of a full row; most frames here use it.
        f_.fraName = new VarFrame("fraName", 6300, 540, &c_);
        Label(f_.fraName, "Name:", 4, kRow, 40);
        f_.txtName = EditBox(f_.fraName, "txtName", 44, kRow, 170);
        f_.txtName->setToolTip("UNique Name Rquired");
        f_.cmdClone = Button(f_.fraName, "cmdClone", "...", 216, kRow, 22);
        f_.cmdClone->setToolTip("Clone Selected Variable");
        QObject::connect(f_.cmdClone, &QPushButton::clicked, &c_, [c = &c_] { c->cmdClone_Click(); });
        Label(f_.fraName, "Type:", 246, kRow, 34);
        f_.cboType = List(f_.fraName, "cboType", 282, kRow, 134, Items(kTypeNames));
        // A new type has a handler of its own instead of the plain mark of MarkingList.
        QObject::connect(f_.cboType, &QComboBox::activated, &c_, [c = &c_] { c->cboType_Click(); });
        f_.txtType = LockedBox(f_.fraName, "txtType", 282, kRow, 134);
    }

    void LengthFrames() {
        // Made narrow to share its row: 1300 plus the 5000 of fraDec or fraUcase gives the full
        // 6300.
        f_.fraLen = new VarFrame("fraLen", 1300, 540, &c_);
        Label(f_.fraLen, "Length:", 4, kRow, 42);
        f_.txtLength = EditBox(f_.fraLen, "txtLength", 46, kRow, 36);

        f_.fraDec = new VarFrame("fraDec", 5000, 540, &c_);
        Label(f_.fraDec, "Decimals:", 4, kRow, 54);
        f_.txtDecimal = EditBox(f_.fraDec, "txtDecimal", 58, kRow, 30);
        Label(f_.fraDec, "Report Type:", 96, kRow, 70);
        f_.cboReportType = MarkingList(f_.fraDec, "cboReportType", 166, kRow, 162, Items(kReportTypeNames));
        f_.txtReportType = LockedBox(f_.fraDec, "txtReportType", 166, kRow, 162);

        f_.fraUcase = new VarFrame("fraUcase", 5000, 540, &c_);
        f_.chkCaps = new QCheckBox("Convert To Capital Letters:", f_.fraUcase);
        f_.chkCaps->setObjectName("chkCaps");
        // Right-to-left layout puts the tick box after its text, in line with the other rows where
        // the caption comes first.
        f_.chkCaps->setLayoutDirection(Qt::RightToLeft);
        f_.chkCaps->setGeometry(4, kRow, 200, 20);
        QObject::connect(f_.chkCaps, &QCheckBox::clicked, &c_, [c = &c_] { c->MarkUnlessLoading(); });
    }

    void UnitFrame() {
        f_.fraUnitofMeasure = new VarFrame("fraUnitofMeasure", 6300, 540, &c_);
        Label(f_.fraUnitofMeasure, "Unit of Measure:", 4, kRow, 90);
        // Editable, so that a unit missing from the list can be typed. lineEdit() below would be
        // null without this.
        f_.cboUnitofMeasure = List(f_.fraUnitofMeasure, "cboUnitofMeasure", 94, kRow, 92, {}, true);
        QObject::connect(f_.cboUnitofMeasure, &QComboBox::activated, &c_,
                         [c = &c_] { c->cboUnitofMeasure_Click(); });
        // Typing does not raise activated, so it needs a connection of its own. textEdited is not
        // raised by setText, which keeps loading a value from marking the variable.
        QObject::connect(f_.cboUnitofMeasure->lineEdit(), &QLineEdit::textEdited, &c_,
                         [c = &c_] { c->MarkUnlessLoading(); });
        f_.txtUNitofMeasure = LockedBox(f_.fraUnitofMeasure, "txtUNitofMeasure", 94, kRow, 92);
        Label(f_.fraUnitofMeasure, "Sampling Plan:", 190, kRow, 84);
        f_.txtSamplingPlan = EditBox(f_.fraUnitofMeasure, "txtSamplingPlan", 274, kRow, 30);
        Label(f_.fraUnitofMeasure, "Required:", 308, kRow, 58);
        f_.cboRequired =
            MarkingList(f_.fraUnitofMeasure, "cboRequired", 364, kRow, 52, Items(kRequiredNames));
        f_.txtRequired = LockedBox(f_.fraUnitofMeasure, "txtRequired", 364, kRow, 52);
    }

    void LimitMethodFrame() {
        f_.fraLimitMethod = new VarFrame("fraLimitMethod", 6300, 540, &c_);
        Label(f_.fraLimitMethod, "Calc. Limits Based On:", 4, kRow, 128);
        // Both lists on this row only mark the change. Their entries come from fixed tables, so
        // the chosen index stands for a position in the table.
        f_.cboLimitMethod =
            MarkingList(f_.fraLimitMethod, "cboLimitMethod", 132, kRow, 104, Items(kLimitMethodNames));
        f_.txtLimitMethod = LockedBox(f_.fraLimitMethod, "txtLimitMethod", 132, kRow, 104);
        Label(f_.fraLimitMethod, "Centered On:", 240, kRow, 74);
        f_.cboTargetMethod =
            MarkingList(f_.fraLimitMethod, "cboTargetMethod", 314, kRow, 102, Items(kTargetMethodNames));
        f_.txtTargetMethod = LockedBox(f_.fraLimitMethod, "txtTargetMethod", 314, kRow, 102);
    }

    void LimitsFrame() {
        f_.fraLimits = new VarFrame("fraLimits", 6300, 3090, &c_);
        // Nine rows 22 pixels apart: the maximum at 4, the seven limits from 26 to 158, and the
        // minimum at 4 + 8 * 22 = 180.
        constexpr int kStep = 22;
        Label(f_.fraLimits, "Max Value:", 4, 4, 80);
        f_.txtMaxLimit = EditBox(f_.fraLimits, "txtMaxLimit", 150, 4, 78);
        for (int i = 0; i < 7; ++i) {
            const int y = 4 + (i + 1) * kStep;
            // The row number ties everything together: it selects the slot in limits, the caption
            // and names, and the argument passed to cboLimitKind_Click.
            LimitRow& row = f_.limits[static_cast<size_t>(i)];
            Label(f_.fraLimits, kRowCaptions[i], 4, y, 86);
            const std::string name = kRowNames[i];
            // The joined string is a temporary that lasts until the call returns. That is enough,
            // as setObjectName makes its own QString from it.
            row.kind = List(f_.fraLimits, ("cbo" + name).c_str(), 90, y, 58, Items(kLimitKindNames));
            QObject::connect(row.kind, &QComboBox::activated, &c_,
                             [c = &c_, i] { c->cboLimitKind_Click(i); });
            row.kindBox = LockedBox(f_.fraLimits, kKindBoxNames[i], 90, y, 58);
            row.value = EditBox(f_.fraLimits, ("txt" + name).c_str(), 150, y, 78);
        }
        // Rows above and below the target are coloured in pairs, 1 with 5 and 2 with 4. The spec
        // rows 0 and 6 keep the normal background.
        Colour(f_.limits[1].value, kControlColour);
        Colour(f_.limits[5].value, kControlColour);
        Colour(f_.limits[2].value, kWarningColour);
        Colour(f_.limits[4].value, kWarningColour);
        Colour(f_.limits[3].value, kTargetColour);
        Label(f_.fraLimits, "Min Value:", 4, 4 + 8 * kStep, 80);
        f_.txtMinLimit = EditBox(f_.fraLimits, "txtMinLimit", 150, 4 + 8 * kStep, 78);

        f_.lstRules = new QTreeWidget(f_.fraLimits);
        f_.lstRules->setObjectName("lstRules");
        f_.lstRules->setGeometry(234, 4, 182, 198);
        f_.lstRules->setRootIsDecorated(false);
        f_.lstRules->setColumnCount(2);
        // A minimum of 1 together with an unstretched last section lets the columns take whatever
        // width is set for them, however narrow.
        f_.lstRules->header()->setMinimumSectionSize(1);
        f_.lstRules->header()->setStretchLastSection(false);
        QObject::connect(f_.lstRules, &QTreeWidget::itemClicked, &c_,
                         [c = &c_](QTreeWidgetItem* item) { c->lstRules_Click(item); });
        // itemChanged is raised by changes from code as well as by the user's ticks. Those made
        // while togglingRule_ is set are therefore left out of the mark.
        QObject::connect(f_.lstRules, &QTreeWidget::itemChanged, &c_, [c = &c_] {
            if (!c->togglingRule_) c->MarkUnlessLoading();
        });
    }

    void CalcFrames() {
        f_.fraCalc = new VarFrame("fraCalc", 6300, 540, &c_);
        f_.lblCalc = Label(f_.fraCalc, "Calculation:", 4, kRow, 64);
        f_.lblCalc->setObjectName("lblCalc");
        f_.txtCalc = new QPlainTextEdit(f_.fraCalc);
        f_.txtCalc->setObjectName("txtCalc");
        f_.txtCalc->setGeometry(68, 3, 280, 30);
        // The box is only 30 pixels high, so a permanent scroll bar shows that a longer formula
        // goes on below.
        f_.txtCalc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        f_.txtCalc->installEventFilter(&c_);
        f_.cmdCalc = Button(f_.fraCalc, "cmdCalc", "Formula", 352, kRow, 62);
        QObject::connect(f_.cmdCalc, &QPushButton::clicked, &c_, [c = &c_] { c->cmdCalc_Click(); });

        f_.fraCalcBuilder = new VarFrame("fraCalcBuilder", 6300, 4000, &c_);
        f_.fraCalcBuilder->setFrameShape(QFrame::Box);
        f_.fraCalcBuilder->setAutoFillBackground(true);  // it covers the frames of the page
        f_.lblCalcBuilder = new QLabel("Formula Builder:", f_.fraCalcBuilder);
        f_.lblCalcBuilder->setObjectName("lblCalcBuilder");
        QFont bold = f_.lblCalcBuilder->font();
        bold.setBold(true);
        bold.setPointSize(12);
        f_.lblCalcBuilder->setFont(bold);
        f_.lstFunctions = new QTreeWidget(f_.fraCalcBuilder);
        f_.lstFunctions->setObjectName("lstFunctions");
        f_.lstFunctions->setRootIsDecorated(false);
        // Two labels also give the list its two columns, which Load_Function_List fills with
        // syntax and description.
        f_.lstFunctions->setHeaderLabels({"Functions", "Description"});
        // The signal's item is ignored; lstFunctions_DblClick reads the current item from the list
        // itself.
        QObject::connect(f_.lstFunctions, &QTreeWidget::itemDoubleClicked, &c_,
                         [c = &c_] { c->lstFunctions_DblClick(); });
        QObject::connect(f_.lstFunctions, &QTreeWidget::itemClicked, &c_,
                         [box = f_.txtCalcField] { box->setFocus(); });
        QFont operatorFont = c_.font();
        operatorFont.setBold(true);
        for (int i = 0; i < 16; ++i) {
            // Position and size here are placeholders. Load_CalcBuilder places the operators, the
            // list, the box, Ok and Cancel each time the builder opens, from the frame's size at
            // that moment.
            QPushButton* button = Button(f_.fraCalcBuilder, ("cmdOperators" + std::to_string(i)).c_str(),
                                         kOperators[i], 0, 0, 20);
            button->setFont(operatorFont);
            // i is captured by value, so each button keeps its own index into cmdOperators.
            QObject::connect(button, &QPushButton::clicked, &c_, [c = &c_, i] { c->cmdOperators_Click(i); });
            f_.cmdOperators[static_cast<size_t>(i)] = button;
        }
        f_.txtCalcField = new QPlainTextEdit(f_.fraCalcBuilder);
        f_.txtCalcField->setObjectName("txtCalcField");
        // In a scrolling text widget mouse events go to the viewport, so a filter on the edit
        // itself would miss the right click that opens the menu.
        f_.txtCalcField->viewport()->installEventFilter(&c_);
        // Turns off the standard menu of the text box, which would otherwise compete with
        // mnuRightButton.
        f_.txtCalcField->setContextMenuPolicy(Qt::NoContextMenu);
        f_.cmdCalcOk = Button(f_.fraCalcBuilder, "cmdCalcOk", "Ok", 0, 0, 70, 24);
        QObject::connect(f_.cmdCalcOk, &QPushButton::clicked, &c_, [c = &c_] { c->cmdCalcOk_Click(); });
        f_.cmdCalcCancel = Button(f_.fraCalcBuilder, "cmdCalcCancel", "Cancel", 0, 0, 70, 24);
        QObject::connect(f_.cmdCalcCancel, &QPushButton::clicked, &c_,
                         [c = &c_] { c->cmdCalcCancel_Click(); });
    }

    void PopupFrames() {
        f_.fraPopup = new VarFrame("fraPopup", 6300, 1200, &c_);
        f_.cmdPopupFolder = Button(f_.fraPopup, "cmdPopupFolder", "", 4, 4, 24, 24);
        // The button has an icon and no caption, so the tool tip is its only text.
        f_.cmdPopupFolder->setIcon(c_.style()->standardIcon(QStyle::SP_DirOpenIcon));
        f_.cmdPopupFolder->setToolTip("Select Popup Folder");
        QObject::connect(f_.cmdPopupFolder, &QPushButton::clicked, &c_,
                         [c = &c_] { c->cmdPopupFolder_Click(); });
        const char* captions[] = {
            "Popup Filename:", "Number of Questions to Ask:", "Which Field to Display in Popup:"};
        // Captions stand 25 pixels apart, at 4, 29 and 54, and the three lists below use the same
        // heights.
        for (int i = 0; i < 3; ++i) Label(f_.fraPopup, captions[i], 32, 4 + i * 25, 176);
        f_.cboPopupFile = List(f_.fraPopup, "cboPopupFile", 210, 4, 206);
        // Picking a popup file calls its own handler, while the level and field lists only mark
        // the change. All three start without entries.
        QObject::connect(f_.cboPopupFile, &QComboBox::activated, &c_, [c = &c_] { c->cboPopupFile_Click(); });
        f_.txtPopupFile = LockedBox(f_.fraPopup, "txtPopupFile", 210, 4, 206);
        f_.cboPopupLevels = MarkingList(f_.fraPopup, "cboPopupLevels", 210, 29, 206);
        f_.txtPopupLevels = LockedBox(f_.fraPopup, "txtPopupLevels", 210, 29, 206);
        f_.cboPopupField = MarkingList(f_.fraPopup, "cboPopupField", 210, 54, 206);
        f_.txtPopupField = LockedBox(f_.fraPopup, "txtPopupField", 210, 54, 206);

        f_.fraLookup = new VarFrame("fraLookup", 6300, 540, &c_);
        Label(f_.fraLookup, "Variable Key to Popup File:", 4, kRow, 150);
        // Created empty, since its entries are not fixed texts like those of the type and limit
        // lists.
        f_.cboLookup = MarkingList(f_.fraLookup, "cboLookup", 156, kRow, 260);
        f_.txtlookup = LockedBox(f_.fraLookup, "txtlookup", 156, kRow, 260);
    }

    void SmallFrames() {
        f_.fraAverage = new VarFrame("fraAverage", 6300, 540, &c_);
        Label(f_.fraAverage, "Number of Values to Average:", 4, kRow, 160);
        // An EditBox, so the number is compared with the Field when the box is left; the range
        // list below marks the change on the pick itself.
        f_.txtNumtoAVG = EditBox(f_.fraAverage, "txtNumtoAVG", 164, kRow, 50);

        f_.fraRange = new VarFrame("fraRange", 6300, 540, &c_);
        Label(f_.fraRange, "Variable to Range on:", 4, kRow, 120);
        f_.cboRange = MarkingList(f_.fraRange, "cboRange", 124, kRow, 220);
        f_.txtRange = LockedBox(f_.fraRange, "txtRange", 124, kRow, 220);
    }

    void FilesFrame() {
        f_.fraFiles = new VarFrame("fraFiles", 6300, 1260, &c_);
        const char* captions[] = {"Input File:", "Output File:", "Help File:"};
        // Rows stand 26 pixels apart, at 4, 30 and 56; each box and its button repeat those
        // figures.
        for (int i = 0; i < 3; ++i) Label(f_.fraFiles, captions[i], 4, 4 + i * 26, 64);
        f_.txtInputFile = EditBox(f_.fraFiles, "txtInputFile", 70, 4, 164);
        f_.cmdInputfile = Button(f_.fraFiles, "cmdInputfile", "...", 236, 4, 22);
        QObject::connect(f_.cmdInputfile, &QPushButton::clicked, &c_, [c = &c_] { c->cmdInputfile_Click(); });
        f_.txtOutputFile = EditBox(f_.fraFiles, "txtOutputFile", 70, 30, 164);
        f_.cmdOutputFile = Button(f_.fraFiles, "cmdOutputFile", "...", 236, 30, 22);
        QObject::connect(f_.cmdOutputFile, &QPushButton::clicked, &c_,
                         [c = &c_] { c->cmdOutputFile_Click(); });
        f_.txtHelp = EditBox(f_.fraFiles, "txtHelp", 70, 56, 164);
        f_.cmdHelp = Button(f_.fraFiles, "cmdHelp", "...", 236, 56, 22);
        QObject::connect(f_.cmdHelp, &QPushButton::clicked, &c_, [c = &c_] { c->cmdHelp_Click(); });
        QLabel* category = Label(f_.fraFiles, "Category:", 264, 4, 52);
        f_.txtCategory = EditBox(f_.fraFiles, "txtCategory", 316, 4, 100);
        QLabel* xref = Label(f_.fraFiles, "X-Ref:", 264, 30, 52);
        f_.txtXRef = EditBox(f_.fraFiles, "txtXRef", 316, 30, 100);
        // Runs after the labels and boxes have their places, because it adjusts the geometry they
        // were given.
        jxqt::MakeRoomForLabels({{category, f_.txtCategory}, {xref, f_.txtXRef}});
        f_.txtXRef->setMaxLength(40);
        f_.cmdCancel = Button(f_.fraFiles, "cmdCancel", "Cancel", 342, 56, 74);
        // Hidden on its own, so showing fraFiles does not bring it up; it needs its own show().
        f_.cmdCancel->hide();
        QObject::connect(f_.cmdCancel, &QPushButton::clicked, &c_, [c = &c_] { c->cmdCancel_Click(); });
    }

    void Menu() {
        f_.mnuRightButton = new QMenu(&c_);
        f_.mnuRightButton->setObjectName("mnuRightButton");
        QMenu* edit = f_.mnuRightButton->addMenu("Edit");
        edit->setObjectName("mnuEdit");
        // Gives each action an object name as well as a caption, so it can be found by name
        // whatever the menu text says.
        auto add = [&](const char* name, const char* caption) {
            QAction* action = edit->addAction(caption);
            action->setObjectName(name);
            return action;
        };
        f_.mnuCut = add("mnuCut", "Cut");
        f_.mnuCopy = add("mnuCopy", "Copy");
        f_.mnuPaste = add("mnuPaste", "Paste");
        f_.mnuDelete = add("mnuDelete", "Delete");
        edit->addSeparator();
        f_.mnuSelectAll = add("mnuSelectAll", "Select All");
        // Needs the five actions above and the text box to exist already, because it connects the
        // one to the other.
        ConnectEditCommands(*f_.txtCalcField, f_);
        // The separator takes index 0, so the item for V1 lands at index 1. Load_CalcBuilder
        // counts on this when it removes old items down to a size of 1.
        f_.mnuvariables.push_back(f_.mnuRightButton->addSeparator());
    }

    ucVarInfo& c_;
    VarInfoForm& f_;
};

// The builder is a temporary that ends with this line. The widgets stay, because each has the
// control or one of its frames as parent and is deleted with it.
void BuildForm(ucVarInfo& control) {
    FormBuilder(control).Build();
}

}  // namespace jxvarinfo::qt
