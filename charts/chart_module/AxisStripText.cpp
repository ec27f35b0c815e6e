/*
 * Assembles the cursor box's text from left to right out of the repository's formatted data.
 * OrNoText stands in for blank data, so a caption is never followed by nothing, and FieldCounts
 * decides whether the axis and annotation parts appear.
 */
#include "charts/chart_module/AxisStripText.h"

#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

namespace {
constexpr std::string_view kNoText = "n/a";

bool FieldCounts(jxrep::JxRepository& repository, int32_t field) {
    return field >= 1 && field <= repository.Fields()->Count();
}
}  // namespace

std::string OrNoText(const std::string& text) {
    return vb::Trim(text).empty() ? std::string(kNoText) : text;
}

std::string AxisBoxText(jxrep::JxRepository& repository, int32_t record, int32_t field, bool showRange,
                        const std::vector<double>& RangeValues, int32_t decimals) {
    std::string text;
    if (record < 1 || record > repository.RecordCount()) return text;
    text = "Value: " + OrNoText(repository.GetFormattedData(record, field));
    if (showRange) {
        const double nullValue = repository.NullValue();
        // RangeValues may hold fewer entries than there are records; a record beyond its end gets
        // the null value and so reads n/a.
        const double range =
            static_cast<size_t>(record) <= RangeValues.size() ? RangeValues[record - 1] : nullValue;
        // Two decimals give the mask 0.00; zero or a negative count gives 0.
        const std::string mask = decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
        text +=
            ", Range: " + (range == nullValue ? std::string(kNoText) : vb::Format(vb::Variant(range), mask));
    }
    // A field index outside the fields drops the part altogether, while a valid field with blank
    // data keeps it as n/a.
    if (FieldCounts(repository, repository.AxisField()))
        text += ", Axis: " + OrNoText(repository.GetFormattedData(record, repository.AxisField()));
    if (FieldCounts(repository, repository.AnnotatedField1()))
        text += " " + OrNoText(repository.GetFormattedData(record, repository.AnnotatedField1()));
    return text;
}

}  // namespace jxcharts
