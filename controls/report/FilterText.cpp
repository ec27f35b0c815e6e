#include "controls/report/FilterText.h"

#include "controls/report/ReportText.h"
#include "engine/Field.h"
#include "engine/Fields.h"
#include "platform/vb/Format.h"

namespace jxreport {

namespace {
constexpr std::string_view kStampPattern = "yyyy-mm-dd hh:mm:ss";

std::string Stamp(const std::string& text) {
    return vb::Format(vb::Variant(text), kStampPattern);
}

std::string Connector(int16_t andOr) {
    if (andOr == 0 || andOr == 1) return "AND ";
    if (andOr == 2) return "OR ";
    return "";
}
}  // namespace

std::string ReportFilterText(jxselect::JXselect& select) {
    std::string text = "WHERE [Date] BETWEEN '" + Stamp(select.BegDateTime()) + "' AND '" +
                       Stamp(select.EndDateTime()) + "'";
    auto access = select.JXaccess();
    auto filter = access->Filter();
    for (int32_t i = 3; i <= filter->Count(); ++i) {
        const auto row = filter->Item(vb::Variant(i));
        text += kCrLf;
        text += Connector(row->AndOr());
        text += row->ParBeg() == "(" ? "( " : "  ";
        text += "[" + access->Fields()->Item(row->FieldNo())->Name() + "]";
        text += " " + row->Condition() + " ";
        text += "'" + row->Value() + "'";
        text += " " + row->ParEnd();
    }
    return text;
}

}  // namespace jxreport
