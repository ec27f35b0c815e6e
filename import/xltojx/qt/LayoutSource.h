#pragma once
// The analysed layout as the grid's rows: one record per visible line, so a grid over a large
// sheet keeps no copy of its texts and hidden lines never show.
#include <vector>

#include "import/xltojx/Importer.h"
#include "platform/qt/grid/GridDataSource.h"

namespace xltojx::qt {

class LayoutSource : public jxgrid::GridDataSource {
public:
    explicit LayoutSource(const LayoutTable& layout) : layout_(layout) {}
    // Takes the layout's lines as they now are.
    void Refresh();
    int FieldCount() const override { return layout_.Columns(); }
    int RecordCount() const override { return static_cast<int>(visible_.size()); }
    std::string FieldName(int field) const override { return layout_.Text(0, field); }
    std::string Data(int field, int record) const override;
    void SetData(int, int, const std::string&) override {}
    // The layout line a grid record shows.
    int32_t LineOf(int record) const { return visible_[static_cast<size_t>(record)]; }

private:
    const LayoutTable& layout_;
    std::vector<int32_t> visible_;
};

}  // namespace xltojx::qt
