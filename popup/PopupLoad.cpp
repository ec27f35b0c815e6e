// Loading the answers: the table is read once and its live rows' keys sorted once, so that each
// children query is a range of that order (keys are compared as bytes; no text becomes a query).
#include <algorithm>

#include "engine/FileSetExchange.h"
#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "popup/PopupClass.h"
#include "popup/PopupKeys.h"

namespace popup {
namespace {

inline constexpr std::string_view kReadingStatus = "Reading Popup Data.. this may take a few minutes";

// Returns the stored bytes by reference, without the conversion that Text makes. The row needs at
// least one column, which holds for the rows in byKey because OpenPopup fills it only when the
// table has columns.
const std::string& RawKey(const dbase::Table& table, size_t row) {
    return table.Rows()[row].values[0];
}

}  // namespace

// An empty `source` keeps the table name already set. The template and index names follow from
// DataSource, so that property has to be set before the call. Recovery runs ahead of the first
// read, so that the template and the table come from the same state of the set.
void PopupClass::OpenPopup(std::string_view source) {
    trace::DebugPrint(kTraceModule, "OpenPopup", "Start");
    if (!source.empty()) tableFile_ = std::string(source);
    templateFile_ = DataSource_ + ".YPT";
    indexFile_ = DataSource_ + ".YPI";
    // A save cut short leaves the set wholly old or wholly new.
    jxaccess::RecoverFileSetExchange(Folder() + DataSource_);
    LoadTemplate();
    PopupPath_ = Folder();
    // A set without its table ends here with the template loaded and no error raised.
    if (!files::exists(files::resolve(PopupPath_ + tableFile_))) return;
    trace::DebugPrint(kTraceModule, "OpenPopup", "PopupFound- Opening DB");
    OpenTable open{dbase::ReadTable(files::resolve(PopupPath_ + tableFile_)), {}};
    keyField_ = open.table.Columns().empty() ? std::string() : open.table.Columns()[0].name;
    if (!open.table.Columns().empty()) {
        for (size_t row = 0; row < open.table.Rows().size(); ++row) {
            // A dBASE table keeps deleted rows in place with a mark, so they have to be passed
            // over here.
            if (!open.table.Rows()[row].deleted) open.byKey.push_back(row);
        }
        std::stable_sort(open.byKey.begin(), open.byKey.end(),
                         [&](size_t a, size_t b) { return RawKey(open.table, a) < RawKey(open.table, b); });
    }
    database_ = std::move(open);
    // A new collection, so that answers of an earlier load do not mix with these.
    items_ = std::make_shared<PopupItems>();
    // The table is held just for the time of the load and is let go on success and on failure
    // alike; the error itself goes on to the caller.
    try {
        LoadTopLevel();
    } catch (...) {
        database_.reset();
        throw;
    }
    database_.reset();
}

// OpenPopup lets the table go by itself, so after it has ended this returns at once, without a
// trace line.
void PopupClass::ClosePopup() {
    if (!database_) return;
    database_.reset();
    trace::DebugPrint(kTraceModule, "ClosePopup", "Popup Closed");
}

std::vector<size_t> PopupClass::ChildRows(std::string_view pattern) const {
    std::vector<size_t> rows;
    if (pattern.empty() || pattern.back() != '*') {
        // No asterisk: the pattern is shorter than every key and matches none.
        return rows;
    }
    // The text before the asterisk is a plain prefix, and in byte order the keys sharing it stand
    // side by side. For "01  *" the sorted keys "    01", "01  01", "01  02", "010201" yield the
    // middle two: the binary search finds the first, and the loop stops at "010201".
    const std::string prefix(pattern.substr(0, pattern.size() - 1));
    const auto& table = database_->table;
    auto at = std::lower_bound(database_->byKey.begin(), database_->byKey.end(), prefix,
                               [&](size_t row, const std::string& p) { return RawKey(table, row) < p; });
    for (; at != database_->byKey.end() && RawKey(table, *at).starts_with(prefix); ++at) rows.push_back(*at);
    return rows;
}

void PopupClass::AddRowValues(PopupItem& item, size_t row) const {
    const auto& table = database_->table;
    auto& values = *item.Values();
    // Column 0 is the key, so value 1 belongs to column 1. An empty text is stored as a single
    // blank.
    for (size_t column = 1; column < table.Columns().size(); ++column) {
        const std::string text = table.Text(row, column);
        values.Add(text.empty() ? std::string(" ") : text);
    }
}

void PopupClass::LoadTopLevel() {
    if (!database_) {
        ui::CurrentProgress().Unload();
        return;
    }
    trace::DebugPrint(kTraceModule, "LoadTopLevel", "Start");
    ui::ProgressShown shown;
    // Counts the live rows of all levels, since the bar advances by one for each answer added at
    // any depth.
    recordCount_ = static_cast<int32_t>(database_->byKey.size());
    ui::Progress& pacifier = ui::CurrentProgress();
    pacifier.SetCaption(std::string(kReadingStatus));
    pacifier.SetValue(0);
    pacifier.SetMaximum(recordCount_);
    pacifier.SetMinimum(0);
    const std::vector<size_t> rows = ChildRows(ChildKeyPattern("", Levels_));
    if (rows.empty()) return;
    auto& items = *Items();
    // The level list may be empty, and its entries count from 1, hence the test before the first
    // one is read.
    items.setQuestion(LevelList()->Count() >= 1 ? LevelList()->Item(vb::Variant(int32_t{1}))->QuestionText()
                                                : "");
    // Depth first: an answer's whole subtree is loaded before the next level-1 answer is added.
    for (size_t row : rows) {
        const auto item = items.Add(database_->table.Text(row, 0));
        pacifier.SetValue(pacifier.Value() + 1);
        AddRowValues(*item, row);
        item->setLevel(1);
        LoadChildren(item);
    }
}

void PopupClass::LoadChildren(const std::shared_ptr<PopupItem>& parent) {
    if (!database_) return;
    // A damaged table may hold keys deeper than the popup's levels, or keys that match their own
    // children's pattern: nothing is loaded below the last level, and a child is one level deeper.
    const int parentLevel = KeyLevel(parent->PopupKey());
    // Each call goes exactly one level deeper, so this test also bounds the recursion by the
    // number of levels.
    if (parentLevel >= Levels_) return;
    const int16_t level = static_cast<int16_t>(parentLevel + 1);
    const std::vector<size_t> rows = ChildRows(ChildKeyPattern(parent->PopupKey(), Levels_));
    ui::Progress& pacifier = ui::CurrentProgress();
    auto& children = *parent->Children();
    for (size_t row : rows) {
        const std::string key = database_->table.Text(row, 0);
        if (KeyLevel(key) != level) continue;
        const auto item = children.Add(key);
        pacifier.SetValue(pacifier.Value() + 1);
        ui::DoEvents();
        AddRowValues(*item, row);
        // The question belongs to the list, not to the single answer, so each pass sets the same
        // text again. A list with fewer levels than Levels leaves it unset.
        if (level <= LevelList()->Count())
            children.setQuestion(LevelList()->Item(vb::Variant(int32_t{level}))->QuestionText());
        item->setLevel(level);
        item->SetParent(parent);
        LoadChildren(item);
    }
}

}  // namespace popup
