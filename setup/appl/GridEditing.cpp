/*
 * Runs block commands over a rectangle of grid cells whose four edges are all inclusive. Cut,
 * paste, fill and replace write the new text into the grid first and then ask GridEngine whether
 * the cell now differs from its saved text; only a cell that does is coloured and sets the dirty
 * mark, so writing the saved text again is no edit. Copying only reads, and reverting is handed to
 * the engine cell by cell. ClipboardText and ClipboardCells have to agree on the separators, since
 * one takes apart what the other builds.
 */
#include "setup/appl/GridEditing.h"

#include <algorithm>

#include "platform/vb/Strings.h"
#include "setup/appl/ProcedureTrace.h"

namespace jxappl {
namespace {

constexpr std::string_view kGridEditingModule = "frmJXApplications";
constexpr const char* kLineEnd = "\r\n";

// Gives at least one part, even for an empty text, and keeps empty parts: a, two tabs and b give
// "a", "" and "b". The separator must not be empty, or the search would never move on.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

std::string ClipboardText(const GridCells& grid, const GridRect& rect) {
    std::string text;
    for (int r = rect.top; r <= rect.bottom; ++r) {
        for (int c = rect.left; c <= rect.right; ++c) {
            if (c > rect.left) text += '\t';
            text += grid.TextMatrix(r, c);
        }
        text += kLineEnd;
    }
    return text;
}

std::vector<std::vector<std::string>> ClipboardCells(const std::string& text) {
    std::string body = text;
    // Without this the closing line end would become an extra empty row in the paste.
    if (body.ends_with(kLineEnd)) body.resize(body.size() - 2);
    std::vector<std::vector<std::string>> lines;
    for (const std::string& line : SplitAt(body, kLineEnd)) lines.push_back(SplitAt(line, "\t"));
    return lines;
}

std::string ReplaceString(const std::string& text, const std::string& find, const std::string& replaceWith,
                          bool matchCase) {
    if (find.empty()) return text;
    // Matches are sought in upper-cased copies but cut out of the original by position, so both
    // must have the same length. Replacing "ab" by "x" in "cABab" without case finds 1 and 3 and
    // gives "cxx".
    const std::string haystack = matchCase ? text : vb::UCase(text);
    const std::string needle = matchCase ? find : vb::UCase(find);
    std::string out;
    size_t from = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, from)) {
        out += text.substr(from, at - from) + replaceWith;
        from = at + needle.size();
    }
    return out + text.substr(from);
}

std::string GridEditing::AsTyped(int col, const std::string& text) const {
    return kColumns[static_cast<size_t>(col)].keepsCase ? text : vb::UCase(text);
}

void GridEditing::MarkIfChanged(int row, int col) {
    if (!engine_.IsCellChanged(row, col)) return;
    // Moves the current cell too, so after a block of changes it stands on the last cell that
    // changed.
    grid_.SetCurrentCell(row, col);
    grid_.SetCellBackColor(row, col, kChangedCellColor);
    engine_.SetDirty(true);
}

std::string GridEditing::Copy_Grid(GridRect rect) const {
    ProcedureTrace trace(kGridEditingModule, "Copy_Grid");
    if (rect.left == colVarNo) rect.left = colName;
    return ClipboardText(grid_, rect);
}

std::string GridEditing::Cut_Grid(const GridRect& rect) {
    ProcedureTrace trace(kGridEditingModule, "Cut_Grid");
    // The text is taken before the loop empties the cells it comes from.
    std::string text = ClipboardText(grid_, rect);
    for (int r = rect.top; r <= rect.bottom; ++r) {
        for (int c = rect.left; c <= rect.right; ++c) {
            grid_.SetTextMatrix(r, c, "");
            MarkIfChanged(r, c);
        }
    }
    return text;
}

GridRect GridEditing::Paste_Grid(const std::string& text, int row, int col) {
    ProcedureTrace trace(kGridEditingModule, "Paste_Grid");
    if (text.find('\t') == std::string::npos && text.find(kLineEnd) == std::string::npos) {
        grid_.SetTextMatrix(row, col, vb::UCase(text));
        if (engine_.IsCellChanged(row, col)) {
            grid_.SetCellBackColor(row, col, kChangedCellColor);
            engine_.SetDirty(true);
        }
        return {row, col, row, col};
    }
    const std::vector<std::vector<std::string>> lines = ClipboardCells(text);
    const int lastRow = grid_.Rows() - 1;
    // Lines past the end of the grid are dropped: with rows 0 to 10, four lines pasted at row 9
    // give min(4, 10 - 9 + 1) = 2.
    const int rowCount = std::min(static_cast<int>(lines.size()), lastRow - row + 1);
    const int firstCells = lines.front().size() == 1 && lines.front().front().empty()
                               ? 1
                               : static_cast<int>(lines.front().size());
    // The first line sets the width of the whole block, so extra cells in later lines are left
    // out.
    const int colCount = std::min(firstCells, kGridColumns - col);
    for (int k = 0; k < rowCount; ++k) {
        std::vector<std::string> cells = lines[static_cast<size_t>(k)];
        // An empty line puts one space into its first cell.
        if (cells.size() == 1 && cells.front().empty()) cells.front() = " ";
        // A short line leaves the rest of its row as it was.
        const int count = std::min(colCount, static_cast<int>(cells.size()));
        for (int c = 0; c < count; ++c) {
            grid_.SetTextMatrix(row + k, col + c, vb::UCase(cells[static_cast<size_t>(c)]));
            MarkIfChanged(row + k, col + c);
        }
    }
    return {row, col, row + rowCount - 1, col + colCount - 1};
}

void GridEditing::Fill(const GridRect& rect, const std::string& answer) {
    ProcedureTrace trace(kGridEditingModule, "mnuFill_Click");
    // An empty answer leaves the block alone, while a single space passes this test and is trimmed
    // to an empty text, which clears the cells.
    if (answer.empty()) return;
    const std::string value = vb::RTrim(answer);
    for (int r = rect.top; r <= rect.bottom; ++r) {
        for (int c = rect.left; c <= rect.right; ++c) {
            grid_.SetTextMatrix(r, c, AsTyped(c, value));
            if (!engine_.IsCellChanged(r, c)) continue;
            if (c == colType || c == colLength || c == colDecimal) state_.StructureChanged = true;
            MarkIfChanged(r, c);
        }
    }
}

void GridEditing::Replace(int col, const std::string& find, const std::string& replaceWith, bool matchCase) {
    ProcedureTrace trace(kGridEditingModule, "Replace");
    if (find.empty()) return;
    for (int r = 1; r < grid_.Rows(); ++r) {
        const std::string before = grid_.TextMatrix(r, col);
        const std::string after = AsTyped(col, ReplaceString(before, find, replaceWith, matchCase));
        if (after == before) continue;
        grid_.SetTextMatrix(r, col, after);
        if (!engine_.IsCellChanged(r, col)) continue;
        // A replace alone must survive the close like any other edit.
        if (col == colType || col == colLength || col == colDecimal) state_.StructureChanged = true;
        MarkIfChanged(r, col);
    }
}

void GridEditing::Revert_Cell(GridRect rect) {
    ProcedureTrace trace(kGridEditingModule, "Revert_Cell");
    if (rect.left == colVarNo) rect.left = colName;
    for (int r = rect.top; r <= rect.bottom; ++r)
        for (int c = rect.left; c <= rect.right; ++c) engine_.Revert_Cell(r, c);
}

}  // namespace jxappl
