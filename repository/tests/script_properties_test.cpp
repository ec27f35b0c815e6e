// Every property a class lists reaches its own field through its script name.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

// A value of the property's type that differs from every other sample.
vb::Variant Sample(const vb::Variant& current, int n) {
    if (current.IsString()) return vb::Variant("text " + std::to_string(n));
    if (current.holds<bool>()) return vb::Variant(!current.get<bool>());
    if (current.holds<double>()) return vb::Variant(n + 0.25);
    // Adding 2 to the table index keeps the numeric samples away from 0 and 1: index 0 gives 2,
    // index 5 gives 7.
    if (current.holds<int16_t>()) return vb::Variant(static_cast<int16_t>(n + 2));
    return vb::Variant(static_cast<int32_t>(n + 2));
}

// `derived`: properties that writing another one recomputes.
template <class T>
void ExpectPropertiesAreIndependent(T& object, const std::set<std::string_view>& derived = {}) {
    const auto& table = T::Properties();
    std::vector<vb::Variant> written(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        // A null `let` marks a property that scripts can only read. It gets no sample, and its
        // slot in `written` stays unused.
        if (!table[i].let) continue;
        written[i] = Sample(table[i].get(object), static_cast<int>(i));
        table[i].let(object, written[i]);
    }
    // Reading back waits until the whole table has been written. A setter that stores into another
    // property's field would overwrite that sample, or be overwritten by it, and checking inside
    // the first loop would miss the later writes.
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].let || derived.count(table[i].name)) continue;
        EXPECT_EQ(vb::CStr(table[i].get(object)), vb::CStr(written[i]))
            << object.TypeName() << "." << table[i].name;
        // Comparing addresses, not names, also catches two entries that share a name, since a
        // lookup can return just one of them.
        EXPECT_EQ(FindScriptProperty(table, table[i].name), &table[i]);
    }
}

TEST(ScriptPropertiesTest, EachClassTableReachesItsOwnFields) {
    jxChartLimits limits;
    ExpectPropertiesAreIndependent(limits);
    jxChartColors colours;
    ExpectPropertiesAreIndependent(colours);
    jxRule rule;
    ExpectPropertiesAreIndependent(rule);
    jxDataFields fields;
    auto field = fields.Add("X", jxNumeric, 5);
    // These three are still written by the first loop; they are only left out of the comparison,
    // because a later write to another property may replace their value.
    ExpectPropertiesAreIndependent(*field, {"NumberFormat", "MaximumValue", "MinimumValue"});
    jxStatProp prop;
    ExpectPropertiesAreIndependent(prop);
    jxLimitProp caption;
    ExpectPropertiesAreIndependent(caption);
    jxSelection selection;
    ExpectPropertiesAreIndependent(selection);
    jxTibSelection range;
    ExpectPropertiesAreIndependent(range);
}

TEST(ScriptPropertiesTest, TablesNameEveryMemberOnce) {
    EXPECT_EQ(jxChartLimits::Properties().size(), 14u);
    EXPECT_EQ(jxChartColors::Properties().size(), 17u);
    EXPECT_EQ(jxRule::Properties().size(), 11u);
    EXPECT_EQ(jxStatProp::Properties().size(), 8u);
    EXPECT_EQ(jxStatistic::Properties().size(), 6u);
    EXPECT_EQ(jxTibSelection::Properties().size(), 4u);
    EXPECT_EQ(FindScriptProperty(jxDataField::Properties(), "calculationtype")->let, nullptr);
    EXPECT_EQ(FindScriptProperty(jxStatProp::Properties(), "Index")->let, nullptr);
}

}  // namespace
}  // namespace jxrep::testing
