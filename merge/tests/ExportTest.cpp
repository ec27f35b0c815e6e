/*
 * Checks the export of a view into an application of its own, along with the helpers that
 * translate type and limit codes and list a database's tables. Most export tests go through
 * Export, which runs a new ExportClass on the application named by source and writes to one fixed
 * target, so a second call within a test meets the result of the first. Results are read back with
 * Records or JXaccess, and error messages are taken from the headless dialog log.
 */
#include <sqlite3.h>

#include "merge/ExportClass.h"
#include "merge/tests/MergeFixture.h"
#include "repository/jxRules.h"

namespace jxmerge::testing {
namespace {

class ExportTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        source = CreateApplication("line1", "Line One", {{"Temp", "N", 6, 2}, {"Double", "C", 6, 2, "V3*2"}},
                                   {{"2005-01-02", "08:00:00", {5.0}}, {"2005-01-02", "09:00:00", {6.0}}});
        CreateView(source, "ALL", {1, 2, 3, 4});
    }
    bool Export(int action = 0, const std::string& view = "ALL") {
        ExportClass exporter;
        exporter.Template = source;
        exporter.View = view;
        exporter.Database = Path("out.JXT");
        exporter.Action = action;
        const bool done = exporter.Execute();
        // The count is read before ClearView, while the exporter still holds the finished run.
        // Starting the member at -1 lets a test tell a reported 0 from a value that was not set.
        exported = vb::CLng(exporter.RecordsExported());
        exporter.ClearView();
        return done;
    }
    std::string source;
    int32_t exported = -1;
};

TEST_F(ExportTest, DefaultsAreStoredAsGiven) {
    ExportClass e;
    EXPECT_FALSE(e.RunDirect);
    EXPECT_EQ(e.DBtype, 4);
    EXPECT_EQ(e.DBversion, 0);
    EXPECT_EQ(e.Action, 0);
    EXPECT_EQ(vb::CLng(e.RecordsExported()), 0);
    // The joined text can only be empty if each of the four strings is.
    EXPECT_EQ(e.Template + e.View + e.Database + e.Table, "");
}

TEST_F(ExportTest, TheViewBecomesAnApplicationWithRecalculatedRecords) {
    ASSERT_TRUE(Export());
    EXPECT_EQ(exported, 0);
    // Variable 4 is calculated from V3*2, so the stored 5.00 and 6.00 must come out with 10.00 and
    // 12.00.
    EXPECT_EQ(Records(Path("out.jxt")),
              (std::vector<std::string>{"05-01-02|08:00:00|5.00|10.00", "05-01-02|09:00:00|6.00|12.00"}));
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Path("out")));
    EXPECT_EQ(a.Title(), "Line One");
    EXPECT_EQ(a.LockVar(), 2);
    EXPECT_EQ(a.AttrIntervalTime(), "00:00");
    ASSERT_EQ(a.Fields()->Count(), 4);
    EXPECT_EQ(a.Fields()->Item(4)->FieldType(), "C");
    EXPECT_EQ(a.Fields()->Item(4)->VariableNo(), 4);
    EXPECT_EQ(a.Fields()->Item(3)->Name(), "Temp");
}

// The target already ends at 09:00 when the second run appends its 08:00 record. Stamps may not
// run backwards, so that record is stored at 09:00 and keeps its value of 5.00.
TEST_F(ExportTest, ActionOneAppendsAndEarlierStampsTakeTheLastOne) {
    ASSERT_TRUE(Export());
    ASSERT_TRUE(Export(1));
    EXPECT_EQ(Records(Path("out.jxt")),
              (std::vector<std::string>{"05-01-02|08:00:00|5.00|10.00", "05-01-02|09:00:00|6.00|12.00",
                                        "05-01-02|09:00:00|5.00|10.00", "05-01-02|09:00:00|6.00|12.00"}));
    // Any other action builds the target anew.
    ASSERT_TRUE(Export(0));
    EXPECT_EQ(Records(Path("out.jxt")).size(), 2u);
}

TEST_F(ExportTest, LookBackFormulasSeeTheRecordsBeforeAlsoWhenAppending) {
    // The formula adds the current and the previous value of V3. Over 5, 6, 7 this gives 5, 11,
    // 13. On appending, the first new record looks back at the last one in the target, giving 7 +
    // 5 = 12 instead of 5.
    source = CreateApplication("moving", "Moving", {{"Temp", "N", 6, 2}, {"Sum", "C", 6, 2, "@MSUM[V3,2]"}},
                               {{"2005-01-02", "08:00:00", {5.0}},
                                {"2005-01-02", "09:00:00", {6.0}},
                                {"2005-01-02", "10:00:00", {7.0}}});
    CreateView(source, "ALL", {1, 2, 3, 4});
    ASSERT_TRUE(Export());
    ASSERT_TRUE(Export(1));
    std::vector<std::string> sums;
    for (const std::string& record : Records(Path("out.jxt")))
        sums.push_back(record.substr(record.rfind('|') + 1));
    EXPECT_EQ(sums, (std::vector<std::string>{"5.00", "11.00", "13.00", "12.00", "11.00", "13.00"}));
}

TEST_F(ExportTest, AViewWithoutRecordsGivesATemplateWithNone) {
    source = CreateApplication("empty", "Empty", {{"Temp", "N", 6, 2}}, {});
    CreateView(source, "ALL", {1, 2, 3});
    // Having no records is not a failure: Execute still succeeds and the target file is created.
    ASSERT_TRUE(Export());
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Path("out")));
    EXPECT_TRUE(a.FileExists());
    EXPECT_EQ(a.RecordCount(), 0);
}

TEST_F(ExportTest, AWriteFaultIsReportedAndCancelsTheExport) {
    // Past the template, into the records.
    files::FailOneWriteForTesting(EIO, 1);
    EXPECT_FALSE(Export());
    ClearWriteFaults();
    // Calling back() on an empty log would be undefined, so the test has to stop here if no
    // message was shown.
    ASSERT_FALSE(ui::headless::Log().empty());
    const ui::Shown& shown = ui::headless::Log().back();
    EXPECT_EQ(shown.title, "EXPORT");
    EXPECT_EQ(shown.style, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(shown.prompt, "Error writing to file '" + Path("out.JXT") + "'");
}

TEST_F(ExportTest, LettersForTypesLimitsAndRules) {
    const std::vector<std::string> types = {"T", "T", "P", "L", "N", "A", "R", "C", ""};
    // The index is the type code. Codes 0 and 1 both give T, and 8, past the last known type,
    // gives an empty string.
    for (int32_t t = 0; t < static_cast<int32_t>(types.size()); ++t) EXPECT_EQ(FieldTypeLetter(t), types[t]);
    // Four flags join to three letters, so at least one of them yields no letter.
    EXPECT_EQ(LimitFlagLetter(0) + LimitFlagLetter(1) + LimitFlagLetter(2) + LimitFlagLetter(3), "BCF");
    jxrep::jxRules rules;
    EXPECT_EQ(JoinedRuleKeys(rules), "");
    for (const char* key : {"1", "3", "5"}) rules.Add(key);
    EXPECT_EQ(JoinedRuleKeys(rules), "135");
}

TEST_F(ExportTest, TableNamesLeaveOutSystemTables) {
    const std::string db = Path("orders.db");
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    // The two system tables differ in the case of their prefix, and both must be left out.
    sqlite3_exec(handle, "CREATE TABLE Orders(a); CREATE TABLE MSysObjects(a); CREATE TABLE msysACEs(a);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    ExportClass e;
    e.Database = db;
    EXPECT_EQ(e.GetTableNames(), "Orders");
    // A missing file gives an empty list without a message, whereas a file that exists but is no
    // database gives an empty list and one error message.
    e.Database = Path("missing.db");
    EXPECT_EQ(e.GetTableNames(), "");
    EXPECT_TRUE(ui::headless::Log().empty());
    files::WriteAllBytes(Path("text.db"), std::string(200, 'x'));
    e.Database = Path("text.db");
    EXPECT_EQ(e.GetTableNames(), "");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Error Opening database");
}

}  // namespace
}  // namespace jxmerge::testing
