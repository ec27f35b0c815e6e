#include "tool/database/Transpose.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

namespace jxtool {
namespace {

constexpr const char* kStampPattern = "yyyy-mm-dd hh:mm:ss";
constexpr const char* kTransposeSource = "JXtool.Database";
constexpr const char* kBadCategory = "A category cannot name a column: '";

std::string StampText(const vb::Variant& value) {
    return vb::Format(vb::Variant::FromDate(vb::CDate(value)), kStampPattern);
}

// The stamp's text, formatted again only when the stamp differs from the row before: measurements
// come in runs of one stamp, and formatting is most of the work otherwise.
class StampTexts {
public:
    // True when the text differs from the one before.
    bool Changed(const vb::Variant& value) {
        if (Same(value)) return false;
        last_ = value;
        std::string text = StampText(value);
        if (text == text_) return false;
        text_ = std::move(text);
        return true;
    }
    const std::string& Text() const { return text_; }

private:
    bool Same(const vb::Variant& value) const {
        if (value.holds<vb::Date>() && last_.holds<vb::Date>())
            return value.get<vb::Date>() == last_.get<vb::Date>();
        if (value.IsString() && last_.IsString()) return value.get<std::string>() == last_.get<std::string>();
        return false;
    }

    vb::Variant last_;
    std::string text_;
};

// Categories mostly come round in the same order: the one after the last found is tried first.
class CategoryPositions {
public:
    std::optional<size_t> Find(const std::string& category) {
        const size_t next = last_ + 1 < names_.size() ? last_ + 1 : 0;
        if (!names_.empty() && names_[next] == category) return last_ = next;
        const auto found = positions_.find(category);
        if (found == positions_.end()) return std::nullopt;
        return last_ = found->second;
    }
    // False when the category was there already.
    bool Add(const std::string& category) {
        if (Find(category)) return false;
        last_ = names_.size();
        positions_.emplace(category, last_);
        names_.push_back(category);
        return true;
    }
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::unordered_map<std::string, size_t> positions_;
    size_t last_ = 0;
};

// A category's text without a copy when it is text already.
const std::string& CategoryText(const vb::Variant& value, std::string& converted) {
    if (value.IsString()) return value.get<std::string>();
    converted = vb::CStr(value);
    return converted;
}

// The value a measurement gives its category: a number as a double, anything else as text.
vb::Variant CellValue(const vb::Variant& value) {
    if (value.holds<double>()) return vb::Variant(value.get<double>());
    return vb::IsNumeric(value) ? vb::Variant(vb::CDbl(value)) : vb::Variant(vb::CStr(value));
}

// The output rows one after the other, each a stamp and one cell per category known by then. A cell
// is Empty until an input row gives it a value; when the row ends, its Empty cells take the values
// of the row before, so each cell is written once, by a move or by one copy.
class WideRows {
public:
    explicit WideRows(size_t expectedCells) { cells_.reserve(expectedCells); }

    void Start(vb::Variant stamp, size_t categories) {
        EndRow();
        starts_.push_back(cells_.size());
        cells_.push_back(std::move(stamp));
        cells_.resize(cells_.size() + categories);
    }
    // A category first seen in the last row: "" until it has a value.
    void AddCategory() { cells_.emplace_back(std::string()); }
    vb::Variant& Cell(size_t category) { return cells_[starts_.back() + 1 + category]; }

    // Every row as wide as the last: the cells rows lack, for categories that came later, are "".
    std::vector<vb::Variant> Cells(size_t width) && {
        EndRow();
        if (cells_.size() == starts_.size() * width) return std::move(cells_);
        std::vector<vb::Variant> widened;
        widened.reserve(starts_.size() * width);
        for (size_t r = 0; r < starts_.size(); ++r) {
            const size_t end = RowEnd(r);
            std::move(cells_.begin() + static_cast<ptrdiff_t>(starts_[r]),
                      cells_.begin() + static_cast<ptrdiff_t>(end), std::back_inserter(widened));
            widened.resize(widened.size() + width - (end - starts_[r]), vb::Variant(std::string()));
        }
        return widened;
    }

private:
    size_t RowEnd(size_t r) const { return r + 1 < starts_.size() ? starts_[r + 1] : cells_.size(); }

    void EndRow() {
        if (starts_.size() < 2) return;
        const size_t row = starts_.back(), before = starts_[starts_.size() - 2];
        // The row before is as wide as this one was when it started; later categories are not Empty.
        for (size_t c = 1; c < row - before; ++c)
            if (cells_[row + c].IsEmpty()) cells_[row + c] = vb::Variant(cells_[before + c]);
    }

    std::vector<vb::Variant> cells_;
    std::vector<size_t> starts_;
};

}  // namespace

std::shared_ptr<DbRecordset> TransposeRecords(const std::shared_ptr<DbRecordset>& input,
                                              const std::function<void()>& betweenRows) {
    if (!input || input->EOF_()) return nullptr;
    const std::string& stampColumn = input->Columns().front();
    const bool hasValues = input->Columns().size() > 2;

    // One pass over the input. A category first seen later gets its column then: the current row
    // (the last) grows by a cell, and rows before it are widened with "" at the end.
    CategoryPositions positions;
    std::string converted;
    // Most tables hold about as many cells as the input has rows.
    WideRows rows(static_cast<size_t>(input->RecordCount()) * 5 / 4);
    bool started = false;
    StampTexts stamps;
    input->MoveFirst();
    for (const vb::Variant* row = input->CurrentRow(); row; row = input->NextRow()) {
        const std::string& category = CategoryText(row[1], converted);
        std::optional<size_t> found = positions.Find(category);
        if (stamps.Changed(row[0]) || !started) {
            rows.Start(vb::Variant::FromDate(vb::CDate(vb::Variant(stamps.Text()))),
                       positions.Names().size());
            started = true;
        }
        if (!found) {
            // A column needs a name, and one of its own.
            if (category.empty() || category == stampColumn)
                throw vb::Error(vb::err::InvalidProcedureCall, kTransposeSource,
                                kBadCategory + category + "'");
            found = positions.Names().size();
            positions.Add(category);
            rows.AddCategory();
        }
        // A narrow input fails here with the data layer's own error.
        const vb::Variant& value = hasValues ? row[2] : input->ValueAt(2);
        if (!value.IsNull()) rows.Cell(*found) = CellValue(value);
        if (betweenRows) betweenRows();
    }
    input->Close();

    std::vector<std::string> columns{stampColumn};
    columns.insert(columns.end(), positions.Names().begin(), positions.Names().end());
    const size_t width = columns.size();
    return DbRecordset::FromCells(std::move(columns), std::move(rows).Cells(width));
}

}  // namespace jxtool
