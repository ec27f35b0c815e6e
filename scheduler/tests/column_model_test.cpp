#include <gtest/gtest.h>

#include <vector>

#include "platform/ini/tests/TraceCapture.h"
#include "platform/vb/Error.h"
#include "scheduler/ColumnModels.h"
#include "testing/TempFolder.h"

namespace {

using sched::ColumnModels;
using sched::ReportClass;

std::vector<int32_t> Shown(const ReportClass& model) {
    std::vector<int32_t> out;
    for (int32_t i = 1; i <= model.SelectedCount(); ++i) out.push_back(model.SelectedIndex(i));
    return out;
}

TEST(ColumnModel, CatalogueAllShownInOrder) {
    ColumnModels models;
    EXPECT_EQ(models.ReportItemCount(), 23);
    for (ReportClass* model : {models.objReport.get(), models.objTaskGrid.get()}) {
        EXPECT_EQ(model->SelectedCount(), 0);
        model->setSelectedList();
        ASSERT_EQ(model->SelectedCount(), 23);
        for (int32_t n = 1; n <= 23; ++n) {
            EXPECT_EQ(model->getReportItems().Item(n).GridIndex, n);
            EXPECT_EQ(model->SelectedIndex(n), n);
        }
    }
    EXPECT_EQ(models.objReport->getReportItems().Item(1).ItemText, "Task Name");
    EXPECT_EQ(models.objReport->getReportItems().Item(12).ItemText, "Next Time");
    EXPECT_EQ(models.objReport->getReportItems().Item(23).ItemText, "Condition Value");
}

TEST(ColumnModel, SelectionCases) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> enabledAtOrder;  // item, OrderIndex; others off
        std::vector<int32_t> shown;
    };
    const std::vector<Case> cases = {
        {"shared order: lower item wins", {{3, 1}, {5, 1}}, {3}},
        {"all off", {}, {}},
        {"order decides display", {{2, 3}, {7, 1}, {9, 2}}, {7, 9, 2}},
        {"order outside 1..Count never shown", {{4, 0}, {6, 24}, {8, 23}}, {8}},
    };
    for (const Case& c : cases) {
        ColumnModels models;
        ReportClass& model = *models.objTaskGrid;
        for (sched::ReportItem& item : model.getReportItems()) item.Enabled = false;
        for (const auto& [item, order] : c.enabledAtOrder) {
            model.getReportItems().Item(item).Enabled = true;
            model.getReportItems().Item(item).OrderIndex = order;
        }
        model.setSelectedList();
        EXPECT_EQ(Shown(model), c.shown) << c.name;
        for (size_t k = 0; k < c.shown.size(); ++k) {
            EXPECT_EQ(model.getReportItems().Item(c.shown[k]).GridIndex, static_cast<int32_t>(k) + 1)
                << c.name;
        }
    }
}

TEST(ColumnModel, DisabledItemKeepsGridIndex) {
    ColumnModels models;
    ReportClass& model = *models.objReport;
    model.setSelectedList();
    model.getReportItems().Item(5).Enabled = false;
    model.setSelectedList();
    EXPECT_EQ(model.SelectedCount(), 22);
    EXPECT_EQ(model.getReportItems().Item(5).GridIndex, 5);
    EXPECT_EQ(model.getReportItems().Item(6).GridIndex, 5);
}

TEST(ColumnModel, InitGridsRestoresCatalogueAndTraces) {
    jxtest::TempFolder folder;
    schedtest::TraceCapture trace(folder.path());
    ColumnModels models;
    const auto oldTaskGrid = models.objTaskGrid;
    models.objTaskGrid->getReportItems().Item(1).Enabled = false;
    models.objTaskGrid->getReportItems().Item(1).OrderIndex = 9;
    models.objTaskGrid->getReportItems().Remove(23);
    models.InitGrids();
    EXPECT_NE(models.objTaskGrid, oldTaskGrid);
    models.objTaskGrid->setSelectedList();
    EXPECT_EQ(models.objTaskGrid->SelectedCount(), 23);
    EXPECT_EQ(models.objTaskGrid->SelectedIndex(1), 1);
    EXPECT_TRUE(trace.Contains("JXScheduler Class\tInitGrids\tStart "));
}

TEST(ColumnModel, ItemsByKeyAndErrors) {
    sched::ReportItems items;
    items.Add(1, "A", true, "first");
    items.Add(2, "B", false);
    EXPECT_EQ(items.Item("FIRST").ItemText, "A");
    EXPECT_EQ(items.Item(2).ItemText, "B");
    EXPECT_THROW(items.Add(3, "C", true, "First"), vb::Error);
    EXPECT_THROW(items.Item(3), vb::Error);
    EXPECT_THROW(items.Item("none"), vb::Error);
    items.Remove("first");
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(1).ItemText, "B");
    ReportClass model;
    EXPECT_THROW(model.SelectedIndex(1), vb::Error);
    model.setSelectedList();
    EXPECT_EQ(model.SelectedCount(), 0);
}

}  // namespace
