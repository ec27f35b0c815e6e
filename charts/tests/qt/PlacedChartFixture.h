#pragma once
// A chart control of type C under test, placed on a container named "Chart1" when the test says,
// at run time or in the design view.
#include <gtest/gtest.h>

#include "../ChartTestSupport.h"
#include "QtTestSupport.h"
#include "charts/host/ControlSite.h"

namespace jxcharts::qt::testing {

template <class C>
class PlacedChartTest : public jxcharts::testing::ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        container_.SetDisplayName("Chart1");
    }
    void TearDown() override {
        if (placed_) container_.Detach(chart_);
        ChartTest::TearDown();
    }
    // Sites the chart and starts it as a new control.
    void Place(bool userMode = true) {
        container_.SetUserMode(userMode);
        container_.Attach(chart_);
        placed_ = true;
        chart_.InitNew();
    }

    struct AppFirst {
        AppFirst() { App(); }
    } app_;
    ControlContainer container_;
    C chart_;

private:
    bool placed_ = false;
};

}  // namespace jxcharts::qt::testing
