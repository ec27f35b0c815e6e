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
constexpr const char* kSource = "JXtool.Database";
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

// Every row as wide as the last: the cells rows lack are "".
std::vector<vb::Variant> WidenedRows(std::vector<vb::Variant> cells, const std::vector<size_t>& rowStarts,
                                     size_t width) {
    if (cells.size() == rowStarts.size() * width) return cells;
    std::vector<vb::Variant> widened;
    widened.reserve(rowStarts.size() * width);
    for (size_t r = 0; r < rowStarts.size(); ++r) {
        const size_t end = r + 1 < rowStarts.size() ? rowStarts[r + 1] : cells.size();
        std::move(cells.begin() + static_cast<ptrdiff_t>(rowStarts[r]),
                  cells.begin() + static_cast<ptrdiff_t>(end), std::back_inserter(widened));
        widened.resize(widened.size() + width - (end - rowStarts[r]), vb::Variant(std::string()));
    }
    return widened;
}

}  // namespace

std::shared_ptr<DbRecordset> TransposeRecords(const std::shared_ptr<DbRecordset>& input,
                                              const std::function<void()>& betweenRows) {
    if (!input || input->EOF_()) return nullptr;
    const std::string& stampColumn = input->Columns().front();

    // One pass over the input, the rows one after the other in `cells`. A category first seen later
    // gets its column then: the current row (the last) grows by a cell, and rows before it are
    // widened with "" at the end.
    CategoryPositions positions;
    std::string converted;
    std::vector<vb::Variant> working;
    std::vector<vb::Variant> cells;
    std::vector<size_t> rowStarts;
    // Most tables hold about as many cells as the input has rows.
    cells.reserve(static_cast<size_t>(input->RecordCount()) * 5 / 4);
    StampTexts stamps;
    input->MoveFirst();
    for (; !input->EOF_(); input->MoveNext()) {
        const std::string& category = CategoryText(input->ValueAt(1), converted);
        std::optional<size_t> found = positions.Find(category);
        if (stamps.Changed(input->ValueAt(0)) || rowStarts.empty()) {
            rowStarts.push_back(cells.size());
            cells.push_back(vb::Variant::FromDate(vb::CDate(vb::Variant(stamps.Text()))));
            cells.insert(cells.end(), working.begin(), working.end());
        }
        if (!found) {
            // A column needs a name, and one of its own.
            if (category.empty() || category == stampColumn)
                throw vb::Error(vb::err::InvalidProcedureCall, kSource, kBadCategory + category + "'");
            positions.Add(category);
            found = working.size();
            working.emplace_back(std::string());
            cells.emplace_back(std::string());
        }
        const vb::Variant& value = input->ValueAt(2);
        if (!value.IsNull()) {
            const size_t j = *found;
            working[j] = vb::IsNumeric(value) ? vb::Variant(vb::CDbl(value)) : vb::Variant(vb::CStr(value));
            cells[rowStarts.back() + 1 + j] = working[j];
        }
        if (betweenRows) betweenRows();
    }
    input->Close();

    std::vector<std::string> columns{stampColumn};
    columns.insert(columns.end(), positions.Names().begin(), positions.Names().end());
    const size_t width = columns.size();
    return DbRecordset::FromCells(std::move(columns), WidenedRows(std::move(cells), rowStarts, width));
}

}  // namespace jxtool
