#pragma once
// The main window's device list on the grid: template rows are outline rows, record rows keep
// their template's key in the row data (so a removed template row cannot unlink them), column 0
// holds the check boxes and the hidden column 3 the keys.
#include <cstdint>
#include <string>

#include "platform/qt/grid/Grid.h"
#include "sync/SyncWindows.h"

namespace jxsync::qt {

inline constexpr int kKeyColumn = 3;

class DeviceList {
public:
    explicit DeviceList(jxgrid::Grid& grid) : grid_(grid) {}

    // Empty to the header row, with the list's columns and colours.
    void Init();
    int32_t Append(const jxsync::DeviceRow& row, bool outline);
    void FitColumns();
    int32_t RowCount() const;
    jxsync::DeviceRow RowAt(int32_t row) const;
    bool IsTemplateRow(int32_t row) const;
    void SetCheck(int32_t row, jxsync::RowCheck check);
    void SetColour(int32_t row, uint32_t colour, int32_t fromColumn);
    uint32_t Colour(int32_t row, int32_t column) const;
    void Remove(const std::string& Key);
    // The user's click on column 0 of a row: a check box there flips.
    void ToggleCheck(int32_t row);

private:
    jxgrid::Grid& grid_;
};

}  // namespace jxsync::qt
