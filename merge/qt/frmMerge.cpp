/*
 * Builds the main window in code and keeps its source tree, target tree and commands in step with
 * the shared MergeState. A source is added through a view choice and, where needed, an alias
 * prompt, then dragged onto the target tree: the press sets the node, the drag picks a highlight,
 * and the drop calls Add_Field. Node keys tie the trees to the model by number, so removing a
 * source must be followed by reordering both trees. New and Open go through AskToSave before they
 * replace the current merge.
 */
#include "merge/qt/frmMerge.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "dialogs/qt/InputDialog.h"
#include "dialogs/qt/OpenDialog.h"
#include "dialogs/qt/WebLinks.h"
#include "merge/MergeModel.h"
#include "merge/MergeState.h"
#include "merge/Preview.h"
#include "merge/XRef.h"
#include "merge/qt/FileDialogs.h"
#include "merge/qt/MergeTrees.h"
#include "merge/qt/SharedInput.h"
#include "merge/qt/TargetEditing.h"
#include "merge/qt/TargetOperations.h"
#include "merge/qt/WindowTrace.h"
#include "merge/qt/frmProperties.h"
#include "merge/qt/frmViews.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxmerge::qt {
namespace {

// Sizes in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, which makes about 986 by 522
// pixels.
constexpr double kDesignWidth = 14796, kDesignHeight = 7836;
constexpr const char* kNewCaption = " - New Merge Application";
constexpr const char* kHelpFile = "jxmerge.hlp";
constexpr const char* kRecordCountText = "Total Record Count: ";
constexpr const char* kOpenTitle = "Select Existing Merge Application:";
constexpr const char* kMergeFilter = "(Jexline Merger file *.mrg)|*.mrg";
constexpr const char* kVersionedTitle = "VE Ruzuz 5.0";
constexpr const char* kAddCaption = "Please Select  JX Application to Add";
constexpr const char* kAliasPrompt = "Please Enter a Unique Alias for this Application:";
constexpr const char* kAliasTitle = " VE Ruzuz 5.0 - Application Alias must be unique";
constexpr const char* kRemoveTitle = "Confirm Remove";
// The drop handler ignores this text and reads dragNode_; the text only gives the drag some data
// to carry.
constexpr const char* kDragText = "t";

QAction* AddItem(QMenu& menu, const char* caption) {
    return menu.addAction(QString::fromLatin1(caption));
}

}  // namespace

// ResetForm must stay last, because it writes to the actions, toolbar buttons and panes that the
// Build methods create. ConnectTargetTree likewise needs the tree made by BuildPanes.
frmMerge::frmMerge(QWidget* parent) : QMainWindow(parent) {
    BuildMenus();
    BuildToolbar();
    BuildPanes();
    BuildPopupMenus();
    ConnectTargetTree();
    // Panel 0 stays empty until ShowRecordCount fills it; panels 1 and 2 take the date and the
    // time.
    for (QLabel*& panel : panels_) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel, 1);
    }
    // The date and time panels keep themselves current.
    auto* clock = new QTimer(this);
    const auto showClock = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        panels_[1]->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
        panels_[2]->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
    };
    connect(clock, &QTimer::timeout, this, showClock);
    // Run once by hand, as the timer's first tick comes only after a second and the panels would
    // be blank until then.
    showClock();
    clock->start(1000);
    resize(jxqt::TwipsToPixels(kDesignWidth), jxqt::TwipsToPixels(kDesignHeight));
    ResetForm();
}

frmMerge::~frmMerge() {
    // The registration is cleared only if it still points here, so destroying an older window does
    // not unregister a newer one.
    if (CurrentWindow() == this) SetMergeWindow(nullptr);
}

void frmMerge::BuildMenus() {
    QMenu& file = *menuBar()->addMenu(QStringLiteral("File"));
    connect(AddItem(file, "Create a New Merge Application"), &QAction::triggered, this,
            [this] { CreateNewApplication(); });
    connect(AddItem(file, "Open Existing Merge Application"), &QAction::triggered, this,
            [this] { openMRGApp(); });
    file.addSeparator();
    preview_ = AddItem(file, "Preview in JX");
    connect(preview_, &QAction::triggered, this, [] { PreviewinJX(); });
    file.addSeparator();
    save_ = AddItem(file, "Save Merge Application");
    saveData_ = AddItem(file, "Save Merge Application and Merged Data");
    connect(save_, &QAction::triggered, this, [this] { SaveTemplateOnly(); });
    connect(saveData_, &QAction::triggered, this, [this] { SaveMergeAndData(); });
    file.addSeparator();
    // Exit closes the window just as its frame button does, so closeEvent sees both.
    connect(AddItem(file, "Exit"), &QAction::triggered, this, &QWidget::close);

    QMenu& tools = *menuBar()->addMenu(QStringLiteral("Tools"));
    AddItem(tools, "Search and Replace Target");
    tools.menuAction()->setVisible(false);

    QMenu& options = *menuBar()->addMenu(QStringLiteral("Options"));
    source_ = AddItem(options, "Include Source Field");
    source_->setCheckable(true);
    // Qt emits triggered when the user picks the action, not when code calls setChecked. The
    // methods below can therefore set the check mark from the model without running the command.
    connect(source_, &QAction::triggered, this, [this] { mnuSource_Click(); });
    autoPrefix_ = AddItem(options, "Auto Prefix");
    autoPrefix_->setCheckable(true);
    connect(autoPrefix_, &QAction::triggered, this, [this] { ToggleAutoPrefix(); });

    QMenu& help = *menuBar()->addMenu(QStringLiteral("&Help"));
    connect(AddItem(help, "&Contents"), &QAction::triggered, this, [this] { ShowHelp("contents"); });
    connect(AddItem(help, "&Index"), &QAction::triggered, this, [this] { ShowHelp("index"); });
    help.addSeparator();
    jxdlg::qt::AddWebLinks(*help.addMenu(QStringLiteral("&Web Links")), jxdlg::qt::MakerPages());
    help.addSeparator();
    connect(AddItem(help, "&About VE Ruzuz"), &QAction::triggered, this, [this] { ShowAbout(); });
}

void frmMerge::BuildToolbar() {
    struct Button {
        const char *caption, *tip;
    };
    // The row order fixes the indices used in the rest of the class: buttons_[2] is Save and
    // buttons_[3] is Preview. ToolbarButton counts from 1, so ToolbarButton(4) returns
    // buttons_[3]. A new row in the middle would shift all of these.
    static constexpr Button kButtons[5] = {
        {"New ", "Create New Merge Application"},
        {"Open", "Open an Existing Merge Application"},
        {"Save", "Save Merge Application Only"},
        {"Preview", "Preview Merge Application in Jexline"},
        {"Help", "Help Topics"},
    };
    QToolBar& bar = *addToolBar(QStringLiteral("tbrJXMerge"));
    bar.setMovable(false);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(&bar);
        button->setText(QString::fromLatin1(kButtons[i].caption));
        button->setToolTip(QString::fromLatin1(kButtons[i].tip));
        bar.addWidget(button);
        buttons_[i] = button;
    }
    connect(buttons_[0], &QToolButton::clicked, this, [this] { CreateNewApplication(); });
    connect(buttons_[1], &QToolButton::clicked, this, [this] { openMRGApp(); });
    connect(buttons_[2], &QToolButton::clicked, this, [this] { SaveTemplateOnly(); });
    auto* saveMenu = new QMenu(buttons_[2]);
    connect(AddItem(*saveMenu, "Save Merge Application"), &QAction::triggered, this,
            [this] { SaveTemplateOnly(); });
    connect(AddItem(*saveMenu, "Save Merge Application and Merge Data"), &QAction::triggered, this,
            [this] { SaveMergeAndData(); });
    buttons_[2]->setMenu(saveMenu);
    // In this mode a click on the button itself saves the merge alone, and only the arrow beside
    // it opens the menu.
    buttons_[2]->setPopupMode(QToolButton::MenuButtonPopup);
    connect(buttons_[3], &QToolButton::clicked, this, [] { PreviewinJX(); });
    connect(buttons_[4], &QToolButton::clicked, this, [this] { ShowHelp("contents"); });
    auto* helpMenu = new QMenu(buttons_[4]);
    connect(AddItem(*helpMenu, "Contents"), &QAction::triggered, this, [this] { ShowHelp("contents"); });
    connect(AddItem(*helpMenu, "Index"), &QAction::triggered, this, [this] { ShowHelp("index"); });
    helpMenu->addSeparator();
    jxdlg::qt::AddWebLinks(*helpMenu, jxdlg::qt::MakerPages());
    helpMenu->addSeparator();
    connect(AddItem(*helpMenu, "About VE Ruzuz"), &QAction::triggered, this, [this] { ShowAbout(); });
    buttons_[4]->setMenu(helpMenu);
    buttons_[4]->setPopupMode(QToolButton::MenuButtonPopup);
}

void frmMerge::BuildPanes() {
    // The panes are placed by ResizeForm, from the split ratio.
    auto* central = new QWidget(this);
    fraSource_ = new QGroupBox(QStringLiteral("Source Applications"), central);
    sources_ = new jxqt::KeyedTree(fraSource_);
    add_ = new QPushButton(QStringLiteral("Add Application"), fraSource_);
    add_->setToolTip(QStringLiteral("Add Source Application"));
    remove_ = new QPushButton(QStringLiteral("Remove Application"), fraSource_);
    remove_->setToolTip(QStringLiteral("Remove Source Application"));

    fraTarget_ = new QGroupBox(QStringLiteral("Target Merge Application"), central);
    target_ = new jxqt::KeyedTree(fraTarget_);
    lblOrder_ = new QLabel(QStringLiteral("ORDER"), fraTarget_);
    lblOrder_->setAlignment(Qt::AlignCenter);
    lblOrder_->setFrameShape(QFrame::Box);
    orderDown_ = new QPushButton(QStringLiteral("\u25BC"), fraTarget_);
    orderDown_->setToolTip(QStringLiteral("Move Selected Variable Down "));
    orderUp_ = new QPushButton(QStringLiteral("\u25B2"), fraTarget_);
    orderUp_->setToolTip(QStringLiteral("Move Selected Variable Up"));

    imgSplit_ = new jxqt::SplitterBar(true, central);
    imgSplit_->setObjectName(QStringLiteral("imgSplit"));
    connect(imgSplit_, &jxqt::SplitterBar::Dropped, this,
            [this](int position) { SplitterDropped(position); });
    setCentralWidget(central);

    connect(add_, &QPushButton::clicked, this, [this] { ShowNewTemplate(); });
    connect(remove_, &QPushButton::clicked, this, [this] {
        DisableOrderButtons();
        RemoveApp();
    });
    connect(sources_, &jxqt::KeyedTree::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint& pos) {
                SourceNodePressed(sources_->HitTest(pos), button);
            });
    // Each move with the left button held asks for a drag; whether the node may go is decided in
    // OLEStartDrag.
    connect(sources_, &jxqt::KeyedTree::MouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers) {
                if (buttons & Qt::LeftButton) sources_->OLEDrag();
            });
    // Returning early leaves the drag without data, which happens when the pressed node is gone,
    // the left button did not start it, or CanDrag refuses. CurrentTarget is set to -1 for "none
    // yet"; DropOnTarget gives it a tag only when a variable is highlighted.
    connect(sources_, &jxqt::KeyedTree::OLEStartDrag, this, [this](QMimeData* data) {
        const jxqt::KeyedNode* node = sources_->Nodes().Find(dragNode_);
        if (!node || !dragLeft_ || !CanDrag(*node)) return;
        data->setText(QString::fromLatin1(kDragText));
        Merge().CurrentTarget = -1;
    });
    target_->setOLEDropMode(true);
    connect(target_, &jxqt::KeyedTree::OLEDragOver, this,
            [this](const QMimeData*, const QPoint& pos) { DragOverTarget(target_->HitTest(pos)); });
    // The drop position is not used. The highlight left by the last DragOverTarget decides where
    // the node goes.
    connect(target_, &jxqt::KeyedTree::OLEDragDrop, this,
            [this](const QMimeData*, const QPoint&) { DropOnTarget(); });
    // The order buttons move the selected target variable, so they are turned off once the source
    // tree has the focus.
    connect(sources_, &jxqt::KeyedTree::GotFocus, this, [this] { DisableOrderButtons(); });
    // The root cannot stay collapsed: it is expanded again at once. Any other node stays
    // collapsed, and in both cases the node becomes the selected one.
    connect(sources_, &jxqt::KeyedTree::Collapse, this, [this](jxqt::KeyedNode& node) {
        if (node.Key() == kRootKey) node.setExpanded(true);
        sources_->Nodes().setSelectedItem(&node);
    });
    connect(sources_, &jxqt::KeyedTree::Expand, this,
            [this](jxqt::KeyedNode& node) { sources_->Nodes().setSelectedItem(&node); });
}

void frmMerge::DisableOrderButtons() {
    orderUp_->setEnabled(false);
    orderDown_->setEnabled(false);
}

QString frmMerge::RecordCountText() const {
    return panels_[0]->text();
}

void frmMerge::ResetForm() {
    WindowTrace("ResetForm");
    MergeState& m = Merge();
    busy_ = true;
    m.IncludeSourceField = false;
    m.AutoPrefix = false;
    source_->setChecked(false);
    autoPrefix_->setChecked(true);
    // Both trees stay disabled until ResetSources and ResetTarget enable them for a new or opened
    // merge.
    sources_->setEnabled(false);
    target_->setEnabled(false);
    busy_ = false;
    m.FixedTargetCount = 2;
    add_->setEnabled(false);
    source_->setEnabled(false);
    DisableOrderButtons();
    preview_->setEnabled(false);
    buttons_[3]->setEnabled(false);
    remove_->setEnabled(false);
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QString::fromLatin1(kNewCaption));
    ResizeForm();
    CenterFormOnScreen();
}

void frmMerge::ResetSources() {
    WindowTrace("ResetSources");
    sources_->setEnabled(true);
    sources_->Nodes().Clear();
    add_->setEnabled(true);
    // AddSourceNodes and AliasTaken look this node up by kRootKey, so it must exist before any
    // source is added.
    jxqt::KeyedNode& root = sources_->Nodes().Add(nullptr, kRootKey, kNewSourceRootText);
    root.setExpanded(true);
    sources_->Nodes().setSelectedItem(&root);
    // The key named a node that Clear has just removed; keeping it could match an unrelated node
    // of the next merge.
    dragNode_.clear();
    REsetSourceArrays();
}

void frmMerge::ResetTarget() {
    WindowTrace("ResetTarget");
    source_->setEnabled(true);
    target_->setEnabled(true);
    target_->Nodes().Clear();
    target_->Nodes().Add(nullptr, kRootKey, Merge().TargetTitle).setExpanded(true);
    ResetTargetCount();
}

void frmMerge::ShowRecordCount() {
    WindowTrace("ShowRecordCount");
    // The sum starts at zero for each call, so it never drifts when sources come and go. Sources
    // of 120 and 80 records show "Total Record Count: 200", and no sources show 0.
    int64_t total = 0;
    for (const AccessInfoPtr& source : Merge().Sources) total += source->RecCount;
    panels_[0]->setText(QString::fromLatin1(kRecordCountText) + QString::number(total));
}

// SaveEnabled, both menu entries and the Save button change together here and in Disable_Save.
// Setting one of them elsewhere would let the flag and the screen disagree.
void frmMerge::Enable_Save() {
    Merge().SaveEnabled = true;
    save_->setEnabled(true);
    saveData_->setEnabled(true);
    buttons_[2]->setEnabled(true);
    buttons_[3]->setEnabled(true);
}

void frmMerge::Disable_Save() {
    Merge().SaveEnabled = false;
    save_->setEnabled(false);
    saveData_->setEnabled(false);
    buttons_[2]->setEnabled(false);
}

void frmMerge::CreateNewApplication() {
    WindowTrace("CreateNewApplication");
    if (AskToSave()) StartNewMerge();
}

// Drops the current merge without asking, so a caller must have had a yes from AskToSave. The
// sources go first, then both trees are emptied, and only then is the new template created and
// shown in the target tree.
void frmMerge::StartNewMerge() {
    MergeState& m = Merge();
    m.Sources = AccessInfoCol();
    m.Changed = false;
    ResetSources();
    ResetTarget();
    CreateNewTemplate();
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QString::fromLatin1(kNewCaption));
    ShowRecordCount();
    LoadTargetTree(target_->Nodes(), sources_->Nodes());
    // The check mark is copied from the model after the target tree is loaded; the model's value
    // is the one that counts.
    source_->setChecked(m.IncludeSourceField);
    Disable_Save();
}

// The merge paths in MergeState are written only after a file was chosen, so a cancelled dialog
// leaves the current merge's names untouched.
bool frmMerge::OpenMergeDialog() {
    MergeState& m = Merge();
    std::string chosen;
    try {
        // The dialog proposes the current merge file, or the target title while the merge has no
        // file yet.
        chosen = FirstChosenPath(ShowOpen(static_cast<uint64_t>(winId()),
                                          m.MergeFile.empty() ? m.TargetTitle : m.MergeFile, kOpenTitle,
                                          m.MergeFolder, kMergeFilter, "mrg", true));
    } catch (const vb::Error&) {
        // Too many names chosen: as if none was.
        return false;
    }
    if (chosen.empty()) return false;
    m.MergeFolder = files::FolderOf(chosen);
    m.MergeName = files::BaseNameOf(chosen);
    m.MergeFile = chosen;
    // No separator is added here, so MergeFolder has to end with one. Folder "C:\Data\" and name
    // "Sales" give "C:\Data\Sales.jxt".
    m.TemplateFile = m.MergeFolder + m.MergeName + ".jxt";
    return true;
}

void frmMerge::openMRGApp() {
    WindowTrace("OpenMRGApp");
    MergeState& m = Merge();
    if (!AskToSave()) return;
    // Held through both the dialog and the load, so that ToggleAutoPrefix undoes a click made
    // meanwhile.
    busy_ = true;
    if (OpenMergeDialog()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (OpenApplication()) {
            buttons_[3]->setEnabled(true);
            preview_->setEnabled(true);
            Enable_Save();
            // Cleared after the load, since a merge that was just read from disk holds nothing
            // unsaved even though saving is enabled.
            m.Changed = false;
        } else {
            // A merge that does not load leaves a new one, as New does (the question was asked).
            StartNewMerge();
        }
        // Qt keeps override cursors on a stack, so each set needs one restore. Both outcomes of
        // the load meet here.
        QApplication::restoreOverrideCursor();
    }
    busy_ = false;
}

void frmMerge::ShowNewTemplate() {
    WindowTrace("ShowNewTemplate");
    MergeState& m = Merge();
    jxdlg::qt::OpenDialog dialog;
    dialog.setflags(0);
    dialog.setWindowCaption(kAddCaption);
    dialog.setAppTitle(kVersionedTitle);
    // The first source is looked for in the install folder, later ones beside the source added
    // last. Item counts from 1, so Item(Count()) is the last one.
    dialog.setInitialPath(m.Sources.Count() == 0
                              ? m.InstallFolder
                              : files::FolderOf(m.Sources.Item(m.Sources.Count())->Filename));
    dialog.ShowOpen();
    const std::string file = dialog.FileName();
    if (file.empty() || !files::exists(file)) return;
    frmViews views(this);
    views.Fill(file);
    jxqt::RunModal(views);
    // SelectedView carries the answer of the views dialog. Empty means nothing was chosen and the
    // Add stops; kNoView means the whole application, which AddTemplate expects as an empty view
    // name.
    if (m.SelectedView.empty()) return;
    const std::string view = m.SelectedView == kNoView ? "" : m.SelectedView;
    if (!AddTemplate(file, view)) return;
    // Reached only after a source was really added, so an abandoned Add neither marks the merge as
    // changed nor enables saving.
    m.Changed = true;
    Enable_Save();
}

// Compares without regard to case, so "Sales" and "SALES" clash. Only the root's direct children
// are read, whose texts are the aliases. The source being added has no node yet and cannot clash
// with itself.
bool frmMerge::AliasTaken(const std::string& alias) const {
    for (const auto& node : sources_->Nodes().Item(kRootKey).Children())
        if (vb::UCase(node->Text()) == vb::UCase(alias)) return true;
    return false;
}

bool frmMerge::AddTemplate(const std::string& fileName, const std::string& viewName) {
    WindowTrace("AddTemplate", "Start template: " + fileName);
    MergeState& m = Merge();
    preview_->setEnabled(true);
    // The dialog is shared with the rename prompts, so each setting needed here is made afresh.
    // The Cancel button in particular must be shown, as it is the only way out of the loop below
    // without a valid alias.
    jxdlg::qt::InputDialog& input = SharedInputDialog();
    input.setPrompt(kAliasPrompt);
    input.setTitle(kAliasTitle);
    input.setShowOptions(false);
    input.setShowCancel(true);
    // A source that does not load has been dropped again by the model: nothing is added.
    if (mAddTemplate(fileName, viewName) != LoadOutcome::Loaded) return false;
    // The model appends a loaded source at the end, so the count is now its number.
    const AccessInfoPtr source = m.Sources.Item(m.Sources.Count());
    // The proposed alias is the title, with a view added in brackets: title "Survey" and view
    // "North" give "Survey [North]".
    std::string alias = source->TemplateTitle;
    if (!vb::Trim(viewName).empty()) {
        WindowTrace("AddTemplate", "Load View: " + viewName);
        alias += " [" + viewName + "]";
    }
    input.setDefaultText(alias);
    // A default alias that is neither blank nor taken is accepted without showing the prompt.
    // Otherwise the user is asked until the answer passes both tests.
    while (vb::Trim(alias).empty() || AliasTaken(alias)) {
        input.setPrompt(kAliasPrompt);
        ShowInputDialog();
        // Cancel abandons the Add instead of asking for ever.
        if (input.Cancel()) {
            // The model already holds the source at this point, so it has to be taken out again.
            // Being the last one, it leaves the numbers of the others as they are.
            RemoveArrTemplate(static_cast<int16_t>(m.Sources.Count()));
            return false;
        }
        alias = input.InputText();
    }
    source->TemplateAlias = alias;
    // The node is added only once the alias is settled, because its text is the alias that
    // AliasTaken will compare later.
    AddSourceNodes(static_cast<int16_t>(m.Sources.Count()));
    ShowRecordCount();
    return true;
}

// Source 2 gets the node "T2" with tag 2, and its variables get "2V1", "2V2" and so on. Other
// methods parse these keys: a leading 'T' marks a whole source, and the digits give its place in
// Sources.
void frmMerge::AddSourceNodes(int16_t sourceNo) {
    jxqt::KeyedNodes& nodes = sources_->Nodes();
    const AccessInfoPtr source = Merge().Sources.Item(sourceNo);
    const std::string number = std::to_string(sourceNo);
    jxqt::KeyedNode& node = nodes.Add(&nodes.Item(kRootKey), "T" + number, source->TemplateAlias);
    node.setTag(sourceNo);
    node.setBold(true);
    const auto fields = source->Fields();
    // Fields are numbered from 1, and so are the keys. New variables start bold, a mark that
    // DropOnTarget takes off when a whole source is dropped.
    for (int32_t i = 1; i <= fields->Count(); ++i)
        nodes.Add(&node, number + "V" + std::to_string(i), TargetText(i, fields->Item(i)->Name()))
            .setBold(true);
    node.setExpanded(true);
}

void frmMerge::RemoveApp() {
    WindowTrace("RemoveApp");
    const jxqt::KeyedNode* selected = sources_->Nodes().SelectedItem();
    // Only a source node goes on: "T12" gives 12, while a variable such as "2V5" ends the command
    // without a question.
    if (!selected || selected->Key().empty() || selected->Key().front() != 'T') return;
    const int16_t n = static_cast<int16_t>(std::stoi(selected->Key().substr(1)));
    // The count decides the wording, so the user learns beforehand how many target references go
    // with the source. With r = 3 the question speaks of "its 3 variable references".
    const int16_t r = GetAccessRefCount(n);
    const std::string question = r > 0 ? "Do you wish to remove this application and its " +
                                             std::to_string(r) + " variable references?"
                                       : std::string("Do you wish to remove this application?");
    if (ui::MsgBox(question, ui::vbYesNo, kRemoveTitle) == ui::vbYes) RemoveTemplate(n);
}

// Removes without asking; RemoveApp holds the question. The index counts from 1 and must name a
// source that exists both in the model and as a "T" node.
void frmMerge::RemoveTemplate(int16_t index) {
    WindowTrace("Remove Template", "Start index: " + std::to_string(index));
    MergeState& m = Merge();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    jxqt::KeyedNodes& nodes = sources_->Nodes();
    if (GetAccessRefCount(index) > 0) {
        // The references go first, while the index still means this source. Once the source has
        // left the model, the same number belongs to the next one.
        RemoveAllReferences(index);
        RemoveArrTemplate(index);
        nodes.Remove(nodes.Item("T" + std::to_string(index)));
        // Keys and positions must match again: with source 2 of 3 gone, the former third source is
        // number 2.
        ReorderTvSourcesPTRS(nodes, index);
        // Here target entries were removed, so the whole tree is loaded again. In the other branch
        // no target variable used the source, and adjusting the target tree to the new numbers is
        // enough.
        LoadTargetTree(target_->Nodes(), nodes);
        source_->setChecked(m.IncludeSourceField);
    } else {
        RemoveArrTemplate(index);
        nodes.Remove(nodes.Item("T" + std::to_string(index)));
        ReorderTvSourcesPTRS(nodes, index);
        ReorderTVTargetPTRS(target_->Nodes(), index);
    }
    // The remembered key may name the removed source or, after the reordering, a different one.
    dragNode_.clear();
    ShowRecordCount();
    // With the last source gone there is nothing left to save or preview, so the merge counts as
    // unchanged and those commands are turned off.
    if (m.Sources.Count() > 0) {
        m.Changed = true;
    } else {
        m.Changed = false;
        preview_->setEnabled(false);
        remove_->setEnabled(false);
        buttons_[3]->setEnabled(false);
        Disable_Save();
    }
    QApplication::restoreOverrideCursor();
}

void frmMerge::DragOverTarget(jxqt::KeyedNode* node) {
    // A whole source is never dropped onto a variable; a refused node leaves the highlight where
    // it was, and empty space clears it.
    if (dragNode_.find('T') != std::string::npos) return;
    if (!node)
        target_->Nodes().setDropHighlight(nullptr);
    else if (AcceptsDrop(*node, dragNode_))
        target_->Nodes().setDropHighlight(node);
}

void frmMerge::DropOnTarget() {
    WindowTrace("tvTarget_OLEDragDrop");
    MergeState& m = Merge();
    jxqt::KeyedNodes& target = target_->Nodes();
    jxqt::KeyedNodes& sources = sources_->Nodes();
    // Only a source node that may be dragged is dropped (a drop from elsewhere holds none).
    const jxqt::KeyedNode* dragged = sources.Find(dragNode_);
    if (!dragged || !CanDrag(*dragged)) return;
    const bool wholeSource = dragNode_.front() == 'T';
    // A highlight left by an earlier drag counts only where this variable may go.
    jxqt::KeyedNode* highlight = target.DropHighlight();
    if (highlight && (wholeSource || !AcceptsDrop(*highlight, dragNode_))) highlight = nullptr;
    // Left empty, this tells Add_Field to create new target variables. With a highlighted
    // variable's key, the dragged one joins it as a further reference.
    std::string targetKey;
    if (highlight) {
        m.CurrentTarget = static_cast<int16_t>(highlight->Tag());
        targetKey = highlight->Key();
    }
    Add_Field(sources, target, dragNode_, targetKey);
    // Add_Field takes only variables 3 on from a whole source, but the loop clears the bold of all
    // its children, the first two included.
    if (wholeSource)
        for (const auto& child : sources.Item(dragNode_).Children()) child->setBold(false);
    target.setDropHighlight(nullptr);
    const auto& variables = target.Item(kRootKey).Children();
    // A merged variable appears in the target tree under its own source key, so it is found by
    // dragNode_. A new one is the last child of the root. After a whole source the selection is
    // left alone.
    if (!wholeSource) target.setSelectedItem(highlight ? &target.Item(dragNode_) : variables.back().get());
    target_->setFocus();
    Enable_Save();
    m.Changed = true;
}

void frmMerge::ResetTrees() {
    ResetSources();
    ResetTarget();
}

void frmMerge::FillTrees() {
    // The target tree is loaded with the source nodes at hand, so the sources come first. If they
    // fail to load, the record count and the target tree are not touched.
    if (!LoadSourceTree(sources_->Nodes())) return;
    ShowRecordCount();
    LoadTargetTree(target_->Nodes(), sources_->Nodes());
    source_->setChecked(Merge().IncludeSourceField);
}

void frmMerge::Remove_Field(const std::string& item, const std::string& parentKey) {
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function. The check mark is then read back from the model.
    jxmerge::qt::Remove_Field(sources_->Nodes(), target_->Nodes(), item, parentKey);
    source_->setChecked(Merge().IncludeSourceField);
    DisableOrderButtons();
}

// The dialog works directly on this window and both live trees. It is a local object, so it must
// be finished when RunModal returns.
void frmMerge::ShowProperties(const PropertiesFill& fill) {
    frmProperties properties(*this, sources_->Nodes(), target_->Nodes());
    properties.Fill(fill);
    jxqt::RunModal(properties);
}

void frmMerge::Unload() {
    close();
}

// Pairs with ShowAfterPreview, which restores the cursor set here. A path that skips it would
// leave the window hidden and the wait cursor on.
void frmMerge::HideForPreview() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
}

void frmMerge::ShowAfterPreview() {
    show();
    QApplication::restoreOverrideCursor();
}

void frmMerge::Disable() {
    setEnabled(false);
}

void frmMerge::EnableAndFocus() {
    setEnabled(true);
    activateWindow();
}

void frmMerge::ShowHelp(const char* command) {
    ui::HelpRequest request;
    request.file = (QCoreApplication::applicationDirPath() + "/" + kHelpFile).toStdString();
    // Converted to std::string because comparing two char pointers with == would compare
    // addresses. Any command other than "index" opens the contents.
    request.command = std::string(command) == "index" ? ui::HelpCommand::keyword : ui::HelpCommand::contents;
    request.owner = static_cast<uint64_t>(winId());
    ui::ShowHelp(request);
}

void frmMerge::ShowAbout() {
    jxqt::ShowAbout(this, jxqt::SuiteAbout(QString::fromLatin1(kProgramTitle)));
}

void frmMerge::ToggleAutoPrefix() {
    // The action has already flipped its check; while busy it is put back.
    if (busy_) {
        // setChecked does not emit triggered, so putting the mark back does not call this method
        // again.
        autoPrefix_->setChecked(!autoPrefix_->isChecked());
        return;
    }
    Merge().AutoPrefix = autoPrefix_->isChecked();
}

}  // namespace jxmerge::qt
