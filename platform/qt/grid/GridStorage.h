#pragma once
// The model's storage, shared by the files that implement GridModel. A cell keeps its text inline,
// the id of its format and its other values in a record made on first use, so a filled grid costs
// little more than its texts and a coloured one little more than its colours. The cells of all rows
// lie in blocks of many rows (see CellSlots), and the formats once in a table (see CellFormats).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/grid/CellFormats.h"
#include "platform/qt/grid/CellSlots.h"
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
    // Cells formatted alike hold the same format (a range formatted at once holds one).
    CellFormats::Id format = CellFormats::kNone;
    std::unique_ptr<CellExtra> extra;

    CellExtra& Extra() {
        if (!extra) extra = std::make_unique<CellExtra>();
        return *extra;
    }
};

struct GridModel::Row {
    Cell* cells = nullptr;  // Cols() cells in a slot of the storage; none in the default row
    int height = -1;        // -1: the default height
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

// The cells of the stored rows and their formats. Cells of a slot beyond Cols() keep their defaults.
struct GridModel::Storage {
    explicit Storage(size_t width) : slots(width) {}
    CellSlots<Cell> slots;
    CellFormats formats;
};

}  // namespace jxgrid
