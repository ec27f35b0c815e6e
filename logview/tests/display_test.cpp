// Display over a small application: its rows, messages and what it leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "logview/JXLogInfoClass.h"
#include "logview/LogViewWindows.h"
#include "platform/script/ScriptHost.h"
#include "select/tests/ExecutionFixture.h"
#include "testing/ForkedProcess.h"

namespace jxlogview {
namespace {

using jxselect::testing::Row;

// A transaction line of the fixture's six fields.
std::string DisplayLine(const std::string& time, const std::string& diameter, const std::string& op,
                        const std::string& trTime, const std::string& letter) {
    return "\"2004-05-06\",\"" + time + "\"," + diameter + ",\"" + op +
           "\",\"\",,\"Line 1\",\"2004-05-07\",\"" + trTime + "\",\"" + letter + "\"\r\n";
}

class DisplayTest : public jxselect::testing::ExecutionFixture {
protected:
    void SetUp() override {
        ExecutionFixture::SetUp();
        SetLogViewWindows({});
    }
    void TearDown() override {
        SetLogViewWindows({});
        ExecutionFixture::TearDown();
    }
    // Three records, the second deleted (so the view leaves it out), with logging to line1.log.
    void Build(const std::string& logFile = "line1.log", int16_t autoNumber = 0) {
        CreateApplication({{"2004-05-06", "07:08:09", 1.5, "Ann"},
                           {"2004-05-06", "07:08:10", 2.5, "Bob", true},
                           {"2004-05-06", "07:08:11", 3.5, "Cy"}});
        {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(Base()));
            a.setLogFile(logFile);
            a.setAutoNumber(autoNumber);
            a.UpdateJXT();
            a.CloseFile();
        }
        Open();
        Refresh();
    }
    const AuditGrid& Grid() const { return *info.LastGrid(); }
    std::string Cell(int row, int column) const { return Grid().Rows()[row].cells[column].text; }
    uint32_t Back(int row, int column) const { return Grid().Rows()[row].cells[column].back; }

    JXLogInfoClass info;
};

TEST_F(DisplayTest, RecordRowsAndHistory) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A") +
                                DisplayLine("07:08:10", "2.5", "Bob", "09:00:01", "A") +
                                DisplayLine("07:08:09", "1.2", "Ann", "09:00:02", "E") +
                                DisplayLine("07:08:09", "1.5", "Ann", "09:00:03", "E"));
    info.setStartIndex(1);
    info.setEndIndex(repository->TibSelections()->Item(vb::Variant(2))->EndIndex());
    info.Display(repository, select);
    ASSERT_TRUE(info.LastGrid());
    // Header, record 1 with two older rows, the deleted record 2 inside the span, record 3 without
    // history.
    ASSERT_EQ(Grid().Rows().size(), 6u);
    EXPECT_EQ(Cell(1, 0), "E");
    EXPECT_EQ(Cell(1, 3), "1.5");
    EXPECT_EQ(Cell(1, 8), "09:00:03");
    EXPECT_EQ(Grid().Rows()[1].level, 1);
    EXPECT_TRUE(Grid().Rows()[1].collapsed);
    EXPECT_EQ(Back(1, 3), kChangedValueBack);
    EXPECT_EQ(Back(1, 4), kWhite);
    EXPECT_EQ(Cell(2, 3), "1.2");
    EXPECT_EQ(Back(2, 3), kChangedValueBack);
    EXPECT_EQ(Back(2, 4), kOlderTransactionBack);
    EXPECT_EQ(Cell(3, 3), "1.0");
    EXPECT_EQ(Back(3, 3), kOlderTransactionBack);
    EXPECT_EQ(Grid().Rows()[3].level, 2);
    EXPECT_EQ(Cell(4, 0), "A");
    EXPECT_EQ(Cell(4, 4), "Bob");
    EXPECT_EQ(Back(4, 0), kWhite);
    EXPECT_EQ(Back(4, 3), kDeletedBack);
    EXPECT_EQ(Cell(5, 0), " ");
    EXPECT_EQ(Cell(5, 4), "Cy");
    EXPECT_EQ(Grid().Rows()[5].level, 0);
    EXPECT_EQ(Back(5, 3), kWhite);
    EXPECT_EQ(info.Records()->Count(), 0);  // the last record's matches
}

TEST_F(DisplayTest, MessagesWhenThereIsNoTransactionFile) {
    struct Case {
        const char* logFile;
        const char* prompt;
    } cases[] = {
        {"",
         "The template you are trying to audit does not have logging turned on. Please use this function for "
         "templates with existing logfiles"},
        {"missing.log",
         "The template you are trying to audit does not have logging turned on or the file is missing. "
         "Please use "
         "this function for templates with existing log files"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Build(c.logFile);
        JXLogInfoClass fresh;
        fresh.Display(repository, select);
        ASSERT_FALSE(ui::headless::Log().empty()) << c.logFile;
        EXPECT_EQ(ui::headless::Log().back().prompt, c.prompt);
        EXPECT_EQ(ui::headless::Log().back().title, "JXLogView");
        EXPECT_EQ(ui::headless::Log().back().style, ui::vbOKOnly);
        EXPECT_FALSE(fresh.LastGrid());
    }
}

// Mend: the caller's engine is back on the record it held.
TEST_F(DisplayTest, EngineBackOnItsRecord) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    select->JXaccess()->GetRecord(vb::Variant(1));
    info.setStartIndex(1);
    info.Display(repository, select);
    EXPECT_EQ(select->JXaccess()->RecordNo(), 1);
    EXPECT_GT(info.EndIndex(), 0);
}

TEST_F(DisplayTest, FirstAboveLastGivesTheHeaderOnly) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    info.setStartIndex(2);
    info.setEndIndex(1);
    info.Display(repository, select);
    EXPECT_EQ(Grid().Rows().size(), 1u);
    EXPECT_EQ(Cell(0, 7), "Transaction\r\n Dateyyyy-mm-dd\r\nv7");
}

// Mend: an empty repository names record 0, which adds no row.
TEST_F(DisplayTest, EmptyRepositoryGivesTheHeaderOnly) {
    CreateApplication({});
    {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        a.setLogFile("line1.log");
        a.UpdateJXT();
        a.CloseFile();
    }
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    Open();
    Refresh();
    info.Display(repository, select);
    ASSERT_TRUE(info.LastGrid());
    EXPECT_EQ(Grid().Rows().size(), 1u);
}

TEST_F(DisplayTest, ScriptReadsTheLastRecordsValues) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:11", "3.0", "Cy", "09:00:00", "A"));
    RegisterJXLogViewClasses();
    script::ScriptHost host;
    host.AddObject("Rep", repository);
    host.AddObject("Sel", select);
    host.AddCode(
        "Function Run()\n"
        " Dim info\n"
        " Set info = CreateObject(\"JXLogView.JXLogInfoClass\")\n"
        " info.Display Rep, Sel\n"
        " Run = info.Records(1).ValueItems(3).Value & \";\" & info.Records.Count & \";\" & info.FormCaption\n"
        "End Function\n");
    EXPECT_EQ(vb::CStr(host.Run("Run")), "3.0;1;JX LogView");
}

TEST_F(DisplayTest, AutoNumberIsTheKey) {
    Build("line1.log", 4);
    temp.Write("line1.log", DisplayLine("01:00:00", "1.0", "Ann", "09:00:00", "A") +
                                DisplayLine("07:08:11", "3.0", "Bob", "09:00:01", "A"));
    info.setStartIndex(1);
    info.Display(repository, select);
    EXPECT_EQ(AutoNumberColumn(), 4);
    EXPECT_EQ(Cell(1, 2), "01:00:00");
    EXPECT_EQ(Cell(1, 0), "A");
    EXPECT_EQ(Cell(2, 4), "Bob");  // the deleted record's own line
    EXPECT_EQ(Cell(3, 0), " ");    // Cy has no line under its key
}

TEST_F(DisplayTest, TwoRecordsWithOneStampShareTheirLines) {
    CreateApplication({{"2004-05-06", "07:08:09", 1.5, "Ann"}, {"2004-05-06", "07:08:09", 2.5, "Bob"}});
    {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        a.setLogFile("line1.log");
        a.UpdateJXT();
        a.CloseFile();
    }
    temp.Write("line1.log", DisplayLine("07:08:09", "1.5", "Ann", "09:00:00", "A") +
                                DisplayLine("07:08:09", "2.5", "Bob", "09:00:01", "A"));
    Open();
    Refresh();
    info.Display(repository, select);
    ASSERT_EQ(Grid().Rows().size(), 5u);
    EXPECT_EQ(Cell(1, 4), "Bob");
    EXPECT_EQ(Cell(3, 4), "Bob");
    EXPECT_EQ(Grid().Rows()[4].level, 2);
}

TEST_F(DisplayTest, StartIndexWithEndIndexFromRangeTwo) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    info.setStartIndex(2);
    info.Display(repository, select);
    EXPECT_EQ(info.StartIndex(), 2);
    EXPECT_EQ(info.EndIndex(), repository->TibSelections()->Item(vb::Variant(2))->EndIndex());
    ASSERT_EQ(Grid().Rows().size(), 2u);  // repository row 2 is record 3
    EXPECT_EQ(Cell(1, 4), "Cy");
}

TEST_F(DisplayTest, TheProgressRunsFromTheFirstRecordNumberToTheLast) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    info.setStartIndex(2);
    progress = {};
    info.Display(repository, select);
    EXPECT_EQ(progress.minima, std::vector<int32_t>{3});
    EXPECT_EQ(progress.maxima, std::vector<int32_t>{3});
    EXPECT_EQ(progress.values, std::vector<int32_t>{3});
}

TEST_F(DisplayTest, PlacementOnlyUntilTheWindowCloses) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    std::vector<AuditWindowContent> shown;
    SetLogViewWindows(
        {[&](const AuditWindowContent& c) { shown.push_back(c); }, [] { return std::pair(10000, 8000); }});
    JXLogInfoClass placed;
    EXPECT_EQ(placed.Width(), 7000);
    EXPECT_EQ(placed.Height(), 5600);
    EXPECT_EQ(placed.Left(), 1500);
    EXPECT_EQ(placed.Top(), 1200);
    placed.Display(repository, select);
    placed.Display(repository, select);
    placed.setLeft(30);
    placed.Display(repository, select);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].placed);
    EXPECT_EQ(shown[0].placement.width, 7000);
    EXPECT_FALSE(shown[1].placed);
    EXPECT_TRUE(shown[2].placed);
    EXPECT_EQ(shown[2].placement.left, 30);
}

TEST_F(DisplayTest, WindowGetsCaptionAndSelection) {
    Build();
    temp.Write("line1.log", DisplayLine("07:08:09", "1.0", "Ann", "09:00:00", "A"));
    AuditWindowContent shown;
    SetLogViewWindows({[&](const AuditWindowContent& c) { shown = c; }, {}});
    repository->setCurrentRecord(1);
    repository->setCurrentField(3);
    info.setFormCaption("Audit");
    info.setStartIndex(1);
    info.setEndIndex(1);
    info.Display(repository, select);
    EXPECT_EQ(shown.caption, "Audit");
    EXPECT_EQ(shown.selectedRow, 1);
    EXPECT_EQ(shown.selectedColumn, 3);

    // The current record without history selects the header cell.
    repository->setCurrentRecord(2);
    info.setEndIndex(2);
    info.Display(repository, select);
    EXPECT_EQ(shown.selectedRow, 0);
    EXPECT_EQ(shown.selectedColumn, 3);
}

// Another program (a forked copy of this one, as sync's commit step) writes the data file after the
// view ran: the rows show the records the view's rows showed, wherever an earlier-stamped insert
// moved them, and a row whose record can no longer be found shows nothing and says so.
TEST_F(DisplayTest, TheRowsShowTheRecordsTheViewShowedAfterAnotherProgramsWrite) {
    using Write = std::function<void(jxaccess::JXaccess&)>;
    const auto set = [](jxaccess::JXaccess& a, int16_t variable, const vb::Variant& value) {
        a.setValue(vb::Variant(variable), value);
    };
    const Write insertEarlier = [&](jxaccess::JXaccess& a) {
        a.InitRecord();
        set(a, 1, vb::Variant(std::string("2004-05-06")));
        set(a, 2, vb::Variant(std::string("07:08:08")));
        set(a, 3, vb::Variant(9.5));
        set(a, 4, vb::Variant(std::string("Zed")));
        a.InsertRecord();
    };
    const Write restampCy = [&](jxaccess::JXaccess& a) {
        a.GetRecord(vb::Variant(3));
        set(a, 2, vb::Variant(std::string("07:08:30")));
        a.PutRecord(vb::Variant(3));
    };
    const struct Case {
        const char* name;
        Write other;
        int32_t row;
        const char* shown;  // the operator of the one record row; null: refused
    } cases[] = {
        {"an insert before the first row", insertEarlier, 1, "Ann"},
        {"an insert before the second row", insertEarlier, 2, "Cy"},
        {"the second row's record stamped anew", restampCy, 2, nullptr},
        {"the first row beside the second's new stamp", restampCy, 1, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build();
        temp.Write("line1.log", DisplayLine("07:00:00", "1.0", "Nobody", "09:00:00", "A"));
        const std::string base = Base();
        jxtest::Forked other([&](const std::function<void()>&) {
            jxaccess::JXaccess a;
            a.setOpenMode(jxaccess::FileUpdate);
            a.OpenFile(vb::Variant(base));
            c.other(a);
            a.CloseFile();
            return 0;
        });
        ASSERT_EQ(other.Wait(), 0);
        ui::headless::Clear();
        JXLogInfoClass fresh;
        fresh.setStartIndex(c.row);
        fresh.setEndIndex(c.row);
        fresh.Display(repository, select);
        if (!c.shown) {
            EXPECT_FALSE(fresh.LastGrid());
            ASSERT_FALSE(ui::headless::Log().empty());
            EXPECT_NE(ui::headless::Log().back().prompt.find("Refresh the records and try again."),
                      std::string::npos)
                << ui::headless::Log().back().prompt;
            continue;
        }
        ASSERT_TRUE(fresh.LastGrid());
        ASSERT_EQ(fresh.LastGrid()->Rows().size(), 2u);
        EXPECT_EQ(fresh.LastGrid()->Rows()[1].cells[4].text, c.shown);
    }
}

}  // namespace
}  // namespace jxlogview
