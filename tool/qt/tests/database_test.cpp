/*
 * Runs the scripts' database object against a small SQLite file made afresh for each fixture test,
 * and checks opening, pivoting, error reporting and closing. The rows of a query become the
 * current recordset; the pivot reads them, closes that recordset and puts in its place a table
 * with one row per stamp and one column per name. Mistakes the object finds itself return False
 * and leave a text in LastErrorMessage, while an SQL error from the database is raised to the
 * caller. The last test needs no file: it pivots a recordset built in memory and counts turns of
 * the message loop.
 */
#include "tool/qt/Database.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "platform/com/Dispatch.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "testing/TempFolder.h"
#include "tool/testing/ErrorNumber.h"

namespace {

using jxtooltest::ErrorNumberOf;

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::App();
        file_ = (temp_ / "plant.db").string();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(QString::fromStdString(file_));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Reading has no declared type, so SQLite keeps each value as inserted: whole number,
            // fraction, text or NULL. The pivot thus meets mixed types in one column.
            ASSERT_TRUE(q.exec("CREATE TABLE readings (Stamp TEXT, Name TEXT, Reading)"));
            for (const char* row : {"('2024-03-01 08:00:00', 'A', 1)", "('2024-03-01 08:00:00', 'B', 2)",
                                    "('2024-03-01 08:01:00', 'A', 3.5)", "('2024-03-01 08:02:00', 'B', 'x')",
                                    "('2024-03-01 08:02:00', 'A', NULL)"})
                ASSERT_TRUE(q.exec(QString("INSERT INTO readings VALUES ") + row));
        }
        // The handle and its query are gone by here, as Qt requires before a connection's name is
        // removed. Freeing the name lets the next test add it again.
        QSqlDatabase::removeDatabase("fixture");
    }
    std::string Sqlite() const { return "Driver={SQLite3};Database=" + file_ + ";"; }
    jxtest::TempFolder temp_;
    std::string file_;
};

TEST_F(DatabaseTest, QueryThenPivotIntoOneRowPerStamp) {
    jxtool::qt::Database db;
    EXPECT_EQ(db.MemberNames(),
              (std::vector<std::string>{"TransposeRecordSet", "Connection", "Recordset", "LastErrorMessage",
                                        "OpenDatabase", "CloseDatabase", "PivotRecordset"}));
    ASSERT_TRUE(db.OpenDatabase(Sqlite(), "SELECT Stamp, Name, Reading FROM readings ORDER BY Stamp"));
    EXPECT_EQ(db.LastErrorMessage(), "");
    EXPECT_EQ(db.Connection()->State(), 1);
    EXPECT_EQ(db.Recordset()->RecordCount(), 5);
    // Held across the pivot to show that the source recordset is really closed and not merely let
    // go.
    auto query = db.Recordset();
    db.PivotRecordset();
    EXPECT_EQ(query->State(), 0);
    auto table = db.Recordset();
    EXPECT_EQ(table->Columns(), (std::vector<std::string>{"Stamp", "A", "B"}));
    std::vector<std::string> rows;
    for (table->MoveFirst(); !table->EOF_(); table->MoveNext())
        rows.push_back(vb::Format(table->ValueAt(0), "hh:mm:ss") + " " + vb::CStr(table->ValueAt(1)) + " " +
                       vb::CStr(table->ValueAt(2)));
    // A missing or NULL reading takes the value from the row above: B has no reading at 08:01 and
    // keeps 2, A is NULL at 08:02 and keeps 3.5.
    EXPECT_EQ(rows, (std::vector<std::string>{"08:00:00 1 2", "08:01:00 3.5 2", "08:02:00 3.5 x"}));
    db.CloseDatabase();
    EXPECT_EQ(db.Connection()->State(), 0);
}

TEST_F(DatabaseTest, OwnStepsReportInLastErrorMessage) {
    jxtool::qt::Database db;
    // Passwords in the reported connection string become four asterisks, and a quoted value with a
    // semicolon inside is masked as one value. An UPDATE gives no recordset and so counts as a
    // failed open.
    struct Case {
        std::string connection, sql, message;
    } cases[] = {
        {"", "SELECT 1", "Connection String cannot be blank"},
        {Sqlite(), "", "SQL Query String cannot be blank"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb;Password=abc", "SELECT 1",
         "Error Opening Database using Connection String: Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb;"
         "Password=****"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb;Jet OLEDB:Database "
         "Password=\"j;1\";Password=abc",
         "SELECT 1",
         "Error Opening Database using Connection String: Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb;"
         "Jet OLEDB:Database Password=****;Password=****"},
        {Sqlite(), "UPDATE readings SET Name = Name WHERE 0",
         "Error Opening Recordset using SQL: UPDATE readings "
         "SET Name = Name WHERE 0"},
    };
    // One object serves all the cases in turn, so each failure must replace the message of the one
    // before.
    for (const Case& c : cases) {
        EXPECT_FALSE(db.OpenDatabase(c.connection, c.sql)) << c.message;
        EXPECT_EQ(db.LastErrorMessage(), c.message);
    }
    jxtool::qt::Database empty;
    // With a null recordset the pivot must end in a message, not in a call through the null
    // pointer.
    empty.setRecordset(nullptr);
    empty.PivotRecordset();
    EXPECT_EQ(empty.LastErrorMessage(), "No Recordset To Pivot");
    // WHERE 0 matches no row, so the open succeeds with an empty recordset. The pivot then keeps
    // that same recordset rather than swapping in an empty table.
    ASSERT_TRUE(empty.OpenDatabase(Sqlite(), "SELECT * FROM readings WHERE 0"));
    auto before = empty.Recordset();
    empty.PivotRecordset();
    EXPECT_EQ(empty.LastErrorMessage(), "No Records Found To Pivot");
    EXPECT_EQ(empty.Recordset(), before);
}

// A connection string holding another (Extended Properties, for the ODBC bridge), or keys after a
// tab or a line break, shows none of its passwords, to the script's message or to its Connection.
TEST_F(DatabaseTest, APasswordInsideANestedStringShowsNowhere) {
    // The rows spell the password differently: nested in double or single quotes, in braces around
    // a semicolon, inside doubled quotes, or after a tab or line break. The last letter of each
    // secret tells the cases apart when one fails.
    const struct Case {
        std::string connection, secret;
    } cases[] = {
        {"Provider=MSDASQL;Extended Properties=\"DSN=Plant;UID=sa;PWD=s3cr3tD\"", "s3cr3tD"},
        {"Provider=MSDASQL;Extended Properties='DSN=Plant;UID=sa;Password = s3cr3tS'", "s3cr3tS"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=Plant;PWD={a;s3cr3tB}\"", "s3cr3tB"},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.xls;Extended Properties=\"Excel 8.0;"
         "Jet OLEDB:Database Password=\"\"s3cr3tJ\"\"\"",
         "s3cr3tJ"},
        {"Data Source=x;\tPWD=s3cr3tI", "s3cr3tI"},
        {"Data Source=x;\r\nPWD=s3cr3tL", "s3cr3tL"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;\tPWD=s3cr3tT\"", "s3cr3tT"},
    };
    for (const Case& c : cases) {
        jxtool::qt::Database db;
        EXPECT_FALSE(db.OpenDatabase(c.connection, "SELECT 1")) << c.connection;
        // Both checks are needed: a message that simply dropped the connection string would pass
        // the first but not the second.
        EXPECT_EQ(db.LastErrorMessage().find(c.secret), std::string::npos) << db.LastErrorMessage();
        EXPECT_NE(db.LastErrorMessage().find("****"), std::string::npos) << db.LastErrorMessage();
        // Even after a failed open the script can read the string back from the Connection, so the
        // mask must hold there too.
        const std::string shown = vb::CStr(com::GetProperty(*db.Connection(), "ConnectionString"));
        EXPECT_EQ(shown.find(c.secret), std::string::npos) << shown;
        EXPECT_NE(shown.find("****"), std::string::npos) << shown;
    }
}

TEST_F(DatabaseTest, DatabaseErrorsReachTheScriptAndASecondOpenClosesTheFirst) {
    jxtool::qt::Database db;
    // The table does not exist, so the database's error reaches the caller under its own number
    // and LastErrorMessage stays blank.
    EXPECT_EQ(ErrorNumberOf([&] { db.OpenDatabase(Sqlite(), "SELECT nothing FROM nowhere"); }),
              static_cast<int32_t>(0x80040E14u));
    EXPECT_EQ(db.LastErrorMessage(), "");
    ASSERT_TRUE(db.OpenDatabase(Sqlite(), "SELECT Name FROM readings"));
    // Kept to show that a second open closes the first recordset even while a caller still holds
    // it.
    auto first = db.Recordset();
    ASSERT_TRUE(db.OpenDatabase(Sqlite(), "SELECT Reading FROM readings"));
    EXPECT_EQ(first->State(), 0);
    EXPECT_EQ(db.Recordset()->Columns().front(), "Reading");
    // The script's text runs as given: a value holding quotes is no part of any statement we build.
    ASSERT_TRUE(db.OpenDatabase(Sqlite(), "SELECT Name FROM readings WHERE Name = 'A'' OR 1=1 --'"));
    // The doubled quote stands for one quote, so the whole text up to the last quote is a single
    // value that no Name equals. Had the value ended early, OR 1=1 would have brought back all
    // five rows.
    EXPECT_EQ(db.Recordset()->RecordCount(), 0);
}

// A script's database is never a file of an application: an empty data file is no SQLite database,
// so it never takes the script's tables. The open fails and the file stays empty.
TEST_F(DatabaseTest, AFileOfAnApplicationIsNoDatabase) {
    temp_.Write("app/Line1.jxt", "[GENERAL]\r\n");
    temp_.Write("app/Line1.jxd", "");
    jxtool::qt::Database db;
    const std::string connection = "Driver={SQLite3};Database=" + (temp_ / "app/Line1.jxd").string() + ";";
    // CREATE TABLE would leave data in the file if it ran, so the empty content read back below
    // shows that the open failed before the statement.
    EXPECT_FALSE(db.OpenDatabase(connection, "CREATE TABLE t (a)"));
    EXPECT_NE(db.LastErrorMessage().find("Error Opening Database"), std::string::npos)
        << db.LastErrorMessage();
    EXPECT_EQ(temp_.Read("app/Line1.jxd"), "");
}

TEST_F(DatabaseTest, ScriptsReachTheConnectionAndTheRecordset) {
    auto db = std::make_shared<jxtool::qt::Database>();
    ASSERT_TRUE(vb::CBool(com::CallMethod(
        *db, "OpenDatabase", {vb::Variant(Sqlite()), vb::Variant(std::string("SELECT * FROM readings"))})));
    com::DispatchPtr rs = com::AsDispatch(com::GetProperty(*db, "Recordset"));
    com::DispatchPtr fields = com::AsDispatch(com::GetProperty(*rs, "Fields"));
    // The column is named Reading, so the lookup by READING shows that case does not matter. The
    // value is 1 because a freshly opened recordset stands on its first row.
    com::DispatchPtr reading =
        com::AsDispatch(com::CallMethod(*fields, "Item", {vb::Variant(std::string("READING"))}));
    EXPECT_EQ(vb::CLng(com::GetProperty(*reading, "Value")), 1);
    com::DispatchPtr connection = com::AsDispatch(com::GetProperty(*db, "Connection"));
    EXPECT_EQ(vb::CLng(com::GetProperty(*connection, "State")), 1);
    // Three different stamps among five rows give three rows in the table, and the source
    // recordset is closed afterwards.
    com::DispatchPtr table = com::AsDispatch(com::CallMethod(*db, "TransposeRecordSet", {vb::Variant(rs)}));
    ASSERT_TRUE(table);
    EXPECT_EQ(vb::CLng(com::GetProperty(*table, "RecordCount")), 3);
    EXPECT_EQ(vb::CLng(com::GetProperty(*rs, "State")), 0);
}

TEST(DatabaseTranspose, TheMessageLoopTurnsAtTheFirstRowAndEveryHundredthAfter) {
    // The turns follow 1 + (rows - 1) / 100 in whole numbers: 100 rows give 1, 101 give 2, and 250
    // give 3, at rows 1, 101 and 201.
    const struct { int rows, turns; } cases[] = {{1, 1}, {100, 1}, {101, 2}, {250, 3}};
    for (const auto& c : cases) {
        std::vector<std::vector<vb::Variant>> rows;
        // Stamps lie one second apart, 1/86400 of a day, so no two rows share one and the table
        // must have as many rows as the input.
        for (int r = 0; r < c.rows; ++r)
            rows.push_back({vb::Variant::FromDate(45000 + r / 86400.0), vb::Variant(std::string("A")),
                            vb::Variant(double(r))});
        auto input = std::make_shared<jxtool::DbRecordset>(
            std::vector<std::string>{"Stamp", "Name", "Reading"}, std::move(rows));
        int turns = 0;
        ui::Hooks hooks;
        hooks.doEvents = [&turns] { ++turns; };
        ui::InstallHooks(hooks);
        jxtool::qt::Database db;
        auto table = db.TransposeRecordSet(input);
        // The hook refers to the local counter, so it has to come off before that variable goes
        // out of scope.
        ui::RemoveHooks();
        ASSERT_TRUE(table) << c.rows;
        EXPECT_EQ(table->RecordCount(), c.rows);
        EXPECT_EQ(turns, c.turns) << c.rows;
    }
}

}  // namespace
