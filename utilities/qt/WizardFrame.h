#pragma once
// The step frame the utility wizards share: numbered pages with their title, step and help labels,
// Close / Previous / Next below them, and page 1's choice between a new procedure and a saved
// procedure file. A wizard adds its own pages' controls and the checks of Next.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace jxutil::qt {

// What the wizards share word for word.
inline constexpr const char* kNoProcedure = "A valid Filename must be specified";
inline constexpr const char* kTemplateNotValid = "Jexline Template not valid";
inline constexpr const char* kTemplateFilter = "Jexline Files (*.JXT)|*.JXT";
inline constexpr const char* kOpenTemplateTitle = "Open Jexline File";

struct WizardLook {
    const char* caption;             // "JXUTIL REORG"
    const char* procedureKind;       // "Reorg": option texts and dialog titles
    const char* procedureExtension;  // "ORG"
    int pages;
    double width, height;  // twips
    bool minimiseButton;
};

class WizardFrame : public QWidget {
    Q_OBJECT
public:
    explicit WizardFrame(const WizardLook& look);

    QFrame& fraStep(int page) { return *pages_[page - 1]; }
    QLabel& lblHelpText(int page) { return *help_[page - 1]; }
    QRadioButton& optNew() { return *optNew_; }
    QRadioButton& optOld() { return *optOld_; }
    QLineEdit& txtINIfilename() { return *procedure_; }
    QPushButton& cmdINIbrowse() { return *procedureBrowse_; }
    QPushButton& cmdClose() { return *close_; }
    QPushButton& cmdPrev() { return *prev_; }
    QPushButton& cmdNext() { return *next_; }
    int CurrentPage() const { return page_; }
    const std::string& StartFolder() const { return startFolder_; }

    // The program's unload: the one close that does not call the engine's Quit.
    void Unload();

protected:
    // Page `page`'s checks and moves; answers whether Next goes on to the following page.
    virtual bool NextFrom(int page) = 0;
    // The last page's help text, from what the pages show now.
    virtual std::string Summary() const = 0;
    // The engine's Quit.
    virtual void QuitEngine() = 0;

    void ShowStep();
    void setHelpText(int page, const std::vector<std::string>& lines);
    // The dialogs open in the start folder; a chosen file moves it to that file's folder. Empty
    // when cancelled.
    std::string OpenFile(const char* title, const char* filter, bool mustExist);
    std::string SaveFile(const char* title, const char* filter, bool overwritePrompt);
    void setStartFolderOf(const std::string& path);
    // Page 1's Next for a saved procedure: `read` loads the procedure box's file into the engine and
    // answers whether it exists (else the warning, and the page stays); `show` then fills the pages
    // from the engine with the hourglass and the loading flag on.
    bool LoadProcedureFile(const std::function<bool(const std::string&)>& read,
                           const std::function<void()>& show);
    // Save As: the save dialog for a procedure file; when a name is chosen, `pass` hands the pages
    // to the engine, which writes the file.
    template <typename Engine>
    void SaveProcedureAs(Engine& engine, const std::function<void()>& pass) {
        const std::string chosen = SaveFile(ProcedureTitle("Save").c_str(), ProcedureFilter().c_str(), true);
        if (chosen.empty()) return;
        pass();
        engine.INIfilename = chosen;
        engine.SaveINIfile();
    }
    template <typename Engine>
    bool LoadProcedureInto(Engine& engine, const std::function<void()>& show) {
        return LoadProcedureFile(
            [&engine](const std::string& file) {
                engine.INIfilename = file;
                engine.LoadINIfile();
                return !engine.INIfilename.empty();  // cleared for a missing file
            },
            show);
    }
    // The warning convention of the wizards: exclamation icon, OK, the program's title.
    static void Warn(const std::string& text);
    // Runs an engine call with the window disabled and the hourglass shown, then `report` with the
    // normal cursor; an error the engine does not handle is shown instead, and the window is
    // enabled again either way.
    void RunDisabled(const std::function<void()>& run, const std::function<void()>& report);
    // A field label, a box and a "..." browse button on one row of `page`, at `y` twips.
    void AddFieldRow(int page, double y, const char* label, QWidget& box);
    QPushButton* AddBrowseRow(int page, double y, const char* label, QWidget& box, const char* browseName);
    QPushButton* AddPageButton(int page, double x, const char* name, const char* caption);

    bool loading_ = false;

    void closeEvent(QCloseEvent* event) override;

private:
    // "Open Export File", "Export Files (*.EXP)|*.EXP".
    std::string ProcedureTitle(const char* verb) const;
    std::string ProcedureFilter() const;
    void ChooseProcedureKind();
    ui::FileDialogRequest DialogRequest(const char* title, const char* filter) const;
    std::string Chosen(const std::optional<std::string>& chosen);
    const char* procedureKind_;
    const char* procedureExtension_;
    std::vector<QFrame*> pages_;
    std::vector<QLabel*> help_;
    QRadioButton* optNew_;
    QRadioButton* optOld_;
    QLineEdit* procedure_;
    QPushButton* procedureBrowse_;
    QPushButton* close_;
    QPushButton* prev_;
    QPushButton* next_;
    int page_ = 1;
    std::string startFolder_;
    bool unloading_ = false;
};

// Lines joined by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
// What a box shows, in the system's character set.
std::string BoxText(const QLineEdit& box);
std::string BoxText(const QComboBox& box);

}  // namespace jxutil::qt
