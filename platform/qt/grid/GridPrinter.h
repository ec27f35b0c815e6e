#pragma once
// The grid on printer pages: every shown row, page after page, with the fixed rows repeated at the
// top of each page; a grid wider than the page is scaled down to its width.
#include <QPainter>
#include <QPrinter>
#include <string>
#include <vector>

#include "platform/qt/grid/CellPainter.h"

namespace jxgrid {

enum PrintOrientation : int { gridPortrait = 1, gridLandscape = 2 };

struct PrintSettings {
    std::string documentName;
    bool showDialog = false;  // shown only where a person can answer it
    int orientation = gridPortrait;
    int marginLeft = 1440, marginTop = 1440, marginRight = 1440, marginBottom = 1440;  // twips
};

// The rows of each page, fixed rows first, for pages `pageHeight` pixels high.
std::vector<std::vector<int>> Paginate(const GridModel& model, const PixelScale& scale, int pageHeight);

// Paints one page's rows from the page's top left corner.
void PaintPage(QPainter& painter, const GridModel& model, const GridLook& look, const PixelScale& scale,
               const std::vector<int>& rows, const PaintOptions& options);

// Prints onto a set-up printer; false when the printer cannot be opened.
bool PrintModel(const GridModel& model, const GridLook& look, const PaintOptions& options,
                const PrintSettings& settings, QPrinter& printer);

}  // namespace jxgrid
