/*
 * Fills the pages of the move wizard and carries their values to a MoveClass engine and back. The
 * constructor builds the controls and connects them, NewProcedure or LoadProcedure sets them when
 * the first page is left, CheckTarget guards the archive page and Summary describes the choices on
 * the last one. The widgets hold the current choices. Some changes reach the engine at once
 * through signals, others only through PassSettings, which therefore has to run before a save or a
 * run.
 */
#include "utilities/qt/frmJXmove.h"

#include <QFrame>
#include <QLabel>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "utilities/CommandLine.h"
#include "utilities/qt/TemplateViews.h"

namespace jxutil::qt {
namespace {

constexpr WizardLook kLook{"JXUTIL MOVE", "Move", "MOV", 4, 6600, 5100, false};
constexpr const char* kArchiveSuffix = "_Archive.jxt";
constexpr const char* kKeepSelected = "Keep Selected Data and Move Unselected Data to Archive Template";
constexpr const char* kKeepUnselected = "Keep Unselected Data and Move Selected Data to Archive Template";
// The order matters: the position of an entry is stored as engine_.Action, so 0 is Create New and
// 1 is Append to Existing.
constexpr const char* kOutputs[] = {"Create New", "Append to Existing"};
constexpr const char* kNoArchive = "Archive Template not specified.";
constexpr const char* kSameArchive = "Archive Template cannot be the same as Source Template.";

const std::vector<std::string> kPage1Help = {
    "",
    "",
    "The Move Function allows you to take Jexline data (in the form of a View) and move (archive) it to "
    "another JX application.",
    "",
    "If this is a new procedure then check on the Create a New Move and press the Next Button.",
    "",
    "If you would like to load a previously saved procedure, check on the Load an Existing Move, then "
    "click on the browse button beside it to choose your procedure file, then press the Next button."};
const std::vector<std::string> kPage2Help = {
    "",
    "",
    "",
    "Use the browse button to select an existing Jexline application for Move.",
    "",
    "Then use the drop down to select a particular View, or leave the View blank to select the default view.",
    "",
    "Click on the Next button to proceed to the next step."};
const std::vector<std::string> kPage3Help = {
    "Enter or browse to a Jexline application that will contain the archived data.",
    "Determine if you want to leave the data selected from the View in the original application and move "
    "the rest of the data to the archive template or ...",
    "Move the data selected from the view to the archive template, and keep the remaining data in the "
    "original application. Also select whether the Archive template should be created New or data added "
    "to the end.",
    "Click on the Next button to proceed to the next step."};

}  // namespace

frmJXmove::frmJXmove(MoveClass& engine)
    : TemplateViewWizard(kLook, ViewEngineOf(engine), kArchiveSuffix), engine_(engine) {
    setObjectName("frmJXmove");
    // loading_ stays raised until the controls and connections exist; ShowStep follows only after
    // it is lowered.
    loading_ = true;
    // The two radio buttons get a frame of their own as parent. Qt makes radio buttons with the
    // same parent exclude each other, so checking one here clears the other and leaves those on
    // other pages alone.
    auto* keep = new QFrame(&fraStep(3));
    keep->setObjectName("Frame1");
    keep->setFrameShape(QFrame::StyledPanel);
    jxqt::PlaceInTwips(*keep, 120, 2520, 6375, 975);
    keepSelected_ = new QRadioButton(kKeepSelected, keep);
    keepSelected_->setObjectName("optKeepSelected");
    jxqt::PlaceInTwips(*keepSelected_, 120, 120, 6135, 300);
    keepUnselected_ = new QRadioButton(kKeepUnselected, keep);
    keepUnselected_->setObjectName("optKeepUnselected");
    jxqt::PlaceInTwips(*keepUnselected_, 120, 540, 6135, 300);
    keepSelected_->setChecked(true);
    archive_ = new QLineEdit;
    archive_->setObjectName("txtArchive");
    setTargetBox(*archive_);
    QPushButton* archiveBrowse = AddBrowseRow(3, 3600, "Archive Template", *archive_, "cmdDBbrowse");
    output_ = new QComboBox;
    output_->setObjectName("cboOutput");
    for (const char* output : kOutputs) output_->addItem(output);
    // Adding the first entry to an empty combo box selects it, so the selection is taken back
    // here. The list stays blank until a procedure is started or loaded.
    output_->setCurrentIndex(-1);
    AddFieldRow(3, 4080, "Output Option", *output_);

    save_ = AddPageButton(4, 3840, "cmdSave", "Save As");
    run_ = AddPageButton(4, 5160, "cmdMove", "Move");
    // Pages 1 to 3 have fixed help. The text of page 4 depends on the choices made and comes from
    // Summary().
    setHelpText(1, kPage1Help);
    setHelpText(2, kPage2Help);
    setHelpText(3, kPage3Help);

    // textChanged also fires when the program sets the text, so browsing, loading and clearing all
    // update engine_.Archive through this one handler.
    connect(archive_, &QLineEdit::textChanged, this, [this] { engine_.Archive = BoxText(*archive_); });
    connect(archiveBrowse, &QPushButton::clicked, this, [this] {
        const std::string chosen = OpenFile("Select Jexline Archive File", kTemplateFilter, false);
        if (!chosen.empty()) archive_->setText(jxqt::FromAnsi(chosen));
    });
    // activated fires only for a choice made by the user, not for setCurrentIndex. Code that sets
    // the list itself must also set engine_.Action, as NewProcedure and LoadProcedure do.
    connect(output_, &QComboBox::activated, this, [this](int index) { engine_.Action = index; });
    connect(save_, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(run_, &QPushButton::clicked, this, [this] { Move(); });
    loading_ = false;
    ShowStep();
}

void frmJXmove::NewProcedure() {
    ClearTemplateAndView();
    archive_->clear();
    keepSelected_->setChecked(true);
    output_->setCurrentIndex(0);
    engine_.Action = 0;
}

// The values are copied out of the engine before a widget is touched, because filling the pages
// writes back to the engine: setting the archive text, for one, runs the handler that assigns
// engine_.Archive.
bool frmJXmove::LoadProcedure() {
    return LoadProcedureInto(engine_, [this] {
        const std::string view = engine_.View;
        const std::string archive = engine_.Archive;
        const int32_t action = engine_.Action;
        const bool keepSelected = engine_.KeepSelected;
        ShowLoadedView(engine_.Template, view);
        archive_->setText(jxqt::FromAnsi(archive));
        // Only 0 and 1 have an entry. A stored action of 7 shows a blank list, while the next line
        // keeps 7 in the engine.
        output_->setCurrentIndex(action == 0 || action == 1 ? action : -1);
        engine_.Action = action;
        (keepSelected ? keepSelected_ : keepUnselected_)->setChecked(true);
    });
}

// The order of the steps counts. An empty name is refused before an extension could be added to
// it, and the completed name is written back before the comparison, so the check, the summary and
// the engine all see the same name. Case is ignored: "LINE1.JXT" and "line1.jxt" count as the same
// template.
bool frmJXmove::CheckTarget() {
    if (archive_->text().isEmpty()) {
        Warn(kNoArchive);
        return false;
    }
    archive_->setText(jxqt::FromAnsi(ArchiveWithExtension(BoxText(*archive_))));
    if (files::EqualsIgnoreCase(BoxText(*archive_), TemplateText())) {
        Warn(kSameArchive);
        return false;
    }
    return true;
}

// Reads the widgets and not the engine, so the page shows what PassSettings will hand over.
std::string frmJXmove::Summary() const {
    return JoinLines(
        {"Summary:", "   JX Template: " + TemplateText(), "   JX View: " + ViewText(),
         std::string("   Method: ") + (keepSelected_->isChecked() ? "Keep Selected" : "Keep Unselected"),
         "   Archive: " + BoxText(*archive_), "   Output: " + BoxText(*output_), "",
         "Use the Save As button to save the Move procedure for later use.", "",
         "Click on the Move button to archive the data."});
}

void frmJXmove::PassSettings() {
    engine_.Template = TemplateText();
    engine_.View = ViewText();
    engine_.Archive = BoxText(*archive_);
    engine_.KeepSelected = keepSelected_->isChecked();
    // With no entry selected the index is -1 and the engine keeps its action, so a loaded value
    // outside the list is not overwritten.
    if (output_->currentIndex() >= 0) engine_.Action = output_->currentIndex();
}

void frmJXmove::SaveAs() {
    SaveProcedureAs(engine_, [this] { PassSettings(); });
}

// The settings are passed before the window is disabled for the run. The first callback does the
// work; the second reports RecordsMoved, which is meaningful only after Execute.
void frmJXmove::Move() {
    PassSettings();
    RunDisabled([this] { engine_.Execute(); },
                [this] {
                    ui::MsgBox("Moved " + std::to_string(engine_.RecordsMoved()) + " Records.",
                               ui::vbInformation, "Move Complete");
                });
}

}  // namespace jxutil::qt
