/*
 * Takes the user through choosing a procedure, naming an application and running the
 * reorganisation on it. NextFrom decides whether a page may be left, and Summary describes the
 * choice on the last page. The template box holds the working value: a typed name reaches the
 * engine only when SaveAs or Reorganise copies it there.
 */
#include "utilities/qt/frmJXreorg.h"

#include "engine/JXaccess.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Variant.h"
#include "utilities/CommandLine.h"

namespace jxutil::qt {
namespace {

constexpr WizardLook kLook{"JXUTIL REORG", "Reorg", "ORG", 3, 6615, 5130, true};

const std::vector<std::string> kPage1Help = {
    "",
    "",
    "The Reorg Function takes a Jexline applicaton and removes all deleted records as well as "
    "recalculating all fields.",
    "",
    "If this is a new procedure then check on the Create a New Reorg and press the Next Button.",
    "",
    "If you would like to load a previously saved procedure, check on the Load an Existing Reorg, then "
    "click on the browse button beside it to choose your procedure file, then press the Next button."};
const std::vector<std::string> kPage2Help = {
    "", "",
    "", "Use the browse button to select an existing Jexline application to Reorg.",
    "", "Click on the Next button to proceed to the next step."};

// Opens the file read-only through the engine's own access class and asks it for the result, so
// the check does not write to the application. An empty name is turned down before an open is
// tried.
bool TemplateExists(const std::string& name) {
    if (name.empty()) return false;
    jxaccess::JXaccess access;
    access.setOpenMode(jxaccess::FileReadOnly);
    access.OpenFile(vb::Variant(name));
    return access.FileExists();
}

}  // namespace

frmJXreorg::frmJXreorg(ReorgClass& engine) : WizardFrame(kLook), engine_(engine) {
    setObjectName("frmJXreorg");
    loading_ = true;
    template_ = new QLineEdit;
    template_->setObjectName("txtTemplate");
    templateBrowse_ = AddBrowseRow(2, 3960, "JX Template", *template_, "cmdJXTbrowse");
    save_ = AddPageButton(3, 3840, "cmdSave", "Save As");
    run_ = AddPageButton(3, 5160, "cmdReorg", "Reorg");
    setHelpText(1, kPage1Help);
    setHelpText(2, kPage2Help);
    connect(templateBrowse_, &QPushButton::clicked, this, [this] {
        const std::string chosen = OpenFile(kOpenTemplateTitle, kTemplateFilter, true);
        // An empty result means that no file was chosen; the box and the engine then keep their
        // values.
        if (chosen.empty()) return;
        template_->setText(jxqt::FromAnsi(chosen));
        engine_.Template = chosen;
    });
    connect(save_, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(run_, &QPushButton::clicked, this, [this] { Reorganise(); });
    loading_ = false;
    ShowStep();
}

// Page 1 starts or loads a procedure. The only other page with a next one is page 2, where the
// template must exist. Returning false keeps the wizard on its page.
bool frmJXreorg::NextFrom(int page) {
    if (page == 1) return LoadProcedure();
    if (!TemplateExists(jxqt::ToAnsi(template_->text()))) {
        Warn(kTemplateNotValid);
        return false;
    }
    return true;
}

// For a new procedure it is enough to clear the box, since engine_.Template is set from it again
// before a save or a run. Loading goes the other way and fills the box from the engine.
bool frmJXreorg::LoadProcedure() {
    if (optNew().isChecked()) {
        template_->clear();
        return true;
    }
    return LoadProcedureInto(engine_, [this] { template_->setText(jxqt::FromAnsi(engine_.Template)); });
}

std::string frmJXreorg::Summary() const {
    return JoinLines({"Summary:", "       JX Template:  " + jxqt::ToAnsi(template_->text()), "", "",
                      "Use the Save As button to save the Reorg procedure for later use.", "",
                      "Click on the Reorg button to Reorg the data."});
}

void frmJXreorg::SaveAs() {
    SaveProcedureAs(engine_, [this] { engine_.Template = jxqt::ToAnsi(template_->text()); });
}

// The box is read again here because typing in it has no handler that updates the engine.
void frmJXreorg::Reorganise() {
    engine_.Template = jxqt::ToAnsi(template_->text());
    RunDisabled([this] { engine_.Execute(); },
                [this] {
                    // Without records read there is no message. Otherwise the records written come
                    // first: 120 read and 115 written give "115 / 120 Records."
                    if (engine_.RecordsReorgedIn() > 0)
                        ui::MsgBox("File has been Reorg'ed ... " +
                                       std::to_string(engine_.RecordsReorgedOut()) + " / " +
                                       std::to_string(engine_.RecordsReorgedIn()) + " Records.",
                                   ui::vbOKOnly, kProgramName);
                });
}

}  // namespace jxutil::qt
