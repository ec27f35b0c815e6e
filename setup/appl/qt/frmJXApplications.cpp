#include "setup/appl/qt/frmJXApplications.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWindow>
#include <array>

#include "dialogs/qt/WebLinks.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/grid/Grid.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "setup/appl/qt/SettingsPage.h"

namespace jxappl::qt {
namespace {

constexpr const char* kHelpFileName = "jxsetup.hlp";
constexpr const char* kScriptFont = "Courier New";
constexpr double kScriptPoints = 8.4;
constexpr QSize kDesignedTwips(15000, 9684);
constexpr QSize kMinimumTwips(8800, 8400);
constexpr std::array<const char*, 4> kTabCaptions = {"Application Settings", "Variable View", "Grid View",
                                                     "Script"};
constexpr std::array<const char*, 5> kToolTexts = {"Create New Application", "Open Existing Application",
                                                   "Save Application", "Print Grid", "Help"};

constexpr const char* kWebMenuCaption = "&Tarvenic on the Web";
constexpr jxdlg::qt::WebLink kWebPages[] = {
    {"&Home Page", "https://www.tarvenic.example"},
    {"&Product News", "https://www.tarvenic.example/news"},
    {"&Technical Support", "https://www.tarvenic.example/support"},
    {"&Frequently Asked Questions", "https://www.tarvenic.example/faq"},
};

void OpenHelp(const std::string& file, ui::HelpCommand command, uint64_t owner) {
    ui::HelpRequest request;
    request.file = file;
    request.command = command;
    request.owner = owner;
    ui::ShowHelp(request);
}

}  // namespace

frmJXApplications::frmJXApplications(EditorState& state, TemplateEngine& engine, VariablePages& pages)
    : state_(state), engine_(engine), pages_(pages) {
    setObjectName("frmJXApplications");
    commands_ = std::make_unique<FileCommands>(state_, engine_, [this](bool enabled) {
        mnuSave_->setEnabled(enabled && !controlsHidden_);
        toolButton(3).setEnabled(enabled && !controlsHidden_);
    });
    commands_->SetOwner(static_cast<uint64_t>(winId()));
    BuildMenusAndToolBar();
    BuildPages();
    // Form_Load
    setWindowTitle(QString::fromLatin1(kCaption.data(), static_cast<int>(kCaption.size())));
    flags_.IgnoreListSelect = false;
    mnuPrint_->setEnabled(false);
    flags_.SkipTabClick = true;
    resize(jxqt::TwipsToPixels(kDesignedTwips.width()), jxqt::TwipsToPixels(kDesignedTwips.height()));
}

frmJXApplications::~frmJXApplications() = default;

void frmJXApplications::BuildMenusAndToolBar() {
    toolBar_ = addToolBar(QStringLiteral("tbrJXSetup"));
    toolBar_->setObjectName("tbrJXSetup");
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* text : kToolTexts)
        toolButtons_.push_back(toolBar_->addAction(QString::fromLatin1(text)));
    connect(toolButtons_[0], &QAction::triggered, this, [this] {
        if (LeaveCurrentPage()) NewApplication();
    });
    connect(toolButtons_[1], &QAction::triggered, this, [this] {
        if (LeaveCurrentPage()) OpenApplication();
    });
    connect(toolButtons_[2], &QAction::triggered, this, &frmJXApplications::SaveCommand);
    connect(toolButtons_[3], &QAction::triggered, this, [this] { PrintCommand(false); });
    connect(toolButtons_[4], &QAction::triggered, this, [this] {
        if (LeaveCurrentPage()) HelpContents();
    });
    toolButtons_[2]->setEnabled(false);
    toolButtons_[3]->setEnabled(false);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName("mnuFile");
    mnuOpen_ = file->addAction(QStringLiteral("&Open Application"));
    connect(mnuOpen_, &QAction::triggered, this, [this] {
        if (LeaveCurrentPage()) OpenApplication();
    });
    mnuSave_ = file->addAction(QStringLiteral("&Save Application"));
    mnuSave_->setEnabled(false);
    connect(mnuSave_, &QAction::triggered, this, &frmJXApplications::SaveCommand);
    mnuSaveAs_ = file->addAction(QStringLiteral("Save Application &As"));
    connect(mnuSaveAs_, &QAction::triggered, this, &frmJXApplications::SaveAsCommand);
    mnuPrint_ = file->addAction(QStringLiteral("&Print"));
    connect(mnuPrint_, &QAction::triggered, this, [this] { PrintCommand(true); });
    QAction* close = file->addAction(QStringLiteral("&Close Application"));
    connect(close, &QAction::triggered, this, &QWidget::close);

    mnuEdit_ = menuBar()->addMenu(QStringLiteral("Edit"));
    mnuEdit_->setObjectName("mnuEdit");
    mnuEdit_->addAction(QStringLiteral("Undo"))->setObjectName("mnuUndo");
    mnuEdit_->addSeparator();
    for (auto [item, name] :
         {std::pair{"Cut", "mnuEditCut"}, {"Copy", "mnuEditCopy"}, {"Paste", "mnuEditPaste"}})
        mnuEdit_->addAction(QString::fromLatin1(item))->setObjectName(name);

    mnuScript_ = menuBar()->addMenu(QStringLiteral("Script"));
    mnuScript_->setObjectName("mnuScript");
    QAction* append = mnuScript_->addAction(QStringLiteral("Append Default Script"));
    connect(append, &QAction::triggered, this, &frmJXApplications::AppendScript);
    mnuScript_->menuAction()->setVisible(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(help->addAction(QStringLiteral("&Contents")), &QAction::triggered, this,
            &frmJXApplications::HelpContents);
    connect(help->addAction(QStringLiteral("&Index")), &QAction::triggered, this,
            &frmJXApplications::HelpIndex);
    jxdlg::qt::AddWebLinks(*help->addMenu(QString::fromLatin1(kWebMenuCaption)), kWebPages);
    connect(help->addAction(QStringLiteral("&About JX Setup")), &QAction::triggered, this,
            &frmJXApplications::ShowAbout);

    // The pop-up menus of the variable list and the Grid View; their actions come with those pages.
    auto* rightClick = new QMenu(this);
    rightClick->setObjectName("mnuRightClick");
    for (const char* item :
         {"Add Variable", "Insert Variable", "Copy Selected Variable", "Delete Variable"}) {
        rightClick->addAction(QString::fromLatin1(item));
    }
    auto* rightClickGrid = new QMenu(this);
    rightClickGrid->setObjectName("mnuRightClickGrid");
    // "" is a separator.
    const std::pair<const char*, const char*> gridItems[] = {{"Cut", "mnuCutGrid"},
                                                             {"Copy", "mnuCopyGrid"},
                                                             {"Paste", "mnuPasteGrid"},
                                                             {"", ""},
                                                             {"Replace...", "mnuReplace"},
                                                             {"", ""},
                                                             {"Fill...", "mnuFill"},
                                                             {"", ""},
                                                             {"Select All", "mnuSelectAllGrid"},
                                                             {"", ""},
                                                             {"Variable Details", "mnuVarDetails"}};
    for (auto [item, name] : gridItems) {
        if (*item == '\0')
            rightClickGrid->addSeparator();
        else
            rightClickGrid->addAction(QString::fromLatin1(item))->setObjectName(name);
    }
    QMenu* revert = rightClickGrid->addMenu(QStringLiteral("Revert"));
    revert->setObjectName("mnuRevert");
    revert->addAction(QStringLiteral("Revert Cell"))->setObjectName("mnuRevertCell");
    revert->addAction(QStringLiteral("Revert Grid"))->setObjectName("mnuRevertGrid");

    statusBar()->setObjectName("jxStatusBar");
}

void frmJXApplications::BuildPages() {
    auto* central = new QWidget(this);
    tabs_ = new QTabBar(central);
    tabs_->setObjectName("tbsMode");
    for (const char* caption : kTabCaptions) tabs_->addTab(QString::fromLatin1(caption));
    stack_ = new QStackedWidget(central);
    settings_ = new SettingsPage(
        stack_, state_, flags_,
        {[this](bool dirty) { SetDirty(dirty); },
         [this](const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }});
    auto* variables = new QFrame(stack_);
    variables->setObjectName("fraVariableView");
    varList_ = new jxgrid::Grid(variables);
    varList_->setObjectName("grdVarList");
    auto* gridPage = new QFrame(stack_);
    gridPage->setObjectName("fraGridView");
    gridView_ = new jxgrid::Grid(gridPage);
    gridView_->setObjectName("grdVariables");
    auto* scriptPage = new QFrame(stack_);
    scriptPage->setObjectName("fraScript");
    script_ = new QPlainTextEdit(scriptPage);
    script_->setObjectName("txtScript");
    QFont font(kScriptFont);
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(kScriptPoints);
    script_->setFont(font);
    script_->setLineWrapMode(QPlainTextEdit::NoWrap);
    script_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    script_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(script_, &QPlainTextEdit::textChanged, this, [this] {
        if (!state_.LoadingScript) SetDirty(true);
    });
    for (QWidget* page : {static_cast<QWidget*>(settings_), static_cast<QWidget*>(variables),
                          static_cast<QWidget*>(gridPage), static_cast<QWidget*>(scriptPage)}) {
        stack_->addWidget(page);
    }
    setCentralWidget(central);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (changingTab_) return;
        if (!BeforeTabClick(shownPage_)) {
            changingTab_ = true;
            tabs_->setCurrentIndex(shownPage_ - 1);
            changingTab_ = false;
            return;
        }
        TabClick(index + 1);
    });
}

int frmJXApplications::CurrentPage() const {
    return shownPage_;
}

bool frmJXApplications::LeaveCurrentPage() {
    switch (shownPage_) {
        case kSettingsPage: return !flags_.SettingChanged || settings_->Save_Settings();
        case kVariablePage: {
            if (!pages_.HoldsSourceField()) return true;
            if (!pages_.Validate()) {
                pages_.SelectVariableRow(state_.CurrentVariable - 1);
                return false;
            }
            int current = state_.CurrentVariable;
            if (state_.DisplayField && current >= 1 && current <= UBound(state_.arrVariables)) {
                engine_.Copy_JX_Field(*state_.DisplayField,
                                      *state_.arrVariables[static_cast<size_t>(current)]);
            }
            return true;
        }
        case kGridPage: return pages_.Save_Grid();
        default: return true;
    }
}

bool frmJXApplications::BeforeTabClick(int) {
    mnuScript_->menuAction()->setVisible(false);
    if (LeaveCurrentPage()) return true;
    if (shownPage_ == kScriptPage) mnuScript_->menuAction()->setVisible(true);
    return false;
}

void frmJXApplications::TabClick(int page) {
    flags_.CurrentIndex = EffectiveIndex(flags_.CurrentIndex);
    shownPage_ = page;
    if (flags_.SkipTabClick) {
        flags_.SkipTabClick = false;
        return;
    }
    SetPrintEnabled(false);
    switch (page) {
        case kSettingsPage:
            Show_Settings();
            settings_->Load_App_Settings();
            settings_->SetCurrentRow(2);
            settings_->Load_settings();
            break;
        case kVariablePage:
            pages_.Load_Variables();
            Show_Variables();
            flags_.IgnoreListSelect = true;
            if (varList_->Model().Rows() > flags_.CurrentIndex - 1) varList_->SetRow(flags_.CurrentIndex - 1);
            pages_.Display_Variable(flags_.CurrentIndex);
            flags_.IgnoreListSelect = false;
            break;
        case kGridPage:
            SetPrintEnabled(true);
            Show_Grid();
            pages_.Setup_Grid();
            if (gridView_->Model().Rows() > flags_.CurrentIndex) {
                gridView_->Select(flags_.CurrentIndex, 0, flags_.CurrentIndex, gridView_->Model().Cols() - 1);
            }
            break;
        case kScriptPage:
            mnuScript_->menuAction()->setVisible(true);
            Show_Script();
            break;
        default: break;
    }
}

void frmJXApplications::SelectTab(int page) {
    if (tabs_->currentIndex() == page - 1) {
        if (BeforeTabClick(shownPage_)) TabClick(page);
        return;
    }
    tabs_->setCurrentIndex(page - 1);
}

void frmJXApplications::ShowPage(int page) {
    shownPage_ = page;
    stack_->setCurrentIndex(page - 1);
}

void frmJXApplications::Show_Settings() {
    ShowPage(kSettingsPage);
}
void frmJXApplications::Show_Variables() {
    ShowPage(kVariablePage);
}
void frmJXApplications::Show_Grid() {
    ShowPage(kGridPage);
}
void frmJXApplications::Show_Script() {
    ShowPage(kScriptPage);
}

void frmJXApplications::SetPrintEnabled(bool enabled) {
    mnuPrint_->setEnabled(enabled && !controlsHidden_);
    toolButton(4).setEnabled(enabled && !controlsHidden_);
}

void frmJXApplications::HideWorkingControls(bool hidden) {
    controlsHidden_ = hidden;
    state_.ControlsHidden = hidden;
    tabs_->setVisible(!hidden);
    stack_->setVisible(!hidden);
    for (int button : {1, 2}) toolButton(button).setEnabled(!hidden);
    mnuOpen_->setEnabled(!hidden);
    mnuSaveAs_->setEnabled(!hidden);
    mnuEdit_->setEnabled(!hidden);
    mnuSave_->setEnabled(!hidden && state_.IsDirty);
    toolButton(3).setEnabled(!hidden && state_.IsDirty);
    SetPrintEnabled(shownPage_ == kGridPage);
    if (hidden) mnuScript_->menuAction()->setVisible(false);
}

void frmJXApplications::NewApplication() {
    if (state_.IsDirty && !commands_->ConfirmAbandon()) return;
    engine_.Create_New_JXT();
}

void frmJXApplications::OpenApplication() {
    if (state_.IsDirty && !commands_->ConfirmAbandon()) return;
    close();
}

void frmJXApplications::SaveCommand() {
    if (LeaveCurrentPage()) commands_->SaveApplication();
}

void frmJXApplications::SaveAsCommand() {
    if (LeaveCurrentPage()) commands_->SaveApplicationAs();
}

void frmJXApplications::PrintCommand(bool fromMenu) {
    if (!fromMenu && !LeaveCurrentPage()) return;
    pages_.Print_Grid();
}

std::string frmJXApplications::HelpFile() {
    return QCoreApplication::applicationDirPath().toStdString() + "/" + kHelpFileName;
}

void frmJXApplications::HelpContents() {
    OpenHelp(HelpFile(), ui::HelpCommand::contents, effectiveWinId());
}

// The keyword command with an empty keyword opens the help file's index.
void frmJXApplications::HelpIndex() {
    OpenHelp(HelpFile(), ui::HelpCommand::keyword, effectiveWinId());
}

void frmJXApplications::AppendScript() {
    SetPrintEnabled(false);
    engine_.AppendDefaultScript();
    SelectTab(kScriptPage);
}

void frmJXApplications::ShowAbout() {
    jxqt::ShowAbout(this, jxqt::SuiteAbout(QApplication::applicationName()));
}

void frmJXApplications::ReadRegWindowInfo() {
    bool stored = false;
    try {
        stored = registry::OpenKey(kWindowKey).has_value();
    } catch (const vb::Error&) {
        stored = false;
    }
    jxqt::WindowPlacement designed{0, 0, kDesignedTwips.width(), kDesignedTwips.height(), jxqt::vbNormal};
    jxqt::WindowPlacement placement =
        stored ? jxqt::ReadWindowPlacement(kWindowKey, {}, kWindowStateValue) : designed;
    jxqt::ApplyPlacement(*this, placement, {kMinimumTwips, !stored});
}

void frmJXApplications::WriteRegWindowInfo() {
    jxqt::WindowPlacement placement = jxqt::PlacementOf(*this);
    if (placement.windowState == jxqt::vbMinimized) placement.windowState = jxqt::vbNormal;
    jxqt::WriteWindowPlacement(kWindowKey, placement, kWindowStateValue);
}

void frmJXApplications::closeEvent(QCloseEvent* event) {
    if (!commands_->ConfirmClose([this] { return LeaveCurrentPage(); })) {
        event->ignore();
        return;
    }
    WriteRegWindowInfo();
    event->accept();
}

void frmJXApplications::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized()) return;
    ResizeTab();
}

// The tab strip fills the client area; each page sits below the tabs, and its controls follow it.
void frmJXApplications::ResizeTab() {
    QWidget* area = centralWidget();
    if (!area) return;
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(0, 0, area->width(), tabHeight);
    stack_->setGeometry(0, tabHeight, area->width(),
                        std::max(area->height() - tabHeight - jxqt::TwipsToPixels(50), 0));
    const int pageWidth = stack_->width();
    const int pageHeight = stack_->height();
    // The Variable View's page arranges its own controls when it is resized.
    gridView_->setGeometry(0, jxqt::TwipsToPixels(50), pageWidth - jxqt::TwipsToPixels(100),
                           pageHeight - jxqt::TwipsToPixels(100));
    script_->setGeometry(jxqt::TwipsToPixels(50), 0, pageWidth - jxqt::TwipsToPixels(100),
                         pageHeight - jxqt::TwipsToPixels(100));
}

}  // namespace jxappl::qt
