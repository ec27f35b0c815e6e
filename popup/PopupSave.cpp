// Saving: a complete new set under working names beside the old one (NAME.bpt, NAME.bpd,
// NAME.BPI, NAME.BNF), then put in place of the old set as one exchange of the files, the old set
// to the trash. Whatever happens on the way, the folder holds one whole set.
#include <utility>

#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/RewriteLocks.h"
#include "platform/dbase/Index.h"
#include "platform/dbase/IndexList.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"

namespace popup {
namespace {

inline constexpr std::string_view kKeyColumn = "Popup_Code";

}  // namespace

void PopupClass::HoldForSaving() {
    if (saveLock_) return;
    const std::string base = Folder() + DataSource_;
    auto locks = std::make_shared<jxaccess::RewriteLocks>();
    try {
        locks->HoldName(base);
    } catch (const vb::Error& e) {
        throw vb::Error(vb::err::PathFileAccessError, std::string(kTraceModule),
                        base + ": another program saves the popup (" + e.Description() + ")");
    }
    // What a save of the popup ended on the way left: its exchange finished or undone, the files
    // it was writing gone.
    jxaccess::RecoverFileSetExchange(base);
    const std::string files[] = {templateFile_,
                                 tableFile_,
                                 indexFile_,
                                 settingsFile_,
                                 WorkingName(templateFile_, "bpt"),
                                 WorkingName(tableFile_, "bpd"),
                                 WorkingName(tableFile_, "BPI"),
                                 WorkingName(templateFile_, "BNF")};
    for (const std::string& file : files) files::RemoveLeftReplacements(Folder() + file);
    files::RemoveLeftReplacements(jxaccess::JournalPathOf(base));
    // A popup read from its files is saved only where they still are: renamed or removed since, its
    // name is no longer its own.
    if (!loadedFrom_.empty() && jxaccess::SameBase(loadedFrom_, base) &&
        !files::exists(files::resolve(Folder() + templateFile_)))
        throw vb::Error(vb::err::PathFileAccessError, std::string(kTraceModule),
                        base +
                            ": the popup was renamed or removed by another program since it was opened: "
                            "nothing written");
    saveLock_ = std::move(locks);
}

void PopupClass::SavePopup() {
    const SaveStep step(*this);
    trace::DebugPrint(kTraceModule, "SavePopup", "Start");
    workTableFile_ = WorkingName(tableFile_, "bpd");
    if (!files::isFolder(files::resolve(PopupPath_))) {
        throw vb::Error(vb::err::PathNotFound, std::string(kTraceModule));
    }
    HoldForSaving();
    trace::DebugPrint(kTraceModule, "SavePopup", "Open DB ");
    auto& fields = *Fields();
    if (fields.Count() >= 1)
        fields.Item(vb::Variant(int32_t{1}))->setFieldLength(static_cast<int16_t>(2 * LevelList()->Count()));
    std::vector<dbase::Column> columns;
    std::string list;
    const int keyWidth = 2 * LevelList()->Count();
    columns.push_back({std::string(kKeyColumn), 'C', keyWidth, 0});
    list += std::string(kKeyColumn) + " TEXT (" + std::to_string(keyWidth) + "),";
    for (int32_t n = 2; n <= fields.Count(); ++n) {
        const int width = fields.Item(vb::Variant(n))->FieldLength();
        const std::string name = "Field" + std::to_string(n);
        columns.push_back({name, 'C', width, 0});
        list += name + " TEXT (" + std::to_string(width) + "),";
    }
    list.pop_back();
    const std::string workPath = files::resolve(Folder() + workTableFile_);
    if (files::exists(workPath)) files::deleteFile(workPath, kTraceModule);
    // The statement is only traced: rows go into the table as bytes, so no text can change it.
    const std::string statement = "CREATE TABLE [" + workTableFile_ + "] (" + list + ");";
    workTable_ = dbase::Table(std::move(columns));
    trace::DebugPrint(kTraceModule, "SavePopup", "SQL Statement Executed: " + statement);
}

void PopupClass::WritePopupRecord(PopupItem& item) {
    if (!workTable_) throw vb::Error(vb::err::ObjectVariableNotSet, std::string(kTraceModule));
    std::vector<std::string> row{item.PopupKey()};
    for (const auto& value : *item.Values()) row.push_back(value->Value());
    workTable_->AddRow(row);
}

void PopupClass::MakeIndex() {
    const SaveStep step(*this);
    trace::DebugPrint(kTraceModule, "MakeIndex", "Start");
    if (!workTable_) throw vb::Error(vb::err::ObjectVariableNotSet, std::string(kTraceModule));
    dbase::WriteTable(files::resolve(Folder() + workTableFile_), *workTable_);
    dbase::WriteIndex(files::resolve(Folder() + WorkingName(workTableFile_, "BPI")), *workTable_, 0);
    workTable_.reset();
    WriteINF();
    trace::DebugPrint(kTraceModule, "MakeIndex", "End");
}

void PopupClass::WriteINF() {
    trace::DebugPrint(kTraceModule, "WriteINF", "Start");
    files::replaceFile(files::resolve(Folder() + WorkingName(templateFile_, "BNF")),
                       dbase::IndexListText({indexFile_}), kTraceModule);
    trace::DebugPrint(kTraceModule, "WriteINF", "Finish");
}

void PopupClass::SaveClose() {
    trace::DebugPrint(kTraceModule, "SaveClose", "Start");
    // However the save ends, its lock goes with it.
    const std::shared_ptr<jxaccess::RewriteLocks> held = std::exchange(saveLock_, nullptr);
    if (workTableFile_.empty()) return;
    const std::string folder = Folder();
    const std::string working[] = {WorkingName(templateFile_, "bpt"), workTableFile_,
                                   WorkingName(workTableFile_, "BPI"), WorkingName(templateFile_, "BNF")};
    const std::string finals[] = {templateFile_, tableFile_, indexFile_, settingsFile_};
    std::string workingPaths[4];
    for (int i = 0; i < 4; ++i) {
        workingPaths[i] = files::resolve(folder + working[i]);
        // Nothing old is touched unless the whole new set is there.
        if (!files::exists(workingPaths[i])) {
            throw vb::Error(vb::err::FileNotFound, std::string(kTraceModule),
                            "File not found: " + folder + working[i]);
        }
    }
    // One exchange of the set: the replaced files go to the trash under their own names.
    jxaccess::ExchangePlan plan;
    plan.applications = {folder + DataSource_};
    plan.replaced = jxaccess::ReplacedFiles::Recycled;
    for (int i = 0; i < 4; ++i) plan.files.push_back({folder + finals[i], workingPaths[i]});
    // A popup's table is no application: the lock of its name guards it (none when the save
    // began elsewhere, as a script may have it).
    const jxaccess::RewriteLocks none;
    const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(plan, held ? *held : none);
    if (!result.done)
        throw vb::Error(vb::err::PathFileAccessError, std::string(kTraceModule),
                        result.failure.description + ": " + result.failure.path);
    loadedFrom_ = folder + DataSource_;
}

}  // namespace popup
