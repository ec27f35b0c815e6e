/*
 * Checks how connection strings are masked, recognised and classified, by running tables of cases
 * through the four functions of the header. Each test walks its table with EXPECT, which lets the
 * other cases run after a failure, and streams the input so that the failing case can be told.
 * Masked output is compared to the character, so spacing, letter case and quoting outside a
 * password are part of what is tested.
 */
#include <gtest/gtest.h>

#include "testing/TempFolder.h"
#include "tool/database/ConnectionString.h"

namespace {

using jxtool::ConnectionKind;

// Every key that names a password, of any provider and in any letter case, loses its whole value,
// however the value is written.
TEST(ConnectionString, PasswordsNeverShow) {
    // The blanks after "=" go with the value while those before it stay: "pwd = {a;b};" becomes
    // "pwd =****;". A doubled quote or brace belongs to the value and doesn't end it, and a quote
    // that is never closed takes the rest of the string. An empty quoted password is masked like
    // any other. PWD has to be the whole key name, so PWDX and APWD keep their values, whereas
    // "Password" counts anywhere in the name.
    struct Case {
        std::string given, shown;
    } cases[] = {
        {"DSN=Plant;UID=op;PWD=secret;", "DSN=Plant;UID=op;PWD=****;"},
        {"Driver={X};pwd = {a;b}; Password=p2", "Driver={X};pwd =****; Password=****"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\x.mdb;Jet OLEDB:Database Password=jet1;",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\x.mdb;Jet OLEDB:Database Password=****;"},
        {"Provider=Microsoft.ACE.OLEDB.12.0;jet oledb:new database password=n1;Password=\"\";",
         "Provider=Microsoft.ACE.OLEDB.12.0;jet oledb:new database password=****;Password=****;"},
        {"Server=s;User ID=op;Password=\"a;b\";Mode=Read", "Server=s;User ID=op;Password=****;Mode=Read"},
        {"Server=s;Password='it''s;x';Mode=Read", "Server=s;Password=****;Mode=Read"},
        {"Server=s;Password=\"a\"\";b\";Mode=Read", "Server=s;Password=****;Mode=Read"},
        {"DSN=x;PWD={a}};b};UID=op", "DSN=x;PWD=****;UID=op"},
        {"DSN=x;ProxyPassword=p;NewPassword=q", "DSN=x;ProxyPassword=****;NewPassword=****"},
        {"DSN=x;Password=\"never closed;UID=op", "DSN=x;Password=****"},
        {"DSN=x;PWDX=kept;APWD=kept", "DSN=x;PWDX=kept;APWD=kept"},
        {"Data Source=x;\tPWD=s3cr3tI", "Data Source=x;\tPWD=****"},
        {"Data Source=x;\r\nPWD=s3cr3tI", "Data Source=x;\r\nPWD=****"},
        {"Data Source=x;\r\n\tPassword =\t{a;b}\r\n;UID=op", "Data Source=x;\r\n\tPassword =****;UID=op"},
        {"DSN=Plant", "DSN=Plant"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::MaskedConnectionString(c.given), c.shown) << c.given;
}

// A value that holds a whole connection string of its own (Extended Properties, as the ODBC bridge
// takes it) loses the passwords inside it, in quotes of either kind or braces, nested ones too; the
// rest of it stays as written. A driver repeating the secret of such a string shows none either.
TEST(ConnectionString, PasswordsInsideANestedStringNeverShow) {
    // `secret` is the password as a driver would repeat it, with the doubling of each level
    // undone. In "DSN=x;PWD=""q;1""" the outer quotes turn "" into ", the inner ones then enclose
    // q;1, and the mask must leave the outer closing quote in place. When text follows the closing
    // quote, as in "DSN=x" PWD=..., the whole value is replaced. The last two cases hold no
    // password and must come back unchanged, doubled quotes included.
    struct Case {
        std::string given, shown, secret;
    } cases[] = {
        {"Provider=MSDASQL;Extended Properties=\"DSN=Plant;UID=sa;PWD=s3cr3tD\"",
         "Provider=MSDASQL;Extended Properties=\"DSN=Plant;UID=sa;PWD=****\"", "s3cr3tD"},
        {"Provider=MSDASQL;Extended Properties='DSN=Plant;UID=sa;PWD=s3cr3tS'",
         "Provider=MSDASQL;Extended Properties='DSN=Plant;UID=sa;PWD=****'", "s3cr3tS"},
        {"Provider=MSDASQL;Extended Properties={DSN=Plant;Password=br4ce}",
         "Provider=MSDASQL;Extended Properties={DSN=Plant;Password=****}", "br4ce"},
        {"Provider=MSDASQL; Extended Properties = \"DSN=Plant; pwd = sp4ced ;UID=sa\" ;Mode=Read",
         "Provider=MSDASQL; Extended Properties = \"DSN=Plant; pwd =****;UID=sa\" ;Mode=Read", "sp4ced"},
        {"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.xls;Extended Properties=\"Excel 8.0;"
         "Jet OLEDB:Database Password=j3t\"",
         "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=x.xls;Extended Properties=\"Excel 8.0;"
         "Jet OLEDB:Database Password=****\"",
         "j3t"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;PWD={a;b\"\"c};UID=sa\"",
         "Provider=MSDASQL;Extended Properties=\"DSN=x;PWD=****;UID=sa\"", "a;b\"c"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;PWD=\"\"q;1\"\"\";Mode=Read",
         "Provider=MSDASQL;Extended Properties=\"DSN=x;PWD=****\";Mode=Read", "q;1"},
        {"Provider=MSDASQL;Extended Properties='DSN=x;Password=\"it''s;2\"'",
         "Provider=MSDASQL;Extended Properties='DSN=x;Password=****'", "it's;2"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={X};Extended Properties='DSN=y;PWD=d33p'\"",
         "Provider=MSDASQL;Extended Properties=\"Driver={X};Extended Properties='DSN=y;PWD=****'\"", "d33p"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;PWD=n0end",
         "Provider=MSDASQL;Extended Properties=\"DSN=x;PWD=****", "n0end"},
        {"Provider=MSDASQL;Extended Properties=PWD=b4re", "Provider=MSDASQL;Extended Properties=PWD=****",
         "b4re"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x\" PWD=g0es;Mode=Read",
         "Provider=MSDASQL;Extended Properties=****;Mode=Read", ""},
        {"Provider=MSDASQL;Extended Properties=\"DSN=x;\tPWD=s3cr3tT\"",
         "Provider=MSDASQL;Extended Properties=\"DSN=x;\tPWD=****\"", "s3cr3tT"},
        {"Provider=MSDASQL;Extended Properties=\r\n\t'DSN=x;\r\nPWD=s3cr3tN'",
         "Provider=MSDASQL;Extended Properties=\r\n\t'DSN=x;\r\nPWD=****'", "s3cr3tN"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=Plant;UID=sa\"",
         "Provider=MSDASQL;Extended Properties=\"DSN=Plant;UID=sa\"", ""},
        {"Data Source=\"c:\\a=b.mdb\";Extended Properties=\"Excel 8.0;HDR=\"\"Yes\"\"\"",
         "Data Source=\"c:\\a=b.mdb\";Extended Properties=\"Excel 8.0;HDR=\"\"Yes\"\"\"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jxtool::MaskedConnectionString(c.given), c.shown) << c.given;
        // An empty secret marks a case where there is no password text to look for in a message.
        if (c.secret.empty()) continue;
        EXPECT_EQ(jxtool::WithoutPasswords("login " + c.secret + " refused", c.given), "login **** refused")
            << c.given;
    }
    // Nested past any use, the whole value goes.
    std::string deep = "PWD=d";
    // Wraps from the inside out and never closes a quote: the first pass gives A="PWD=d, the
    // second A='A="PWD=d, and so on for 40 levels.
    for (int i = 0; i < 40; ++i) deep = "A=" + std::string(i % 2 ? "'" : "\"") + deep;
    // Just the absence of the password is asserted, so the level at which masking gives up on the
    // nesting may change.
    EXPECT_EQ(jxtool::MaskedConnectionString(deep).find("PWD=d"), std::string::npos);
    // The string serves as its own message here, like a driver that repeats it in full.
    EXPECT_EQ(jxtool::WithoutPasswords(deep, deep).find("PWD=d"), std::string::npos);
}

TEST(ConnectionString, DriverMessagesLoseThePasswordsOfTheirString) {
    // A password is replaced both as written and as unwrapped: {a;b} and a;b each become a single
    // ****, with no braces left over. Quotes that belong to the message stay, as around jet1. An
    // empty PWD= must replace nothing, and the word "password" in a message is not a secret. In
    // the last case """q""" stands for "q", so the quotes are part of the password and go too.
    struct Case {
        std::string message, connectionString, shown;
    } cases[] = {
        {"login s3cret refused for Pwd=s3cret; a;b {a;b}",
         "Driver={PostgreSQL Unicode};Uid=jx;Pwd=s3cret;Password={a;b}",
         "login **** refused for Pwd=****; **** ****"},
        {"password authentication failed for user \"jx\"", "Driver={PostgreSQL Unicode};Uid=jx;Pwd=s3cret",
         "password authentication failed for user \"jx\""},
        {"no secret here", "DSN=Plant;PWD=;", "no secret here"},
        {"Not a valid password: 'jet1'.", "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=jet1",
         "Not a valid password: '****'."},
        {"bad a;b and it's;x and \"q\"", "Server=s;Password=\"a;b\";PWD='it''s;x';x password=\"\"\"q\"\"\"",
         "bad **** and **** and ****"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jxtool::WithoutPasswords(c.message, c.connectionString), c.shown) << c.connectionString;
}

// A text is a connection string by its keys, whatever it names; a file's path is none, an equals
// sign in it too.
TEST(ConnectionString, ToldFromAFilePathByItsKeys) {
    // An equals sign is not enough; a known key has to stand before it. "/data/a=b;c.db" has one,
    // but "/data/a" is no key. A key may come after the first ";" and behind a tab, as in the pwd
    // case. The provider needn't be a supported one, which is for TargetOf to tell.
    struct Case {
        std::string text;
        bool connection;
    } cases[] = {
        {"Provider=Foo;Data Source=/nofolder/x.mdb;PWD=s3cr3tX", true},
        {"Driver={PostgreSQL Unicode};Server=db;Uid=jx;PWD=s3cr3tY", true},
        {"DSN=Plant", true},
        {"x.db;\tpwd=s", true},
        {"/data/line.db", false},
        {"/data/a=b;c.db", false},
        {"C:\\Data\\Press1.mdb", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::IsConnectionString(c.text), c.connection) << c.text;
}

// The file decides before the driver does: a SQLite driver with an existing database gives SQLite,
// while a driver that names no such file gives Odbc. A Provider other than MSDASQL rules ODBC out
// even when a DSN is present.
TEST(ConnectionString, KindByTheFileAndTheKeys) {
    jxtest::TempFolder temp;
    // The length is passed because the header contains a zero byte: 15 characters, the zero and
    // "rest" make 20. Without it the string would end at the zero and the file would lack the full
    // 16-byte header.
    const std::string db = temp.Write("line.db", std::string("SQLite format 3\0rest", 20)).string();
    // This file exists but has no SQLite header, which tests that being there is not enough.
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
    // Compares the kind alone; the `database` member of the result is not checked here.
    for (const Case& c : cases) EXPECT_EQ(jxtool::TargetOf(c.text).kind, c.kind) << c.text;
}

}  // namespace
