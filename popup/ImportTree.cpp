/*
 * Turns the checked rows of an ImportState into a tree of answers and copies it into a popup. Rows
 * with keys are placed by ImportWithkey; rows without keys are grouped by ReorderMatrix, built by
 * ImportNokey with running numbers and given spaced keys by AutoGenKeys. Both routes leave the
 * tree in ImportItems, from which CopyItems writes the popup's answers. The steps share the
 * matrix, the counts and the key counters in the state, so the counts must describe the chosen
 * structure before a tree is built.
 */
#include "popup/ImportTree.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace popup {
namespace {

inline constexpr std::string_view kCopyingStatus = "Copying Data to Memory";
inline constexpr std::string_view kUnequalKeys =
    "Invalid Key! the Keys found in the excel sheet are not all the same size. Please check that your keys "
    "conform to Jexline 5.0 Popup Key Standards.";

void ImportTreeTrace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kImportModule, procedure, message);
}

void StartProgress(int32_t maximum) {
    ui::CurrentProgress().SetRange(kCopyingStatus, 0, maximum);
    ui::DoEvents();
}

// A leading 0 below 10; a counter past 99 keeps its three digits, and the key cut from them
// collides with an earlier one.
std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// The stored key of level `level` for the digits of levels 1 to `level` (or more) in `compact`.
std::string LevelKey(const std::string& compact, int level, int levels) {
    // Deeper levels are filled with blanks before the key is laid out. For "010203" with 3 levels,
    // level 1 gives "    01", level 2 "01  02" and level 3 "010203", so keys of different depth
    // never coincide.
    return FormatbaseKey(compact.substr(0, static_cast<size_t>(2 * level)) +
                             std::string(static_cast<size_t>(2 * (levels - level)), ' '),
                         2 * levels);
}

// Entry 0 is unused. Counters 1, 2, 0 for three levels give "010200"; LevelKey then cuts off the
// levels below the one it needs.
std::string CountersKey(const std::vector<int16_t>& counters, int levels) {
    std::string compact;
    for (int i = 1; i <= levels; ++i) compact += TwoDigits(counters[static_cast<size_t>(i)]);
    return compact;
}

bool RowIsEmpty(const ImportState& state, int32_t row) {
    return CellText(state.Cell(row, 1)).empty() && CellText(state.Cell(row, 2)).empty();
}

// Returns the state's own pointer and creates the list on first use, so callers need no null
// check.
std::shared_ptr<PopupItems>& TopItems(ImportState& state) {
    if (!state.ImportItems) state.ImportItems = std::make_shared<PopupItems>();
    return state.ImportItems;
}

// A double as a decimal conversion writes it: 15 significant digits, plain notation.
std::string PlainDecimal(double value) {
    char text[64];
    // Rounding to 15 digits hides binary remainders: 0.1 + 0.2 becomes "0.3". The format switches
    // to an exponent for very small and very large values, which the rest of the function
    // rewrites.
    std::snprintf(text, sizeof text, "%.15g", value);
    if (!std::strchr(text, 'e')) return text;
    char fixed[400];
    const auto [end, error] =
        std::to_chars(fixed, fixed + sizeof fixed, std::strtod(text, nullptr), std::chars_format::fixed);
    return error == std::errc() ? std::string(fixed, end) : std::string(text);
}

// Index 0 of rows and columns is unused and reads as Empty, as does anything past the end. When a
// kept popup has more fields than the sheet has columns, the surplus values therefore become blank
// texts.
const vb::Variant& CellOf(const std::vector<std::vector<vb::Variant>>& rows, int32_t row, int32_t column) {
    static const vb::Variant empty;
    if (row < 1 || static_cast<size_t>(row) >= rows.size()) return empty;
    const auto& cells = rows[static_cast<size_t>(row)];
    if (column < 1 || static_cast<size_t>(column) >= cells.size()) return empty;
    return cells[static_cast<size_t>(column)];
}

}  // namespace

const vb::Variant& ImportState::Cell(int32_t row, int32_t column) const {
    return CellOf(ImportMatrix, row, column);
}

const vb::Variant& ImportState::SheetCell(int32_t row, int32_t column) const {
    return CellOf(SheetData, row, column);
}

ImportState& CurrentImportState() {
    // One state per thread, kept from one import to the next; an import has to reset what it uses.
    thread_local ImportState state;
    return state;
}

std::string CellText(const vb::Variant& cell) {
    if (cell.IsEmpty() || cell.IsNull()) return std::string();
    return vb::CStr(cell);
}

std::string ValueText(const vb::Variant& cell) {
    // Numbers get the plain notation of PlainDecimal; other types are converted as CellText does.
    if (cell.Type() == vb::VarType::Double || cell.Type() == vb::VarType::Single) {
        return PlainDecimal(vb::CDbl(cell));
    }
    return CellText(cell);
}

std::string FormatbaseKey(std::string_view text, int length) {
    std::string key = vb::RTrim(text);
    const size_t width = static_cast<size_t>(std::max(length, 0));
    // The last two characters are the level's own number. They are blanked where they stand and
    // written again at the right end, while the numbers of the levels above keep their places:
    // "0102" at length 6 becomes "01  02".
    const std::string own = key.size() >= 2 ? key.substr(key.size() - 2) : key;
    key.replace(key.size() - own.size(), own.size(), std::string(own.size(), ' '));
    key.resize(width, ' ');
    // A width too small for the number gets blanks only; without this test the subtraction would
    // wrap around.
    if (width >= own.size()) key.replace(width - own.size(), own.size(), own);
    return key;
}

bool ImportWithkey(ImportState& state) {
    ImportTreeTrace("ImportWithkey", "Start");
    StartProgress(state.SheetRowCount);
    size_t depth = 0;
    for (int32_t r = 1; r <= state.SheetRowCount; ++r) {
        ui::CurrentProgress().Step(r);
        if (RowIsEmpty(state, r)) break;
        const std::string key = CellText(state.Cell(r, 1));
        // 0 means that no key has been read yet: the first row sets the depth, and later keys must
        // have the same length.
        if (depth == 0) {
            if (key.size() % 2 != 0 || key.empty()) {
                ui::MsgBox(std::string(kInvalidKeyMessage), ui::vbOKOnly);
                ImportTreeTrace("ImportWithkey", "Validation Failed");
                return false;
            }
            depth = key.size() / 2;
        } else if (key.size() != 2 * depth) {
            ui::MsgBox(std::string(kUnequalKeys), ui::vbOKOnly, key);
            ImportTreeTrace("ImportWithkey", "Validation Failed");
            return false;
        }
        const int d = static_cast<int>(depth);
        std::shared_ptr<PopupItems> current = TopItems(state);
        std::shared_ptr<PopupItem> parent;
        for (int i = 1; i <= d; ++i) {
            const std::string stored = LevelKey(key, i, d);
            // An upper answer is created by the first row that passes through it and found again
            // by the others: "010101" and "010102" share "    01" and "01  01". Its text comes
            // from that first row; later rows do not change it.
            std::shared_ptr<PopupItem> item = current->Item(vb::Variant(stored));
            if (!item) {
                item = current->Add(stored);
                item->setLevel(static_cast<int16_t>(i));
                if (parent) item->SetParent(parent);
                item->Values()->Add(CellText(state.Cell(r, i + 1)));
                ImportTreeTrace("ImportWithkey", "Importing Popup Item at row " + std::to_string(r));
                if (i < d) {
                    // Upper answers get blank values up to the field count, so that value b
                    // belongs to the same field at each depth and CopyItems has a place to lift a
                    // shared value to.
                    for (int v = 2; v <= state.PopupValueCount; ++v) item->Values()->Add("");
                } else {
                    // The first value, the level text of column d + 1, is already stored. With 2
                    // levels and 3 values the rest comes from columns 4 and 5.
                    for (int c = d + 2; c <= d + state.PopupValueCount; ++c) {
                        item->Values()->Add(ValueText(state.Cell(r, c)));
                    }
                }
            }
            current = item->Children();
            parent = item;
        }
    }
    ImportTreeTrace("ImportWithkey", "Import Succeeded");
    return true;
}

void ReorderMatrix(ImportState& state) {
    ImportTreeTrace("ReorderMatrix", "Start");
    // Goes from the top level down, since the blocks of a level are found by the texts of the
    // level above, which the previous pass has grouped.
    for (int i = 1; i <= state.PopupLevelCount; ++i) {
        int32_t start = 1;
        int32_t end = state.SheetRowCount;
        while (FindParentBlock(state, i, start, end)) {
            GroupLevelRows(state, i, start, end);
            start = end + 1;
            // FindParentBlock has cut the end to its block, so it is set back to the last row for
            // the next search.
            end = state.SheetRowCount;
        }
    }
}

bool FindParentBlock(ImportState& state, int level, int32_t& start, int32_t& end) {
    // A single remaining row needs no grouping, so the search ends there too.
    if (start >= end) return false;
    if (level == 1) return true;
    // Level n has its text in column n + 1, so this column holds the parent level's text. Level 1
    // has no parent and takes the whole range as one block.
    const std::string text = CellText(state.Cell(start, level));
    int32_t last = start;
    while (last + 1 <= end && CellText(state.Cell(last + 1, level)) == text) ++last;
    end = last;
    return true;
}

void GroupLevelRows(ImportState& state, int level, int32_t first, int32_t last) {
    // Rows ordered by the first appearance of their text, stably: the result of moving each later
    // equal row up beside the first, in one sort instead of row-by-row exchanges.
    std::map<std::string, int32_t> firstSeen;
    std::vector<std::pair<int32_t, int32_t>> order;  // (group, row)
    for (int32_t r = first; r <= last; ++r) {
        // Rows reading Red, Blue, Red, Green from row 1 on get the groups 1, 2, 1, 4 and end up in
        // the order 1, 3, 2, 4. Texts are compared exactly, with case and spaces.
        const auto [at, added] = firstSeen.emplace(CellText(state.Cell(r, level + 1)), r);
        order.emplace_back(at->second, r);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<vb::Variant>> rows;
    rows.reserve(order.size());
    for (const auto& [group, row] : order)
        rows.push_back(std::move(state.ImportMatrix[static_cast<size_t>(row)]));
    for (size_t i = 0; i < rows.size(); ++i)
        state.ImportMatrix[static_cast<size_t>(first) + i] = std::move(rows[i]);
}

void SwapMatrixRows(ImportState& state, int32_t a, int32_t b) {
    std::swap(state.ImportMatrix[static_cast<size_t>(a)], state.ImportMatrix[static_cast<size_t>(b)]);
}

bool ImportNokey(ImportState& state) {
    ImportTreeTrace("ImportNokey", "Start");
    StartProgress(state.SheetRowCount);
    const int levels = state.PopupLevelCount;
    // For each level from 1, the number and the text of the answer last added. Red/Small,
    // Red/Large, Blue/Small number as 1 1, 1 2, 2 1 and give the keys "  01", "0101", "0102", "
    // 02", "0201".
    std::vector<int16_t> counters(static_cast<size_t>(levels) + 1, 0);
    std::vector<std::string> texts(static_cast<size_t>(levels) + 1);
    for (int32_t r = 1; r <= state.SheetRowCount; ++r) {
        ui::CurrentProgress().Step(r);
        if (RowIsEmpty(state, r)) break;
        std::shared_ptr<PopupItems> current = TopItems(state);
        std::shared_ptr<PopupItem> parent;
        for (int i = 1; i <= levels; ++i) {
            const std::string text = CellText(state.Cell(r, i + 1));
            std::shared_ptr<PopupItem> item;
            // The last level gets a new answer for each row; an upper level gets one only when its
            // text changes.
            if (text != texts[static_cast<size_t>(i)] || i == levels) {
                texts[static_cast<size_t>(i)] = text;
                ++counters[static_cast<size_t>(i)];
                // Numbering below a new answer starts again. Clearing the texts makes the same
                // text under another parent count as new; this relies on ValidateExcel having
                // refused blank levels.
                for (int j = i + 1; j <= levels; ++j) {
                    counters[static_cast<size_t>(j)] = 0;
                    texts[static_cast<size_t>(j)].clear();
                }
                item = current->Add(LevelKey(CountersKey(counters, levels), i, levels));
                ImportTreeTrace("ImportNokey", "Importing Popup Item at row: " + std::to_string(r));
                item->setLevel(static_cast<int16_t>(i));
                if (parent) item->SetParent(parent);
                item->Values()->Add(text);
                if (i == levels) {
                    for (int c = levels + 2; c <= levels + state.PopupValueCount; ++c) {
                        item->Values()->Add(ValueText(state.Cell(r, c)));
                    }
                } else {
                    for (int v = 2; v <= state.PopupValueCount; ++v) item->Values()->Add(" ");
                }
            } else {
                // The text has not changed, so the counters still give the key under which this
                // answer was added.
                item = current->Item(vb::Variant(LevelKey(CountersKey(counters, levels), i, levels)));
                if (!item) throw vb::Error(vb::err::InvalidProcedureCall, std::string(kImportModule));
            }
            current = item->Children();
            parent = item;
        }
    }
    ImportTreeTrace("ImportNokey", "Import Succeeded");
    return true;
}

void CountChildren(PopupItems& items, std::vector<int32_t>& counts) {
    if (items.Count() == 0) return;
    // The first item gives the level for the whole list, as siblings share one.
    const int level = items.Item(vb::Variant(int32_t{1}))->Level();
    if (level >= 1 && static_cast<size_t>(level) <= counts.size()) {
        // Keeps the largest list of each level over the whole tree. This vector counts from 0, so
        // level 1 is entry 0, unlike the key counters.
        counts[static_cast<size_t>(level) - 1] =
            std::max(counts[static_cast<size_t>(level) - 1], items.Count());
    }
    for (const auto& item : items) {
        if (item->Children()->Count() > 0) CountChildren(*item->Children(), counts);
    }
}

void AutoGenKeys(ImportState& state) {
    ImportTreeTrace("AutoGenKeys", "Start");
    const size_t levels = static_cast<size_t>(state.PopupLevelCount);
    std::vector<int32_t> maxSiblings(levels, 0);
    // Counters left by an earlier import would shift the first keys.
    state.KeyCounters.assign(levels + 1, 0);
    state.KeySteps.assign(levels + 1, 0);
    CountChildren(*TopItems(state), maxSiblings);
    for (size_t i = 1; i <= levels; ++i) {
        // A level without answers counts as 1, which avoids a division by zero.
        const int32_t siblings = std::max(maxSiblings[i - 1], 1);
        // Spreads the numbers within two digits, at most 10 apart: 9 siblings or fewer get 10, 12
        // get 99 / 12 = 8 and end at 96, and 50 to 99 get 1.
        state.KeySteps[i] = static_cast<int16_t>(std::min(99 / siblings, 10));
    }
    state.RenumberedItems = std::make_shared<PopupItems>();
    RenumberItems(state, nullptr, nullptr);
    // Replaced only now, because RenumberItems reads the old tree through ImportItems while it
    // writes the new one.
    state.ImportItems = state.RenumberedItems;
}

void RenumberItems(ImportState& state, const std::shared_ptr<PopupItem>& parent, PopupItem* source) {
    ImportTreeTrace("RenumberItems", "Start");
    PopupItems& read = source ? *source->Children() : *TopItems(state);
    PopupItems& written = parent ? *parent->Children() : *state.RenumberedItems;
    const int levels = state.PopupLevelCount;
    for (const auto& item : read) {
        const int k = item->Level();
        // With steps of 10 on two levels the first answer gets "  10" and its children "1010" and
        // "1020"; the next gets "  20".
        state.KeyCounters[static_cast<size_t>(k)] = static_cast<int16_t>(
            state.KeyCounters[static_cast<size_t>(k)] + state.KeySteps[static_cast<size_t>(k)]);
        // Each answer's children are numbered from the first step again, and the recursion below
        // depends on this reset.
        for (int j = k + 1; j <= levels; ++j) state.KeyCounters[static_cast<size_t>(j)] = 0;
        const auto copy = written.Add(LevelKey(CountersKey(state.KeyCounters, levels), k, levels));
        for (const auto& value : *item->Values()) copy->Values()->Add(value->Value());
        copy->setLevel(static_cast<int16_t>(k));
        if (parent) copy->SetParent(parent);
        if (item->Children()->Count() > 0) RenumberItems(state, copy, item.get());
    }
}

void CopyItems(ImportState& state, PopupClass& target, const std::shared_ptr<PopupItem>& parent,
               PopupItem* source) {
    ImportTreeTrace("CopyItems", "Start");
    PopupItems& read = source ? *source->Children() : *TopItems(state);
    PopupItems& written = parent ? *parent->Children() : *target.Items();
    for (const auto& item : read) {
        const auto copy = written.Add(item->PopupKey());
        if (parent) copy->SetParent(parent);
        // A top answer has no parent to lift a value to, so it starts as done.
        bool lifted = !parent;
        int32_t b = 0;
        for (const auto& value : *item->Values()) {
            ++b;
            copy->Values()->Add(value->Value());
            if (lifted) continue;
            // Read from the import tree, which the copy leaves as it is: every sibling lifts the same value.
            bool shared = source->Values()->Count() >= b &&
                          vb::Trim(source->Values()->Item(vb::Variant(b))->Value()).empty();
            for (const auto& sibling : read) {
                if (!shared) break;
                shared = sibling->Values()->Count() >= b &&
                         sibling->Values()->Item(vb::Variant(b))->Value() == value->Value();
            }
            // A value shared by all siblings fills the parent's blank at the same position. If Red
            // has the values "Red", "", "" and its children "Small", "kg", "5" and "Large", "kg",
            // "7", Red gets "kg" as its second value. Each answer stops at the first position that
            // qualifies, and the children keep the value as well.
            if (shared) {
                if (parent->Values()->Count() >= b)
                    parent->Values()->Item(vb::Variant(b))->setValue(value->Value());
                lifted = true;
            }
        }
        copy->setLevel(item->Level());
        // Comes after the values have been copied, because the children can only lift into
        // positions that the copy already has.
        if (item->Children()->Count() > 0) CopyItems(state, target, copy, item.get());
    }
}

}  // namespace popup
