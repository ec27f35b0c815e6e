#include "controls/report/ReportInputs.h"

#include <algorithm>

#include "repository/StatisticsCalculation.h"

namespace jxreport {

bool IsNumericType(jxrep::jxFieldTypes type) {
    return type >= jxrep::jxNumeric && type <= jxrep::jxCalculated;
}

bool IsChartable(jxrep::jxDataField& field) {
    if (!IsNumericType(field.FieldType())) return false;
    const auto& l = *field.Limits();
    for (jxrep::JxLimitType type :
         {l.USLType(), l.UCLType(), l.UWLType(), l.TGTType(), l.LWLType(), l.LCLType(), l.LSLType()})
        if (type != jxrep::JXLT_BLANK) return true;
    return false;
}

jxrep::jxDataField& FieldAt(jxrep::JxRepository& rep, int32_t index) {
    return *rep.Fields()->Item(vb::Variant(index));
}

jxrep::jxStatistics& StatisticsOf(jxrep::JxRepository& rep, int32_t field, int32_t selection) {
    return *FieldAt(rep, field).Selections()->Item(vb::Variant(selection))->Statistics();
}

jxrep::jxStatistic& StatisticOf(jxrep::JxRepository& rep, int32_t field, int32_t selection, int32_t code) {
    return *StatisticsOf(rep, field, selection).Item(code);
}

jxrep::jxTibSelection& RangeOf(jxrep::JxRepository& rep, int32_t index) {
    return *rep.TibSelections()->Item(vb::Variant(index));
}

void RefreshStatistics(jxrep::JxRepository& rep, int32_t field, int32_t selection) {
    if (StatisticsOf(rep, field, selection).StatsInvalid())
        rep.CalcStatistics(static_cast<int16_t>(field), static_cast<int16_t>(selection));
}

void RefreshStatistics(jxrep::JxRepository& rep, const std::vector<int32_t>& fields,
                       std::initializer_list<int32_t> selections) {
    // A selection named twice is calculated once, as its second refresh would find it valid.
    std::vector<int32_t> distinct;
    for (int32_t selection : selections)
        if (std::find(distinct.begin(), distinct.end(), selection) == distinct.end())
            distinct.push_back(selection);
    std::vector<jxrep::StatisticsRun> stale;
    for (int32_t field : fields)
        for (int32_t selection : distinct)
            if (StatisticsOf(rep, field, selection).StatsInvalid())
                stale.push_back({static_cast<int16_t>(field), static_cast<int16_t>(selection)});
    // A run that fails stays stale: the report leaves its field out.
    jxrep::CalcStatisticsGoingOn(rep, stale);
}

void LeaveOutStale(jxrep::JxRepository& rep, std::vector<int32_t>& fields,
                   std::initializer_list<int32_t> selections) {
    std::erase_if(fields, [&](int32_t field) {
        return std::any_of(selections.begin(), selections.end(), [&](int32_t selection) {
            return StatisticsOf(rep, field, selection).StatsInvalid();
        });
    });
}

std::vector<ReportStatistic> ReportStatisticList(jxrep::JxRepository& rep, jxselect::JXselect& select) {
    std::vector<ReportStatistic> list;
    for (const auto& item : *select.ReportStatistics()) {
        if (!item->Selected) continue;
        auto prop = rep.StatProps()->Item(item->Reference);
        list.push_back({static_cast<int32_t>(prop->StatType()), prop->Abbreviation()});
    }
    return list;
}

std::string RowDateTime(const jxrep::JxRepository& rep, int32_t row) {
    return rep.GetFormattedData(row, 1) + " " + rep.GetFormattedData(row, 2);
}

std::string ApplicationTitle(jxselect::JXselect& select) {
    return select.JXaccess()->Title();
}

}  // namespace jxreport
