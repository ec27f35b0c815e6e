/*
 * Builds the popup editor's widgets and joins its two views, design on tab 1 and data on tab 2, to
 * the current popup. The constructor creates the controls before connecting them, and OpenPopup
 * then replaces the current popup and fills the views. Leaving the design tab validates and saves
 * the design first, so the data view loads from up-to-date settings. The flags opening_ and
 * loading_ keep tab and resize events from acting while the editor changes itself. Most work on
 * the popup is passed on to free functions or to design_, and Members exposes the control's calls
 * by name.
 */
#include "popup/qt/PopupControlEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <exception>
#include <functional>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "popup/EditorSave.h"
#include "popup/WorkbookFile.h"

namespace popup::qt {
namespace {

inline constexpr std::string_view kControlModule = "PopupControl";

// Major 2, minor 1 and revision 7 give "V2.1.7".
std::string VersionText() {
    return "V" + std::to_string(JX_VERSION_MAJOR) + "." + std::to_string(JX_VERSION_MINOR) + "." +
           std::to_string(JX_VERSION_REVISION);
}

// The button belongs to its parent widget, which deletes it; the object name lets it be found or
// styled by name.
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QGroupBox* BoldFrame(const char* name, const char* caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    // Only the caption is bold; a font set on the frame would reach its controls too.
    frame->setStyleSheet("QGroupBox { font-weight: bold; }");
    return frame;
}

// A grid edited in place with one fixed header row and no fixed column.
jxgrid::Grid* EditGrid(const char* name, QWidget* parent) {
    auto* grid = new jxgrid::Grid(parent);
    grid->setObjectName(name);
    grid->Model().SetFixedCols(0);
    grid->Model().SetFixedRows(1);
    grid->SetEditable(true);
    return grid;
}

// Runs a button's command: whatever fails in it is shown and the editor goes on, as no failure may
// end the program from an event of the window.
void RunCommand(std::string_view command, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        // Only a std::exception carries a text to trace and show; anything else thrown gets the
        // plain message below.
        trace::DebugPrint(kControlModule, command, e.what());
        ui::MsgBox(std::string(command) + " failed: " + e.what(), ui::vbOKOnly | ui::vbCritical, "Error");
    } catch (...) {
        ui::MsgBox(std::string(command) + " failed.", ui::vbOKOnly | ui::vbCritical, "Error");
    }
}

}  // namespace

// The Build calls come before the Connect calls, which need the widgets to exist. The data frame
// is hidden last, so the editor starts without it.
PopupControlEdit::PopupControlEdit(QWidget* parent) : QWidget(parent) {
    trace::DebugPrint(kControlModule, "UserControl_Initialize", VersionText());
    tbsJXPopup = new TabStrip({"Popup Design View", "Popup Data View"}, this);
    tbsJXPopup->setObjectName("tbsJXPopup");
    // The strip asks here before it changes tabs; only the tab being left matters, so the target
    // is ignored.
    tbsJXPopup->BeforeClick = [this](int from, int) { return BeforeTabClick(from); };
    tbsJXPopup->Click = [this](int tab) { TabClicked(tab); };

    fraImportExport = new QGroupBox(this);
    fraImportExport->setObjectName("fraImportExport");
    cmdImport = Button("cmdImport", "Import From Excel", fraImportExport);
    cmdImport->setToolTip("Imports Data from the Currently Active Sheet in Excel");
    cmdExport = Button("cmdExport", "Export To Excel", fraImportExport);
    cmdExport->setToolTip("Exports Data to a new Sheet in the Current Excel Document");
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        // The current popup is looked up at each click, not captured, because OpenPopup puts a new
        // one in its place.
        RunCommand("Import From Excel", [this] { popup::ImportFromExcel(*this, popup::CurrentPopup()); });
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        RunCommand("Export To Excel", [this] {
            // Each export gets its own writer, so nothing carries over from an earlier one.
            popup::WorkbookFileWriter writer;
            popup::ExportPopup(*this, popup::CurrentPopup(), writer);
        });
    });

    BuildDataControls();
    BuildDesignControls();
    BuildMenu();
    ConnectDesignControls();
    ConnectDataControls();
    HideDataFrame();
}

// The widgets made with new are children of this control, directly or through its frames, and Qt
// deletes them with it.
PopupControlEdit::~PopupControlEdit() = default;

std::string PopupControlEdit::PopupTitle() const {
    return popup::CurrentPopup().Title();
}

// Unlike InitProperties and ReadProperties, which set the field silently, this reports the change
// by the property's name.
void PopupControlEdit::SetEditBackColor(uint32_t color) {
    editBackColor_ = color;
    PropertyChanged(kEditBackColorName);
}

void PopupControlEdit::InitProperties() {
    editBackColor_ = kButtonFace;
}

void PopupControlEdit::ReadProperties(const jxcharts::PropertyBag& bag) {
    // The colour is stored as a double, which holds each 32-bit unsigned value exactly, including
    // those above 2147483647 that a signed 32-bit integer cannot. A bag without the entry gives
    // the button face colour.
    editBackColor_ = static_cast<uint32_t>(
        vb::CDbl(bag.ReadProperty(kEditBackColorName, vb::Variant(static_cast<double>(kButtonFace)))));
}

void PopupControlEdit::WriteProperties(jxcharts::PropertyBag& bag) const {
    bag.WriteProperty(kEditBackColorName, vb::Variant(static_cast<double>(editBackColor_)));
}

// Only creates and names the controls; their positions are not set here. Each control's parent is
// the frame it appears in, so hiding fraDesignMode hides the whole view.
void PopupControlEdit::BuildDesignControls() {
    fraDesignMode = new QFrame(this);
    fraDesignMode->setObjectName("fraDesignMode");
    fraPopupTitle = BoldFrame("fraPopupTitle", "Popup Title", fraDesignMode);
    txtTitle = new QLineEdit(fraPopupTitle);
    txtTitle->setObjectName("txtTitle");
    fraQuestionLevels = BoldFrame("fraQuestionLevels", "Order and Questions to ask", fraDesignMode);
    cmdAddLevels = Button("cmdAddLevels", "Add", fraQuestionLevels);
    cmdDeleteLevels = Button("cmdDeleteLevels", "Delete", fraQuestionLevels);
    grdLevels = EditGrid("grdLevels", fraQuestionLevels);
    fraPopupFields = BoldFrame("fraPopupFields", "Popup Database Fields", fraDesignMode);
    cmdAddField = Button("cmdAddField", "Add", fraPopupFields);
    cmdDeleteField = Button("cmdDeleteField", "Delete", fraPopupFields);
    cmdUp = new QToolButton(fraPopupFields);
    cmdUp->setObjectName("cmdUp");
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown = new QToolButton(fraPopupFields);
    cmdDown->setObjectName("cmdDown");
    cmdDown->setArrowType(Qt::DownArrow);
    grdFields = EditGrid("grdFields", fraPopupFields);
}

void PopupControlEdit::BuildDataControls() {
    FraDataMode = new QFrame(this);
    FraDataMode->setObjectName("FraDataMode");
    DataGrid = new jxgrid::Grid(FraDataMode);
    DataGrid->setObjectName("DataGrid");
    DataGrid->Model().SetFixedRows(1);
    DataGrid->Model().SetFixedCols(0);
    // The tree is drawn in column 0, the same column that holds the outline, so no column is
    // fixed.
    DataGrid->Model().SetOutlineCol(0);
    DataGrid->SetTreeVisible(true);
    DataGrid->SetEditable(true);
    fraButtons = new QFrame(FraDataMode);
    fraButtons->setObjectName("fraButtons");
    fraButtons->setFrameShape(QFrame::Box);
    lblAdd = new QLabel("Add:", fraButtons);
    lblAdd->setObjectName("lblAdd");
    fraStepDelete = new QFrame(fraButtons);
    fraStepDelete->setObjectName("fraStepDelete");
    lblStep = new QLabel("Step:", fraStepDelete);
    lblStep->setObjectName("lblStep");
    cboStep = new QComboBox(fraStepDelete);
    cboStep->setObjectName("cboStep");
    // A step that is not in the list can be typed in.
    cboStep->setEditable(true);
    cboStep->addItems({"01", "02", "03", "04", "05", "10", "20", "30", "40", "50"});
    // Filling an empty box makes Qt select its first entry, so the selection is cleared to start
    // without a step rather than with "01".
    cboStep->setCurrentIndex(-1);
    cmdDelete = Button("cmdDelete", "Delete", fraStepDelete);
}

// The actions are children of the menu, and the Copy entry is a submenu with one action for a
// plain copy and one that takes the children along.
void PopupControlEdit::BuildMenu() {
    mnuPopupAction = new QMenu(this);
    mnuPopupAction->setObjectName("mnuPopupAction");
    mnuAddChild = mnuPopupAction->addAction("New Child");
    mnuAddChild->setObjectName("mnuAddChild");
    mnuAddSibling = mnuPopupAction->addAction("New Sibling");
    mnuAddSibling->setObjectName("mnuAddSibling");
    mnuPopupAction->addSeparator();
    mnucopy = mnuPopupAction->addMenu("Copy");
    mnucopy->setObjectName("mnucopy");
    mnuCopywithout = mnucopy->addAction("Add a Copy of This Popup Data Item");
    mnuCopywithout->setObjectName("mnuCopywithout");
    mnucopywithchildren = mnucopy->addAction("Add a Copy of this Popup Data Item with Children");
    mnucopywithchildren->setObjectName("mnucopywithchildren");
    mnuPaste = mnuPopupAction->addAction("Paste");
    mnuPaste->setObjectName("mnuPaste");
    // Nothing is ever offered for pasting.
    mnuPaste->setEnabled(false);
    mnuDelete = mnuPopupAction->addAction("Delete");
    mnuDelete->setObjectName("mnuDelete");
    connect(mnuAddChild, &QAction::triggered, this, [this] { AddChild(); });
    connect(mnuAddSibling, &QAction::triggered, this, [this] { AddSibling(); });
    connect(mnuCopywithout, &QAction::triggered, this, [this] { CopyPopupItem(); });
    connect(mnucopywithchildren, &QAction::triggered, this, [this] { CopyPopupItemW_Children(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { DeletePopupItem(); });
}

// Replaces the current popup and shows it: with a source file it loads the data and ends on the
// data tab, without one it starts an empty design on tab 1.
void PopupControlEdit::OpenPopup(std::optional<std::string> sourcePath,
                                 std::optional<std::string> sourceFile) {
    // While this is set, BeforeTabClick lets the tab change through without validating or saving,
    // so the old design on screen is not written into the new popup.
    opening_ = true;
    // Clears the flag on each way out, including an exception from loading; left set, it would
    // switch off the design check for good.
    struct OpeningEnds {
        bool& flag;
        ~OpeningEnds() { flag = false; }
    } ends{opening_};
    // A missing or empty argument keeps the value from before, so a call without arguments opens
    // the same source again.
    if (sourcePath && !sourcePath->empty()) sourcePath_ = *sourcePath;
    if (sourceFile && !sourceFile->empty()) sourceFile_ = *sourceFile;
    popup::PopupClass& current = popup::NewCurrentPopup();
    // Path and source go in before the load, as the popup has just been created and knows neither.
    current.setPopupPath(sourcePath_);
    current.setDataSource(sourceFile_);
    if (!sourceFile_.empty()) {
        current.OpenPopup();
        LoadDesignLists();
        LoadDesignMode();
        tbsJXPopup->SetSelectedTab(2);
        dataMode_ = true;
        LoadDataMode();
        LoadDataTree();
    } else {
        // The lists may still hold the levels and fields of the popup shown before.
        design_.DesignLevels.clear();
        design_.DesignFields.clear();
        tbsJXPopup->SetSelectedTab(1);
        LoadDesignMode();
    }
}

// Returns false to refuse the change. Leaving tab 2 is allowed at once; leaving tab 1 needs a
// valid design, which is then saved.
bool PopupControlEdit::BeforeTabClick(int from) {
    if (opening_ || from != 1) return true;
    if (!ValidateDesign()) return false;
    SaveDesign();
    return true;
}

// Runs after the change was allowed. Clicks raised while the editor is loading are ignored, and
// dataMode_ is set before the view is filled.
void PopupControlEdit::TabClicked(int tab) {
    if (loading_) return;
    if (tab == 1) {
        dataMode_ = false;
        LoadDesignMode();
    } else {
        dataMode_ = true;
        LoadDataMode();
    }
    FitFieldGridColumns();
}

void PopupControlEdit::SaveDesign() {
    design_.SaveDesign(popup::CurrentPopup());
}

void PopupControlEdit::ChangeFields() {
    design_.ChangeFields(popup::CurrentPopup());
}

// Works on the list it is given; the member table passes the popup's top-level items.
void PopupControlEdit::LevelChangeKeyFormat(popup::PopupItems& items) {
    popup::LevelChangeKeyFormat(popup::CurrentPopup(), items);
}

void PopupControlEdit::LoadDesignLists() {
    design_.LoadDesignLists(popup::CurrentPopup());
}

bool PopupControlEdit::SaveData() {
    const bool written = popup::SaveData(*this, popup::CurrentPopup());
    // The layout is redone only after a save that was actually written.
    if (written) ResizeControls();
    return written;
}

void PopupControlEdit::SaveChanges(bool saveAs) {
    popup::SaveChanges(*this, popup::CurrentPopup(), saveAs);
}

// Checks just the view on screen: the design's rules on tab 1, the open cell edit on tab 2.
bool PopupControlEdit::Validate() {
    if (tbsJXPopup->SelectedTab() == 1) return ValidateDesign();
    // An open cell edit that is refused would be lost by a save.
    return DataGrid->CommitEdit();
}

// Asking Qt for winId creates the native window if there is none yet, so this can have an effect
// even though the method is const.
uint64_t PopupControlEdit::OwnerWindow() const {
    return static_cast<uint64_t>(winId());
}

void PopupControlEdit::resizeEvent(QResizeEvent*) {
    // Resizes that arrive during loading are skipped.
    if (!loading_) ResizeControls();
}

bool PopupControlEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboStep && event->type() == QEvent::FocusOut) {
        // Focus moving into the box's own edit field is no loss.
        const QWidget* to = QApplication::focusWidget();
        // When focus has left the application, the focus widget is null; that is neither the box
        // nor a child of it, so it counts as a loss and the step is handled.
        if (to != cboStep && !cboStep->isAncestorOf(to)) StepLostFocus();
    }
    // The event is only watched, not consumed, so the box still gets its own focus handling.
    return QWidget::eventFilter(watched, event);
}

// Maps member names to calls on whichever control is passed in. The table holds no control of its
// own, so a single one serves all instances.
const com::MemberTable<PopupControlEdit>& PopupControlEdit::Members() {
    using Self = PopupControlEdit;
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid.
    static const auto table =
        com::MemberTable<Self>("PopupControlEdit")
            .Property("DataChanged", [](Self& s) { return s.DataChanged(); })
            .Property(
                "DataMode", [](Self& s) { return s.DataMode(); }, [](Self& s, bool v) { s.SetDataMode(v); })
            .Property("PopupTitle", [](Self& s) { return s.PopupTitle(); })
            .Property(
                "SourcePath", [](Self& s) { return s.SourcePath(); },
                [](Self& s, const std::string& v) { s.SetSourcePath(v); })
            .Property(
                "SourceFile", [](Self& s) { return s.SourceFile(); },
                [](Self& s, const std::string& v) { s.SetSourceFile(v); })
            .Method("PrintPopupData", [](Self& s) { s.PrintPopupData(); })
            .Method("LoadDesignMode", [](Self& s) { s.LoadDesignMode(); })
            .Method("LoadDataMode", [](Self& s) { s.LoadDataMode(); })
            .Method("OpenPopup",
                    [](Self& s, std::optional<std::string> path, std::optional<std::string> file) {
                        // Arguments the caller left out arrive as empty optionals, which OpenPopup
                        // takes as keeping the present path or file.
                        s.OpenPopup(std::move(path), std::move(file));
                    })
            .Method("Sort_Tree", [](Self& s) { s.Sort_Tree(); })
            .Method("SaveChanges", [](Self& s, bool saveAs) { s.SaveChanges(saveAs); })
            .Method("SaveDesign", [](Self& s) { s.SaveDesign(); })
            .Method("ChangeFields", [](Self& s) { s.ChangeFields(); })
            .Method("LevelChangeKeyFormat",
                    [](Self& s) { s.LevelChangeKeyFormat(*popup::CurrentPopup().Items()); })
            .Method("SaveData", [](Self& s) { s.SaveData(); })
            .Property(
                "EditBackColor", [](Self& s) { return static_cast<double>(s.EditBackColor()); },
                [](Self& s, double v) { s.SetEditBackColor(static_cast<uint32_t>(v)); })
            .Method("AddChild", [](Self& s) { s.AddChild(); })
            .Method("AddSibling", [](Self& s) { s.AddSibling(); })
            .Method("Validate", [](Self& s) { return s.Validate(); })
            .Event("BeforeDataMode", &Self::BeforeDataMode)
            .Event("BeforeDesignMode", &Self::BeforeDesignMode);
    return table;
}

}  // namespace popup::qt
