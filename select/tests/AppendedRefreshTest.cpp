// A refresh after records were appended to the data file executes the view over them alone, and
// leaves every cell, row number and statistic as executing the whole view does; anything else
// changed in between (records deleted, the file rewritten) takes the whole execution.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/fs/File.h"
#include "repository/tests/SameStatistics.h"
#include "select/FieldDefaults.h"
#include "select/ViewState.h"
#include "select/tests/ExecutionFixture.h"

namespace jxselect {
namespace {

using testing::Row;

Row Reading(int n, bool deleted = false) {
    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d:00", (6 + n / 60) % 24, n % 60);
    const double value = 9.5 + (n * 37 % 23) / 10.0;
    return {"2024-03-01", time, n % 11 == 0 ? std::nullopt : std::optional<double>(value), n % 2 ? "A" : "B",
            deleted};
}

class AppendedRefreshTest : public testing::ExecutionFixture {
protected:
    void SetUp() override {
        ExecutionFixture::SetUp();
        std::vector<Row> rows;
        for (next_ = 0; next_ < 30; ++next_) rows.push_back(Reading(next_, next_ % 9 == 4));
        CreateApplication(rows);
        Open();
    }

    void Append(int count, bool lastDeleted = false) {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        for (int i = 0; i < count; ++i) Put(a, Reading(next_++, lastDeleted && i == count - 1), 0);
        a.CloseFile();
    }
    void DeleteInPlace(int32_t record) {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        a.GetRecord(vb::Variant(record));
        a.setDeleted(true);
        a.PutRecord(vb::Variant(record));
        a.CloseFile();
    }
    // Another program writes the file anew, with the same records, and renames it into place.
    void RewriteDataFile() {
        const std::string path = Base() + ".jxd";
        files::WriteAllBytes(path + ".new", files::ReadAllBytes(path));
        std::filesystem::rename(path + ".new", path);
    }
    static void Put(jxaccess::JXaccess& a, const Row& r, int32_t record) {
        a.InitRecord();
        a.setValue(vb::Variant(int16_t{1}), vb::Variant(r.date));
        a.setValue(vb::Variant(int16_t{2}), vb::Variant(r.time));
        a.setValue(vb::Variant(int16_t{3}), r.diameter ? vb::Variant(*r.diameter) : vb::Variant::Null());
        a.setValue(vb::Variant(int16_t{4}), vb::Variant(r.op));
        a.setDeleted(r.deleted);
        a.PutRecord(vb::Variant(record));
    }

    // The refresh the data-file watch makes: over the appended records when it can.
    bool RefreshAfterChange() {
        const bool appended = select->RefreshAppended(repository);
        if (!appended) Refresh();
        return appended;
    }

    static void ExpectSame(jxrep::JxRepository& shown, jxrep::JxRepository& whole, const std::string& what) {
        ASSERT_EQ(shown.RecordCount(), whole.RecordCount()) << what;
        ASSERT_EQ(shown.Fields()->Count(), whole.Fields()->Count()) << what;
        const int32_t columns = shown.Fields()->Count();
        for (int32_t r = 1; r <= shown.RecordCount(); ++r) {
            EXPECT_EQ(shown.RowData(r), whole.RowData(r)) << what << " row " << r;
            for (int32_t c = 1; c <= columns; ++c) {
                jxrep::DataValueType a, b;
                shown.GetValue(r, c, a);
                whole.GetValue(r, c, b);
                EXPECT_EQ(a.Value.storage().index(), b.Value.storage().index())
                    << what << " " << r << "," << c;
                EXPECT_EQ(vb::CStr(a.Value), vb::CStr(b.Value)) << what << " " << r << "," << c;
                EXPECT_EQ(a.Attribute, b.Attribute) << what << " " << r << "," << c;
            }
        }
        for (int16_t f = 1; f <= columns; ++f) {
            if (shown.Fields()->Item(vb::Variant(f))->FieldType() != jxrep::jxNumeric) continue;
            for (int16_t range : {1, 2}) {
                shown.CalcStatistics(f, range);
                whole.CalcStatistics(f, range);
                const auto a = shown.Fields()
                                   ->Item(vb::Variant(f))
                                   ->Selections()
                                   ->ItemRef(vb::Variant(range))
                                   .Statistics();
                const auto b = whole.Fields()
                                   ->Item(vb::Variant(f))
                                   ->Selections()
                                   ->ItemRef(vb::Variant(range))
                                   .Statistics();
                jxrep::testing::ExpectSameStatistics(
                    *a, *b, what + " field " + std::to_string(f) + " range " + std::to_string(range));
            }
        }
    }

    int next_ = 0;
};

struct ViewCase {
    const char* name;
    std::function<void(ViewState&)> set;
    // The view takes appended records in by themselves.
    bool appendsAlone;
};

// The template edited in place beside appended records, its size unchanged: the refresh shows it.
TEST_F(AppendedRefreshTest, ATemplateEditedInPlaceTakesTheWholeExecution) {
    Refresh();
    const int32_t rows = repository->RecordCount();
    Append(2);
    const std::string templatePath = Base() + ".jxt";
    const auto size = std::filesystem::file_size(templatePath);
    {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Base()));
        std::string title = a.Title();
        title.back() = title.back() == 'Q' ? 'R' : 'Q';
        a.setTitle(title);
        a.UpdateJXT();
        a.CloseFile();
    }
    ASSERT_EQ(std::filesystem::file_size(templatePath), size);
    jxaccess::JXaccess edited;
    edited.OpenFile(vb::Variant(Base()));
    EXPECT_FALSE(RefreshAfterChange());
    EXPECT_EQ(repository->Title(), edited.Title());
    EXPECT_EQ(repository->RecordCount(), rows + 2);
}

TEST_F(AppendedRefreshTest, StepByStepTheRowsAndStatisticsAreThoseOfTheWholeView) {
    const ViewCase cases[] = {
        {"every record", [](ViewState&) {}, true},
        {"filter", [](ViewState& s) { s.Where->Add(Logic_AND, "", 3, ">", "10", ""); }, true},
        {"history limit",
         [](ViewState& s) {
             s.FilterRangeType = -1;
             s.ToType = 14;
             s.BackwardUnits = 9;
             s.BackwardAmount = 12;
         },
         true},
        {"summary by hour", [](ViewState& s) { s.SumBy = 7; }, false},
        {"time between records",
         [this](ViewState& s) {
             s.ResultField->Clear();
             for (int16_t raw : {1, 2, 3}) {
                 const jxaccess::FieldPtr field = select->JXaccess()->Fields()->Item(raw);
                 const auto c = s.ResultField->Add(0, raw, raw == 3 ? 2 : 0, field->Name());
                 CopyFieldExcept(*field, *c->JXfield(), {"Name"});
             }
         },
         false},
    };
    struct Step {
        const char* name;
        std::function<void()> change;
        bool onlyAppended;
    };
    const Step steps[] = {
        {"three appended", [this] { Append(3); }, true},
        {"one more", [this] { Append(1); }, true},
        {"two and a deleted one appended", [this] { Append(3, true); }, true},
        {"an old record deleted and one appended",
         [this] {
             DeleteInPlace(2);
             Append(1);
         },
         false},
        {"two appended after the whole execution", [this] { Append(2); }, true},
        {"the file rewritten and one appended",
         [this] {
             RewriteDataFile();
             Append(1);
         },
         false},
        {"many appended", [this] { Append(40); }, true},
    };
    for (const ViewCase& view : cases) {
        TearDown();
        SetUp();
        view.set(CurrentView());
        Refresh();
        for (const Step& step : steps) {
            step.change();
            const std::string what = std::string(view.name) + ", " + step.name;
            EXPECT_EQ(RefreshAfterChange(), step.onlyAppended && view.appendsAlone) << what;
            // The whole view, executed into a repository of its own, is what the refresh must show;
            // the next step goes on from the repository refreshed step by step.
            const std::optional<ExecutionMark> chain = CurrentView().LastExecution;
            const auto whole = std::make_shared<jxrep::JxRepository>();
            select->Refresh(whole);
            ExpectSame(*repository, *whole, what);
            CurrentView().LastExecution = chain;
        }
    }
}

// Run for the viewer, the execution's own procedures (once the application is open again, before
// and after the reading) may change what any row gives: with one of them in the global or the
// application script, case ignored, the refresh executes the whole view. Procedures of the add
// program, the record entry or the script menu take no part in reading.
TEST_F(AppendedRefreshTest, OnlyTheExecutionsOwnProceduresTakeTheWholeExecution) {
    // The hook leaves a mark of the rows read in the repository being filled.
    const std::string marksRows = "  JXrep.Title = \"Read \" & JXrep.RecordCount\r\n";
    struct ScriptCase {
        const char* name;
        const char* file;  // in the temporary folder
        std::string text;
        bool appendsAlone;
    };
    const ScriptCase cases[] = {
        {"no script", "line1.jxx", "", true},
        {"procedures outside reading", "line1.jxx",
         "Function JXADD_BeforeUpdate()\r\n  JXADD_BeforeUpdate = \"\"\r\nEnd Function\r\n"
         "Sub MENU_Report()\r\n" +
             marksRows +
             "End Sub\r\n"
             "Function JX_AfterDisplay()\r\n  JX_AfterDisplay = \"\"\r\nEnd Function\r\n",
         true},
        {"after the reading", "line1.jxx", "Sub JX_AfterOpenView()\r\n" + marksRows + "End Sub\r\n", false},
        {"before the reading, in capitals", "line1.jxx",
         "Function JX_BEFOREOPENVIEW()\r\n" + marksRows + "End Function\r\n", false},
        {"after the open, in the global script", "system/JXscript.jxx",
         "Sub jx_afteropenfile()\r\nEnd Sub\r\n", false},
    };
    for (const ScriptCase& c : cases) {
        TearDown();
        SetUp();
        if (!c.text.empty()) temp.Write(c.file, c.text);
        select.reset();  // a released JXselect drops the shared view when it ends
        select = JXselect::Create();
        select->setFilename(Base());
        select->Initialize(true);
        Refresh();
        Append(2);
        EXPECT_EQ(RefreshAfterChange(), c.appendsAlone) << c.name;
        const std::optional<ExecutionMark> chain = CurrentView().LastExecution;
        const auto whole = std::make_shared<jxrep::JxRepository>();
        select->Refresh(whole);
        ExpectSame(*repository, *whole, c.name);
        EXPECT_EQ(repository->Title(), whole->Title()) << c.name;
        CurrentView().LastExecution = chain;
        std::filesystem::remove(temp / c.file);
    }
}

}  // namespace
}  // namespace jxselect
