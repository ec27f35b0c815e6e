#pragma once
// The numbers of a few columns of a grid kept in row order, for readers that come back to the same
// column again and again (the charts of the shown screen and the statistics beside them): a column
// read a row apart touches a cache line a cell, so that over a long history reading the copy is many
// times faster. A copy goes on from the rows it holds while the grid's edit mark says none of them
// changed, so that after appended records only the new rows are read from the cells. Readers on
// several threads at once may read.
#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <vector>

namespace jxrep {

class DataGrid;

class KeptNumbers {
public:
    // At most this many columns are kept (a screen shows the charts of a few fields), the one asked
    // for least recently going first: over a long history each costs 9 bytes a row.
    static constexpr size_t kMostColumns = 4;

    void Keep(int32_t column);
    void Clear();

    // For a kept column, appends the numbers of rows firstRow..lastRow of the grid as
    // CellBlock::Numbers does and answers true; false for a column not kept.
    bool Read(const DataGrid& grid, int32_t column, int32_t firstRow, int32_t lastRow,
              std::vector<double>& numbers, std::vector<uint8_t>& numeric);

private:
    struct Column {
        int32_t column = 0;
        int32_t rows = 0;  // rows 1..rows are read
        uint64_t edits = 0;
        std::atomic<uint64_t> lastAsked = 0;
        std::vector<double> numbers;
        std::vector<uint8_t> numeric;
    };
    Column* Find(int32_t column) const;
    static bool Current(const DataGrid& grid, const Column& kept);
    // Brings the copy up to the grid's rows: the new rows alone while the mark holds, else all.
    static void Update(const DataGrid& grid, Column& kept);
    static void Append(const Column& kept, int32_t firstRow, int32_t lastRow, std::vector<double>& numbers,
                       std::vector<uint8_t>& numeric);

    std::shared_mutex mutex_;
    std::vector<std::unique_ptr<Column>> columns_;
    std::atomic<uint64_t> asked_ = 0;
};

}  // namespace jxrep
