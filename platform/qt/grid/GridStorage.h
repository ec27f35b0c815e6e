#pragma once
// The model's storage, shared by the files that implement GridModel. A cell keeps its text inline,
// its formatting and its other values in blocks made on first use, so a filled grid costs little
// more than its texts and a coloured one little more than its colours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/grid/GridModel.h"

namespace jxgrid {

struct CellExtra {
    vb::Variant data;
    std::string dataText;
    std::optional<EditorSettings> editor;
    int checked = gridNoCheckbox;
};

struct GridModel::Cell {
    std::string text;
    // Shared between cells formatted alike (a range formatted at once holds one); copied on a cell's own
    // edit.
    std::shared_ptr<CellFormat> format;
    std::unique_ptr<CellExtra> extra;

    CellFormat& Format() {
        if (!format)
            format = std::make_shared<CellFormat>();
        else if (format.use_count() > 1)
            format = std::make_shared<CellFormat>(*format);
        return *format;
    }
    CellExtra& Extra() {
        if (!extra) extra = std::make_unique<CellExtra>();
        return *extra;
    }
};

struct GridModel::Row {
    std::vector<Cell> cells;
    int height = -1;  // -1: the default height
    bool hidden = false;
    bool outlineHidden = false;  // under a collapsed node
    bool node = false;
    bool collapsed = false;
    bool merge = false;
    int level = 0;
    vb::Variant data;
};

struct GridModel::Column {
    int width = -1;  // -1: the default width
    int minWidth = 0;
    bool hidden = false;
    bool merge = false;
    int alignment = kAlignmentUnset;
    int fixedAlignment = kAlignmentUnset;
    vb::Variant data;
    EditorSettings editor;
};

}  // namespace jxgrid
