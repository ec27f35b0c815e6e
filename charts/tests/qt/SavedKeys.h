#pragma once
// Saved bags are kept by containers: a control restored from a bag with every key it keeps saves
// each back in its place, with its subtype and value. The keys the control-chart family keeps
// alike, for the tables of its controls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "charts/host/ControlSite.h"
#include "charts/host/PropertyBag.h"
#include "charts/host/StdFont.h"
#include "platform/vb/Conversions.h"

namespace jxcharts::qt::testing {

using SavedKeys = std::vector<std::pair<std::string, vb::Variant>>;

// The font every table saves.
inline const StdFont kSavedFont{"Courier New", 10};

inline SavedKeys operator+(SavedKeys first, const SavedKeys& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// RightMarginWidth to DataFieldIndex, as both controls of the family keep them.
inline SavedKeys ChartFamilyFrameAndStyleKeys() {
    return {
        {"RightMarginWidth", vb::Variant(12.5f)},
        {"RightMarginType", vb::Variant(int32_t{1})},
        {"ShowNavigationControl", vb::Variant(false)},
        {"Caption", vb::Variant("Weight")},
        {"BackColor", vb::Variant(int32_t{0x123456})},
        {"ForeColor", vb::Variant(int32_t{0x654321})},
        {"Enabled", vb::Variant(false)},
        {"Font", FontVariant(kSavedFont)},
        {"BorderStyle", vb::Variant(int16_t{0})},
        {"ControlChartStyle", vb::Variant(int32_t{2})},
        {"RangeChartStyle", vb::Variant(int32_t{0})},
        {"TibsVisible", vb::Variant(false)},
        {"BandLabelType", vb::Variant(int32_t{2})},
        {"AnnotateField1", vb::Variant(int32_t{3})},
        {"AnnotateField2", vb::Variant(int32_t{4})},
        {"ShowTickMarks", vb::Variant(true)},
        {"DataHighlightStyle", vb::Variant(int32_t{3})},
        {"DataHighlightColor", vb::Variant(int32_t{0x00FF00})},
        {"LineWidth", vb::Variant(int16_t{3})},
        {"PointWidth", vb::Variant(int16_t{5})},
        {"HighlightWidth", vb::Variant(int16_t{7})},
        {"ShowAxisBar", vb::Variant(false)},
        {"TibsEnabled", vb::Variant(false)},
        {"ShowCalculatedLimits", vb::Variant(true)},
        {"CurrentRecord", vb::Variant(int32_t{6})},
        {"DataFieldIndex", vb::Variant(int32_t{2})},
    };
}

// ShowRangeChart to MultiLine.
inline SavedKeys ChartFamilyTailKeys() {
    return {
        {"ShowRangeChart", vb::Variant(true)},
        {"TickMarkColor", vb::Variant(int32_t{0x0000FF})},
        {"ShowBaseValue", vb::Variant(true)},
        {"MultiLine", vb::Variant(true)},
    };
}

// A control C loaded from a bag of saved on the container saves the same keys in the same order,
// each with its subtype and value.
template <class C>
void ExpectEveryKeySavedBack(ControlContainer& container, const SavedKeys& saved) {
    PropertyBag bag;
    for (const auto& [key, value] : saved) bag.WriteProperty(key, value);
    C restored;
    container.Attach(restored);
    restored.Load(bag);
    PropertyBag again;
    restored.Save(again);
    container.Detach(restored);
    std::vector<std::string> keys;
    for (const auto& entry : saved) keys.push_back(entry.first);
    ASSERT_EQ(again.Names(), keys);
    for (const auto& [key, value] : saved) {
        const vb::Variant written = again.ReadProperty(key);
        EXPECT_EQ(written.Type(), value.Type()) << key;
        if (key == "Font")
            EXPECT_EQ(FontOf(written), kSavedFont);
        else
            EXPECT_EQ(vb::CStr(written), vb::CStr(value)) << key;
    }
}

}  // namespace jxcharts::qt::testing
