#include "utilities/qt/frmJXexport.h"

#include <algorithm>
#include <initializer_list>

#include "platform/fs/Path.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxutil::qt {
namespace {

constexpr WizardLook kLook{"JXUTIL EXPORT", "Export", "EXP", 4, 6600, 5100, true};
constexpr const char* kOutputSuffix = ".csv";
constexpr const char* kDatabaseFilter =
    "All Database Files (CSV, XLS, MDB, LOG, JXT)|*.CSV;*.XLS;*.MDB;*.LOG;*.JXT|CSV Files (*.CSV)|*.CSV|"
    "Excel Files (*.XLS)|*.XLS|Access Files (*.MDB)|*.MDB|Log Files (*.LOG)|*.LOG|JX Files (*.JXT)|*.JXT";
constexpr const char* kOutputs[] = {"Create New", "Append to Existing"};
constexpr const char* kVersions[] = {"", "Access 95", "Access 98", "Access 2000"};
constexpr int32_t kVersionNumbers[] = {0, 16, 32, 64};
constexpr const char* kNoDatabase = "Database Name not specified.";
constexpr const char* kNoTable = "Table Name must be specified for this Database.";

const std::vector<std::string> kBadExtension = {"Invalid Database Name Extension Specified",
                                                "Please use one of the following:",
                                                "",
                                                ".CSV - Comma Separated Variables",
                                                ".XLS - Microsoft Excel Spreadsheet",
                                                ".MDB - Microsoft Access database",
                                                ".LOG - JX Transaction Audit Trail"};

const std::vector<std::string> kPage1Help = {
    "",
    "",
    "The Export Function allows you to take Jexline data (in the form of a View) and export it to a common "
    "data format.",
    "",
    "If this is a new procedure then check on the Create a New Export and press the Next Button.",
    "",
    "If you would like to load a previously saved procedure, check on the Load an Existing Export, then "
    "click on the browse button beside it to choose your procedure file, then press the Next button."};
const std::vector<std::string> kPage2Help = {
    "",
    "",
    "",
    "Use the browse button to select an existing Jexline application for Export.",
    "",
    "Then use the drop down to select a particular View, or leave the View blank to select the default view.",
    "",
    "Click on the Next button to proceed to the next step."};
const std::vector<std::string> kPage3Help = {
    "Enter or browse to a Database to contain the exported data.",
    "If writing to an Access database, then enter or select a Table.",
    "If writing to an Excel spreadsheet, then enter or select a Sheet name.",
    "If writing to a CSV, LOG or JXT file, the Table name will be ignored.",
    "If applicable, select the Database Version, and select whether the Database/Table should be created New "
    "or data added to the end.",
    "Click on the Next button to proceed to the next step."};

// What an output name's ending (its last four characters, upper-cased) makes of the target and of
// the table and version lists. An ending outside the table is written as text.
struct OutputEnding {
    const char* ending;
    int32_t type;
    bool table;    // the table box takes a name, and the version entry is kept
    bool version;  // the version list is enabled
};
constexpr OutputEnding kEndings[] = {
    {".CSV", kTargetCsv, false, false},         {".LOG", kTargetTransactions, false, false},
    {".JXT", kTargetApplication, false, false}, {".XLS", kTargetWorkbook, true, false},
    {".MDB", kTargetDatabase, true, true},
};
constexpr OutputEnding kOtherEnding = {"", kTargetCsv, false, false};

std::string EndingOf(const std::string& name) {
    return vb::UCase(name.size() > 4 ? name.substr(name.size() - 4) : name);
}

const OutputEnding* FindEnding(const std::string& name) {
    const std::string ending = EndingOf(name);
    for (const OutputEnding& known : kEndings)
        if (ending == known.ending) return &known;
    return nullptr;
}

int VersionEntryOf(int32_t version) {
    for (int entry = 1; entry < 4; ++entry)
        if (kVersionNumbers[entry] == version) return entry;
    return 0;
}

QComboBox* FixedList(const char* name, const std::initializer_list<const char*>& entries) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    for (const char* entry : entries) list->addItem(entry);
    list->setCurrentIndex(-1);
    return list;
}

}  // namespace

frmJXexport::frmJXexport(ExportClass& engine)
    : TemplateViewWizard(kLook, ViewEngineOf(engine), kOutputSuffix), engine_(engine) {
    setObjectName("frmJXexport");
    loading_ = true;
    database_ = new QLineEdit;
    database_->setObjectName("txtDatabase");
    setTargetBox(*database_);
    databaseBrowse_ = AddBrowseRow(3, 2880, "Database Name", *database_, "cmdDBbrowse");
    table_ = new QComboBox;
    table_->setObjectName("cboTable");
    table_->setEditable(true);
    table_->setInsertPolicy(QComboBox::NoInsert);
    AddFieldRow(3, 3240, "Table Name", *table_);
    version_ = FixedList("cboDBversion", {kVersions[0], kVersions[1], kVersions[2], kVersions[3]});
    AddFieldRow(3, 3600, "Database Version", *version_);
    output_ = FixedList("cboOutput", {kOutputs[0], kOutputs[1]});
    AddFieldRow(3, 3960, "Output Option", *output_);
    // The help text ends above the first row of its page.
    lblHelpText(3).resize(lblHelpText(3).width(), jxqt::TwipsToPixels(2880 - 720 - 60));

    openAfter_ = new QCheckBox("Open File After Exporting", &fraStep(4));
    openAfter_->setObjectName("chkOpenAfterExport");
    jxqt::PlaceInTwips(*openAfter_, 240, 4080, 3375, 300);
    save_ = AddPageButton(4, 3840, "cmdSave", "Save As");
    run_ = AddPageButton(4, 5160, "cmdExport", "Export");
    // The summary runs down to the buttons.
    lblHelpText(4).resize(lblHelpText(4).width(), jxqt::TwipsToPixels(3900 - 720));
    setHelpText(1, kPage1Help);
    setHelpText(2, kPage2Help);
    setHelpText(3, kPage3Help);

    connect(database_, &QLineEdit::textChanged, this, [this] { OutputNameChanged(); });
    connect(databaseBrowse_, &QPushButton::clicked, this, [this] {
        const std::string chosen = SaveFile("Open/Create Database File", kDatabaseFilter, false);
        if (!chosen.empty()) database_->setText(jxqt::FromAnsi(chosen));
    });
    connect(output_, &QComboBox::activated, this, [this](int index) { engine_.Action = index; });
    connect(save_, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(run_, &QPushButton::clicked, this, [this] { Export(); });
    // No output name yet: no table and no version, no entry chosen.
    table_->setEnabled(false);
    version_->setEnabled(false);
    loading_ = false;
    ShowStep();
}

void frmJXexport::NewProcedure() {
    ClearTemplateAndView();
    database_->clear();
    table_->clear();
    table_->setEditText("");
    version_->setCurrentIndex(0);
    output_->setCurrentIndex(0);
    engine_.Action = 0;
}

bool frmJXexport::LoadProcedure() {
    return LoadProcedureInto(engine_, [this] {
        // The boxes' change handling passes values to the engine: what was loaded is kept first.
        const std::string view = engine_.View, database = engine_.Database, table = engine_.Table;
        const int32_t action = engine_.Action, version = engine_.DBversion;
        ShowLoadedView(engine_.Template, view);
        database_->setText(jxqt::FromAnsi(database));
        table_->setEditText(jxqt::FromAnsi(table));
        SelectTable(table);
        // An option outside the list selects no entry and stays in the engine until one is picked.
        output_->setCurrentIndex(action == 0 || action == 1 ? action : -1);
        engine_.Action = action;
        version_->setCurrentIndex(VersionEntryOf(version));
    });
}

bool frmJXexport::CheckTarget() {
    const std::string name = BoxText(*database_);
    if (name.empty()) {
        Warn(kNoDatabase);
        return false;
    }
    const OutputEnding* ending = FindEnding(name);
    if (!ending) {
        Warn(JoinLines(kBadExtension));
        return false;
    }
    if (ending->table && table_->currentText().isEmpty()) {
        Warn(kNoTable);
        return false;
    }
    return true;
}

void frmJXexport::OutputNameChanged() {
    engine_.Database = BoxText(*database_);
    const OutputEnding* found = FindEnding(engine_.Database);
    const OutputEnding& ending = found ? *found : kOtherEnding;
    engine_.DBtype = ending.type;
    table_->setEnabled(ending.table);
    if (!ending.table) version_->setCurrentIndex(0);
    version_->setEnabled(ending.version);
    LoadTableList();
    table_->setEditText("");
}

void frmJXexport::LoadTableList() {
    table_->clear();
    const std::string names = engine_.GetTableNames();
    if (names.empty()) return;
    for (const std::string& name : vb::Split(names, "|")) table_->addItem(jxqt::FromAnsi(name));
}

void frmJXexport::SelectTable(const std::string& name) {
    const int entry = table_->findText(jxqt::FromAnsi(name), Qt::MatchExactly);
    if (entry < 0) return;  // the loaded name stays in the box
    table_->setCurrentIndex(entry);
}

std::string frmJXexport::Summary() const {
    return JoinLines({"Summary:", "   JX Template:  " + TemplateText(), "   JX View:  " + ViewText(),
                      "   Database:  " + BoxText(*database_), "   Table Name:  " + BoxText(*table_),
                      "   Version:  " + BoxText(*version_), "   Output:  " + BoxText(*output_), "",
                      "Check off Open File After Exporting to view the newly created exported data.",
                      "Use the Save As button to save the Export procedure for later use.", "",
                      "Click on the Export button to export the data."});
}

void frmJXexport::PassSettings() {
    engine_.Template = TemplateText();
    engine_.View = ViewText();
    engine_.Database = BoxText(*database_);
    engine_.Table = BoxText(*table_);
    if (const OutputEnding* ending = FindEnding(engine_.Database)) engine_.DBtype = ending->type;
    engine_.DBversion = kVersionNumbers[std::max(version_->currentIndex(), 0)];
    if (output_->currentIndex() >= 0) engine_.Action = output_->currentIndex();
}

void frmJXexport::SaveAs() {
    SaveProcedureAs(engine_, [this] { PassSettings(); });
}

void frmJXexport::Export() {
    PassSettings();
    const bool openAfter = openAfter_->isChecked();
    RunDisabled(
        [this, openAfter] {
            engine_.Execute();
            if (!openAfter) return;
            ui::ShellOpenRequest request;
            request.verb = "OPEN";
            request.file = BoxText(*database_);
            ui::ShellOpen(request);
        },
        [this] {
            ui::MsgBox("Exported " + std::to_string(engine_.RecordsExported()) + " Records.",
                       ui::vbInformation, "Export Complete");
        });
}

}  // namespace jxutil::qt
