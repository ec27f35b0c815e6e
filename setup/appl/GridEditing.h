#pragma once
// The Grid View's block commands on cell texts: clipboard text, cut, paste, fill, replace and revert.
// The window supplies the selection, the clipboard and the input box.
#include <string>
#include <vector>

#include "setup/appl/GridEngine.h"

namespace jxappl {

struct GridRect {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Cells joined by TAB, every row ending CR LF.
std::string ClipboardText(const GridCells& grid, const GridRect& rect);
// Lines at CR LF (a final CR LF dropped), cells at TAB.
std::vector<std::vector<std::string>> ClipboardCells(const std::string& text);
// Every occurrence left to right without overlap; the text between the matches keeps its case.
std::string ReplaceString(const std::string& text, const std::string& find, const std::string& replaceWith,
                          bool matchCase);

class GridEditing {
public:
    GridEditing(EditorState& state, GridCells& grid, GridEngine& engine)
        : state_(state), grid_(grid), engine_(engine) {}

    // The clipboard texts; column 0 is left out of a copy, kept in a cut.
    std::string Copy_Grid(GridRect rect) const;
    std::string Cut_Grid(const GridRect& rect);
    // The block pasted at the current cell, clipped to the grid; the rectangle to select afterwards.
    GridRect Paste_Grid(const std::string& text, int row, int col);
    void Fill(const GridRect& rect, const std::string& answer);
    // The current column of every variable row; an empty find text replaces nothing.
    void Replace(int col, const std::string& find, const std::string& replaceWith, bool matchCase);
    void Revert_Cell(GridRect rect);

private:
    // Upper-cased as an edit of that column ends: write-back compares codes exactly.
    std::string AsTyped(int col, const std::string& text) const;
    void MarkIfChanged(int row, int col);

    EditorState& state_;
    GridCells& grid_;
    GridEngine& engine_;
};

}  // namespace jxappl
