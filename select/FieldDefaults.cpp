#include "select/FieldDefaults.h"

#include <algorithm>
#include <string>

#include "select/ColumnFormats.h"
#include "select/ViewState.h"

namespace jxselect {

std::string_view StatisticName(int sumBy, int statistic) {
    if (statistic < 0) return {};
    if (sumBy == 0)
        return statistic < static_cast<int>(kPlainStatistics.size()) ? kPlainStatistics[statistic] : "";
    return statistic < static_cast<int>(kSummaryStatistics.size()) ? kSummaryStatistics[statistic] : "";
}

void SetFieldDefaults(jxaccess::Field& field) {
    field.setXRef("");
    field.setSample(0);
    field.setReportType("V");
    field.setUpperCase("N");
    field.setRequired("N");
    field.setInputFile("");
    field.setOutputFile("");
    field.setLimitMethod(0);
    field.setTargetMethod(0);
    field.setMaximum(0);
    for (auto [flag, value] : {std::pair{&jxaccess::Field::setUSLflag, &jxaccess::Field::setUSL},
                               {&jxaccess::Field::setUCLflag, &jxaccess::Field::setUCL},
                               {&jxaccess::Field::setUWLflag, &jxaccess::Field::setUWL},
                               {&jxaccess::Field::setTGTflag, &jxaccess::Field::setTGT},
                               {&jxaccess::Field::setLWLflag, &jxaccess::Field::setLWL},
                               {&jxaccess::Field::setLCLflag, &jxaccess::Field::setLCL},
                               {&jxaccess::Field::setLSLflag, &jxaccess::Field::setLSL}}) {
        (field.*flag)("C");
        (field.*value)(0);
    }
    field.setMinimum(0);
    field.setAvgCount(0);
    field.setPopup("");
    field.setLookup(0);
    field.setCompData(0);
    field.setKeyID(0);
    field.setRange(0);
    field.setRelation(jxaccess::kDefaultRelation);
    field.setHelpFile("");
    field.setPos(0);
    field.setVariableNo(0);
    const int rules = CurrentView().Access ? std::min(CurrentView().Access->Rules()->Count(), 26) : 0;
    std::string letters;
    for (int i = 0; i < rules; ++i) letters += static_cast<char>('A' + i);
    field.setRules(letters);
    double minimum = 0, maximum = 0;
    SetFieldRange(field.Length(), field.Decimals(), minimum, maximum);
    field.setMinimum(minimum);
    field.setMaximum(maximum);
}

void SetSummaryFieldSize(int sumBy, int statistic, int16_t& length, int16_t& decimals) {
    auto set = [&](int l, int d) {
        length = static_cast<int16_t>(l);
        decimals = static_cast<int16_t>(d);
    };
    if (sumBy == 0) {
        switch (statistic) {
            case 0: return;
            case 1:
            case 2: return set(8, 0);
            case 3: return set(9, 2);
            case 4:
            case 5: return set(9, 4);
            default: return set(0, 0);
        }
    }
    switch (statistic) {
        case 0:
        case 1:
        case 6:
        case 12:
        case 21: return;
        case 2:
        case 22: return set(8, 0);
        case 3:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: return decimals > 0 ? set(length + 1, decimals + 1) : set(length + 2, 1);
        case 4: return set(length + 5, decimals);
        case 5: return set(length + 2, decimals + 1);
        case 13:
        case 15: return set(7, 3);
        case 14:
        case 16: return set(7, 0);
        case 17:
        case 19: return set(7, 2);
        case 18: return set(7, 1);
        case 20: return set(8, 3);
        case 23: return set(9, 2);
        case 24:
        case 25: return set(9, 4);
        default: return set(0, 0);
    }
}

void CopyFieldExcept(const jxaccess::Field& from, jxaccess::Field& to,
                     std::initializer_list<std::string_view> except) {
    for (const auto& p : jxaccess::Field::Properties()) {
        if (std::find(except.begin(), except.end(), p.name) != except.end()) continue;
        if (p.let) p.let(to, p.get(from));
    }
}

}  // namespace jxselect
