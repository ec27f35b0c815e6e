#pragma once
// The log sheet's rows: answers the grid's questions about the open application's records at the
// moment it asks, so that the grid copies nothing and a refreshed repository shows at the next
// paint.
#include <cstdint>
#include <string>

#include "platform/qt/grid/GridDataSource.h"

namespace viewer {

struct ViewerState;

class FlexDataSource : public jxgrid::GridDataSource {
public:
    explicit FlexDataSource(const ViewerState& viewer) : viewer_(viewer) {}

    int32_t GetFieldCount() const;
    int32_t GetRecordCount() const;
    // The header texts come from the grid's own fixed rows.
    std::string GetFieldName(int32_t Field) const;
    // 0-based field and record; "" outside the records and fields or without an application.
    std::string GetData(int32_t Field, int32_t Record) const;
    // The log sheet is read-only: nothing reaches the repository.
    void SetData(int32_t Field, int32_t Record, const std::string& NewData) override;

    // The grid's names for the same answers.
    int FieldCount() const override { return GetFieldCount(); }
    int RecordCount() const override { return GetRecordCount(); }
    std::string FieldName(int field) const override { return GetFieldName(field); }
    std::string Data(int field, int record) const override { return GetData(field, record); }

private:
    const ViewerState& viewer_;
};

}  // namespace viewer
