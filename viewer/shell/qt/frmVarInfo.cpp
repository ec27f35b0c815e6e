/*
 * Builds the variable window in code and joins its navigation bar to the viewer's current
 * variable. The constructor fills the bar from the repository, selects and shows the current
 * field, and only then listens for steps. Each step shows the chosen field and afterwards stores
 * it in the viewer state. The viewer state is held by reference, so it must outlive the window,
 * and its repository must be set before construction.
 */
#include "viewer/shell/qt/frmVarInfo.h"

#include <QPushButton>

#include "charts/navigation/qt/Navigation.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/VariableInfo.h"
#include "viewer/shell/ViewerState.h"

namespace viewer::qt {
namespace {

constexpr const char* kCaption = "Variable Information";
constexpr int32_t kHelpTopic = 102;

// The topic number goes only with the context command; any other command, such as close, sends 0.
ui::HelpRequest Help(ui::HelpCommand command, uint64_t owner) {
    ui::HelpRequest request;
    request.file = HelpFile();
    request.command = command;
    request.context = command == ui::HelpCommand::context ? kHelpTopic : 0;
    request.owner = owner;
    return request;
}

}  // namespace

frmVarInfo::frmVarInfo(ViewerState& viewer, QWidget* mainWindow) : QDialog(mainWindow), viewer_(viewer) {
    setObjectName("frmVarInfo");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(jxqt::TwipsRect(0, 0, 6660, 8085).size());
    navigation_ = new jxcharts::qt::Navigation(this);
    navigation_->setObjectName("Navigation1");
    navigation_->setGeometry(jxqt::TwipsRect(120, 0, 6495, 375));
    varInfo_ = new jxvarinfo::qt::ucVarInfo(this);
    varInfo_->setObjectName("ucVarInfo1");
    varInfo_->setGeometry(jxqt::TwipsRect(120, 480, 6495, 7095));
    help_ = new QPushButton("&Help", this);
    help_->setObjectName("cmdHelp");
    help_->setGeometry(jxqt::TwipsRect(120, 7680, 1095, 375));
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName("cmdOK");
    ok_->setGeometry(jxqt::TwipsRect(5520, 7680, 1095, 375));
    ok_->setDefault(true);
    // OK is the default and the cancel button: Enter and Esc both close.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(help_, &QPushButton::clicked, this,
            [this] { ui::ShowHelp(Help(ui::HelpCommand::context, effectiveWinId())); });
    // Without a main window there is nothing to centre over, so the position is left to the window
    // system.
    if (mainWindow) move(jxqt::CentredPosition(size(), mainWindow));
    jxcharts::NavigationItems& items = *navigation_->NavigationItems();
    for (const VariableEntry& entry : VariableEntries(*viewer_.repository))
        items.Add(entry.key, entry.caption, 0, entry.relativeIndex);
    navigation_->Refresh();
    // Items are looked up by a number counted from 1. A current field of 0, or one past the last
    // item, selects nothing here.
    if (viewer_.currentField >= 1 && viewer_.currentField <= items.Count())
        navigation_->setSelectedItem(items.Item(vb::Variant(viewer_.currentField)));
    // The first field is shown directly, because the handler below is not yet connected when the
    // selection is set.
    ShowField(viewer_.currentField);
    navigation_->ItemChanged.Connect([this](const jxcharts::NavigationItemPtr& item) {
        // The current field changes only after ShowField returns, so if that throws, the viewer
        // keeps the earlier variable.
        const int32_t field = item->RelativeIndex();
        ShowField(field);
        viewer_.currentField = field;
    });
}

frmVarInfo::~frmVarInfo() {
    // Help opened from this window is closed along with it; the request names no owner.
    ui::ShowHelp(Help(ui::HelpCommand::close, 0));
}

void frmVarInfo::ShowField(int32_t field) {
    // A number outside 1 to the field count leaves the control showing what it had.
    if (field < 1 || field > viewer_.repository->Fields()->Count()) return;
    BringStatisticsUpToDate(*viewer_.repository, field);
    // The control refuses a field while it has no popup folder.
    varInfo_->setPopupDirectory(GetFilePath(viewer_.select->Filename()));
    varInfo_->setSourceField(viewer_.repository->Fields()->Item(field));
}

void ShowVarInfoWindow(ViewerState& viewer, QWidget* mainWindow) {
    // The window lives on the stack, so its destructor, which closes the help, has run before this
    // function returns.
    frmVarInfo window(viewer, mainWindow);
    jxqt::RunModal(window);
}

}  // namespace viewer::qt
