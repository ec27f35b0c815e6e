#include "tool/database/Transpose.h"

#include <algorithm>
#include <string>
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

}  // namespace

std::shared_ptr<DbRecordset> TransposeRecords(const std::shared_ptr<DbRecordset>& input,
                                              const std::function<void()>& betweenRows) {
    if (!input || input->EOF_()) return nullptr;
    auto step = [&betweenRows] {
        if (betweenRows) betweenRows();
    };

    std::vector<std::string> names;
    for (input->MoveFirst(); !input->EOF_(); input->MoveNext()) {
        const std::string category = vb::CStr(input->ValueAt(1));
        if (std::find(names.begin(), names.end(), category) == names.end()) names.push_back(category);
        step();
    }

    std::vector<std::string> columns{input->Columns().front()};
    columns.insert(columns.end(), names.begin(), names.end());
    std::vector<vb::Variant> working(names.size(), vb::Variant(std::string()));
    std::vector<std::vector<vb::Variant>> rows;

    input->MoveFirst();
    std::string stamp = StampText(input->ValueAt(0));
    auto startRow = [&] {
        std::vector<vb::Variant> row{vb::Variant::FromDate(vb::CDate(vb::Variant(stamp)))};
        row.insert(row.end(), working.begin(), working.end());
        rows.push_back(std::move(row));
    };
    startRow();
    for (; !input->EOF_(); input->MoveNext()) {
        const std::string category = vb::CStr(input->ValueAt(1));
        const auto found = std::find(names.begin(), names.end(), category);
        const std::string rowStamp = StampText(input->ValueAt(0));
        if (rowStamp != stamp) {
            stamp = rowStamp;
            startRow();
        }
        const vb::Variant& value = input->ValueAt(2);
        if (found != names.end() && !value.IsNull()) {
            const size_t j = static_cast<size_t>(found - names.begin());
            working[j] = vb::IsNumeric(value) ? vb::Variant(vb::CDbl(value)) : vb::Variant(vb::CStr(value));
            rows.back()[j + 1] = working[j];
        }
        step();
    }
    input->Close();
    return std::make_shared<DbRecordset>(std::move(columns), std::move(rows));
}

}  // namespace jxtool
