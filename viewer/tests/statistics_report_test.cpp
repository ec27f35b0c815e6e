/*
 * Checks the statistics report as text, then the command that asks for a file and writes the
 * report to it. The fixture stops the clock and defines three statistics of its own, so the whole
 * report can be compared literally. AddField supplies finished statistics, and the tests of the
 * command put the repository into the shared viewer state before they call it.
 */
#include <gtest/gtest.h>

#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "viewer/shell/StatisticsReport.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer {
namespace {

class StatisticsReportTest : public testing::SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        // The clock is global, so TearDown has to set it running again.
        vb::SetClockForTesting(vb::DateSerial(2024, 3, 7) + vb::TimeSerial(14, 5, 9));
        auto props = std::make_shared<jxrep::jxStatProps>();
        props->Add(jxrep::DST_NUMPOINTS, "Number of Points", "N", true, jxrep::ValueType_Numeric);
        // The one text statistic. It must not appear in the report, whose header is V_Name,N,Avg.
        // The headings come from the third argument.
        props->Add(jxrep::DST_RULE, "Rule", "Rule", true, jxrep::ValueType_Text);
        props->Add(jxrep::DST_AVERAGE, "Average", "Avg", true, jxrep::ValueType_Numeric);
        repository->setStatProps(props);
    }
    void TearDown() override {
        vb::ResetClockForTesting();
        SampleFixture::TearDown();
    }
    // A field whose range-1 statistics are valid: N as given, the average missing.
    void AddField(const std::string& name, int16_t variable, const std::string& n) {
        const jxrep::jxDataFieldPtr field = repository->Fields()->Add(name, jxrep::jxNumeric, 8, 2);
        // This number, not the field's position, gives the "v12" in front of the name.
        field->setVariableNo(variable);
        const jxrep::jxStatisticsPtr& statistics = field->Selections()->Item(1)->Statistics();
        // Marked valid so that the report takes the values below as they are and does not compute
        // them from a repository without records.
        statistics->setStatsInvalid(false);
        statistics->Item(jxrep::DST_NUMPOINTS)->setValue(vb::Variant(20.0));
        // The value stays 20 whatever text is given, so a cell reading "1,200" shows that the
        // report prints the formatted text.
        statistics->Item(jxrep::DST_NUMPOINTS)->setFormattedValue(vb::Variant(n));
    }

    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
};

TEST_F(StatisticsReportTest, OneLinePerFieldWithTheNumericStatisticsOfRangeOne) {
    AddField("Line_Speed", 12, "20");
    // The version 5, 0, 12 is run together as 5012, both in the file name and in the first line.
    EXPECT_EQ(DefaultStatisticsReportName({5, 0, 12}), "JXV5012.CSV");
    // The missing average leaves an empty cell after the last comma, so each row keeps its three
    // columns.
    EXPECT_EQ(StatisticsReportText(*repository, {5, 0, 12}, vb::Now()),
              "JX 5012,03/07/2024,14:05:09\r\n"
              "V_Name,N,Avg\r\n"
              "v12 - Line Speed,20,\r\n");
}

TEST_F(StatisticsReportTest, ACommaOrAQuoteInAFieldIsQuotedSoTheColumnsStay) {
    AddField("A,B", 1, "1,200");
    AddField("Say_\"hi\"", 2, "3");
    // A cell with a comma or a quote is put in quotes and its inner quotes are doubled, so "hi"
    // becomes ""hi"". The plain 3 stays bare, and a blank alone needs no quotes.
    EXPECT_EQ(StatisticsReportText(*repository, {5, 0, 12}, vb::Now()),
              "JX 5012,03/07/2024,14:05:09\r\n"
              "V_Name,N,Avg\r\n"
              "\"v1 - A,B\",\"1,200\",\r\n"
              "\"v2 - Say \"\"hi\"\"\",3,\r\n");
}

TEST_F(StatisticsReportTest, StatisticsMarkedInvalidAreComputedFirst) {
    const jxrep::jxDataFieldPtr field = repository->Fields()->Add("Width", jxrep::jxNumeric, 8, 2);
    // A new field starts out invalid. If it did not, the last check would prove nothing.
    ASSERT_TRUE(field->Selections()->Item(1)->Statistics()->StatsInvalid());
    StatisticsReportText(*repository, {5, 0, 12}, vb::Now());
    EXPECT_FALSE(field->Selections()->Item(1)->Statistics()->StatsInvalid());
}

TEST_F(StatisticsReportTest, TheCommandReplacesTheChosenFileAndSaysWhere) {
    AddField("Line_Speed", 12, "20");
    TheViewerState().repository = repository;
    const std::string path = (temp / "report.csv").string();
    temp.Write("report.csv", "old report\r\n");
    // Queued before the call, because the headless dialog takes its answer while the command runs.
    ui::headless::QueueAnswer(ui::Answer::Text(path));
    SaveStatisticsReport(TheViewerState(), 0);
    EXPECT_EQ(temp.Read("report.csv"),
              "JX 5012,03/07/2024,14:05:09\r\nV_Name,N,Avg\r\nv12 - Line Speed,20,\r\n");
    const std::vector<ui::Shown>& log = ui::headless::Log();
    // First the dialog, then the message. The suggested file name is logged as the dialog's
    // prompt.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "SaveFile");
    EXPECT_EQ(log[0].title, "Save Statistics Report As...");
    EXPECT_EQ(log[0].prompt, "JXV5012.CSV");
    EXPECT_EQ(log[0].folder, ProgramFolder());
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Statistics Report|Statistics report written to '" + path + "'"});
    EXPECT_EQ(log[1].style, ui::vbInformation);
}

TEST_F(StatisticsReportTest, CancellingTheDialogWritesNothing) {
    TheViewerState().repository = repository;
    // With no answer queued the dialog counts as cancelled.
    SaveStatisticsReport(TheViewerState(), 0);
    EXPECT_TRUE(Prompts().empty());
}

}  // namespace
}  // namespace viewer
