// Saving: a complete new set under working names beside the old one (NAME.bpt, NAME.bpd,
// NAME.BPI, NAME.BNF), then the old set to the trash and the working files renamed into place.
// Any failure of that last step puts the folder back as it was, so it always holds one whole set.
#include <filesystem>
#include <functional>

#include "platform/dbase/Index.h"
#include "platform/dbase/IndexList.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/RecycleBin.h"

namespace popup {
namespace {

inline constexpr std::string_view kKeyColumn = "Popup_Code";

int& FailingStep() {
    thread_local int step = 0;
    return step;
}

// Counts the recycles and renames of one SaveClose for the test hook.
class StepCounter {
public:
    void Next() {
        ++done_;
        if (FailingStep() == done_) {
            FailingStep() = 0;
            throw vb::Error(vb::err::PathFileAccessError, std::string(kTraceModule));
        }
    }

private:
    int done_ = 0;
};

// What SaveClose has done so far, undone newest first when a later step fails.
class UndoLog {
public:
    void Add(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
    void UndoAll() noexcept {
        for (auto it = undos_.rbegin(); it != undos_.rend(); ++it) {
            try {
                (*it)();
            } catch (...) {
                // Keep undoing the rest: each step put back is one file less out of place.
            }
        }
    }

private:
    std::vector<std::function<void()>> undos_;
};

// Moves `path` aside under a hidden unique name in its folder; answers that name.
std::string MoveAside(const std::string& path) {
    const std::string aside = files::tempFileName(files::FolderOf(path), "." + files::FileNameOf(path) + ".");
    std::filesystem::rename(path, aside);
    return aside;
}

}  // namespace

void FailSaveCloseStepForTesting(int step) {
    FailingStep() = step;
}

void PopupClass::SavePopup() {
    trace::DebugPrint(kTraceModule, "SavePopup", "Start");
    workTableFile_ = WorkingName(tableFile_, "bpd");
    if (!files::isFolder(files::resolve(PopupPath_))) {
        throw vb::Error(vb::err::PathNotFound, std::string(kTraceModule));
    }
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
    StepCounter steps;
    UndoLog undo;
    std::vector<std::string> asides;
    std::string targets[4];
    try {
        // Recycled in the order table, index, template, index list.
        for (int i : {1, 2, 0, 3}) {
            const std::string old = files::resolve(folder + finals[i]);
            targets[i] = files::exists(old) ? old : files::NativePath(folder + finals[i]);
            if (!files::exists(old)) continue;
            steps.Next();
            if (const auto placed = RecycleFiles({old})) {
                const std::string trashed = placed->front();
                undo.Add([trashed, old] { RestoreRecycled(trashed, old); });
            } else {
                // The trash refused it: kept aside until the new set is complete.
                const std::string aside = MoveAside(old);
                asides.push_back(aside);
                undo.Add([aside, old] { files::moveFile(aside, old, kTraceModule); });
            }
        }
        for (int i = 0; i < 4; ++i) {
            steps.Next();
            files::moveFile(workingPaths[i], targets[i], kTraceModule);
            undo.Add([from = targets[i], to = workingPaths[i]] { files::moveFile(from, to, kTraceModule); });
        }
    } catch (...) {
        undo.UndoAll();
        throw;
    }
    for (const std::string& aside : asides) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
    }
}

}  // namespace popup
