#include <gtest/gtest.h>

#include "testing/TempFolder.h"
#include "tool/database/ConnectionString.h"

namespace {

using jxtool::ConnectionKind;

TEST(ConnectionString, PasswordsNeverShow) {
    struct Case {
        std::string given, shown;
    } cases[] = {
        {"DSN=Plant;UID=op;PWD=secret;", "DSN=Plant;UID=op;PWD=****;"},
        {"Driver={X};pwd = {a;b}; Password=p2", "Driver={X};pwd =****; Password=****"},
        {"DSN=Plant", "DSN=Plant"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::MaskedConnectionString(c.given), c.shown) << c.given;
}

TEST(ConnectionString, DriverMessagesLoseThePasswordsOfTheirString) {
    const std::string string = "Driver={PostgreSQL Unicode};Uid=jx;Pwd=s3cret;Password={a;b}";
    EXPECT_EQ(jxtool::WithoutPasswords("login s3cret refused for Pwd=s3cret; a;b {a;b}", string),
              "login **** refused for Pwd=****; **** ****");
    EXPECT_EQ(jxtool::WithoutPasswords("password authentication failed for user \"jx\"", string),
              "password authentication failed for user \"jx\"");
    EXPECT_EQ(jxtool::WithoutPasswords("no secret here", "DSN=Plant;PWD=;"), "no secret here");
}

TEST(ConnectionString, KindByTheFileAndTheKeys) {
    jxtest::TempFolder temp;
    const std::string db = temp.Write("line.db", std::string("SQLite format 3\0rest", 20)).string();
    const std::string text = temp.Write("line.txt", "plain").string();
    struct Case {
        std::string text;
        ConnectionKind kind;
    } cases[] = {
        {"Driver={SQLite3 ODBC Driver};Database=" + db + ";", ConnectionKind::SQLite},
        {"Data Source=" + db, ConnectionKind::SQLite},
        {"Data Source=" + text, ConnectionKind::Unsupported},
        {"Database=" + (temp / "missing.db").string(), ConnectionKind::Unsupported},
        {"DSN=Plant;UID=op", ConnectionKind::Odbc},
        {"Driver={PostgreSQL};Server=x", ConnectionKind::Odbc},
        {"Provider=MSDASQL;DSN=Plant", ConnectionKind::Odbc},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\x.mdb", ConnectionKind::Unsupported},
        {"Provider=SQLOLEDB;DSN=x", ConnectionKind::Unsupported},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::TargetOf(c.text).kind, c.kind) << c.text;
}

}  // namespace
