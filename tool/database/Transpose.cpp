#include "tool/database/Transpose.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"

namespace jxtool {
namespace {

constexpr const char* kStampPattern = "yyyy-mm-dd hh:mm:ss";

std::string StampText(const vb::Variant& value) {
    return vb::Format(vb::Variant::FromDate(vb::CDate(value)), kStampPattern);
}

// The stamp's text, formatted again only when the stamp differs from the row before: measurements
// come in runs of one stamp, and formatting is most of the work otherwise.
class StampTexts {
public:
    const std::string& Of(const vb::Variant& value) {
        if (!Same(value)) {
            last_ = value;
            text_ = StampText(value);
        }
        return text_;
    }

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

}  // namespace

std::shared_ptr<DbRecordset> TransposeRecords(const std::shared_ptr<DbRecordset>& input,
                                              const std::function<void()>& betweenRows) {
    if (!input || input->EOF_()) return nullptr;
    auto step = [&betweenRows] {
        if (betweenRows) betweenRows();
    };

    CategoryPositions positions;
    std::string converted;
    for (input->MoveFirst(); !input->EOF_(); input->MoveNext()) {
        positions.Add(CategoryText(input->ValueAt(1), converted));
        step();
    }
    const std::vector<std::string>& names = positions.Names();

    std::vector<std::string> columns{input->Columns().front()};
    columns.insert(columns.end(), names.begin(), names.end());
    std::vector<vb::Variant> working(names.size(), vb::Variant(std::string()));
    std::vector<std::vector<vb::Variant>> rows;

    input->MoveFirst();
    StampTexts stamps;
    std::string stamp = stamps.Of(input->ValueAt(0));
    auto startRow = [&] {
        std::vector<vb::Variant> row{vb::Variant::FromDate(vb::CDate(vb::Variant(stamp)))};
        row.insert(row.end(), working.begin(), working.end());
        rows.push_back(std::move(row));
    };
    startRow();
    for (; !input->EOF_(); input->MoveNext()) {
        const std::optional<size_t> found = positions.Find(CategoryText(input->ValueAt(1), converted));
        const std::string& rowStamp = stamps.Of(input->ValueAt(0));
        if (rowStamp != stamp) {
            stamp = rowStamp;
            startRow();
        }
        const vb::Variant& value = input->ValueAt(2);
        if (found && !value.IsNull()) {
            const size_t j = *found;
            working[j] = vb::IsNumeric(value) ? vb::Variant(vb::CDbl(value)) : vb::Variant(vb::CStr(value));
            rows.back()[j + 1] = working[j];
        }
        step();
    }
    input->Close();
    return std::make_shared<DbRecordset>(std::move(columns), std::move(rows));
}

}  // namespace jxtool
