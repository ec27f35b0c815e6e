#pragma once
// Rows answered on demand: a grid bound to a source keeps no copy of its records, so a grid over
// a million records costs what its visible page costs.
#include <string>

namespace jxgrid {

class GridDataSource {
public:
    virtual ~GridDataSource() = default;
    virtual int FieldCount() const = 0;
    virtual int RecordCount() const = 0;
    // Fields and records counted from 0.
    virtual std::string FieldName(int field) const = 0;
    virtual std::string Data(int field, int record) const = 0;
    virtual void SetData(int field, int record, const std::string& text) = 0;
};

}  // namespace jxgrid
