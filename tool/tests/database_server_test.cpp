// The Database helper as a plant uses it: a PostgreSQL server reached through its ODBC driver by a
// connection string without a data source name. The test starts its own server in a temporary
// folder on a free port and stops it at the end, whatever happened in between.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/com/Dispatch.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "tool/Registration.h"
#include "tool/qt/Database.h"

namespace {

namespace fs = std::filesystem;

// Used for the server, the clients and the connection strings alike, and distinctive enough that
// the tests can search every report for it.
constexpr const char* kPassword = "Pw-7s3cr3t";
constexpr const char* kOdbcDriver = "PostgreSQL Unicode";

std::string Output(const std::string& command) {
    std::string out;
    // Error output is dropped, and a command that cannot be run gives an empty text. A missing
    // odbcinst therefore looks the same as a driver that is not listed.
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// Binding to port 0 lets the system choose a free port, which getsockname() then reports. The
// socket is closed again so that the server can take the port; 0 is returned if either call fails.
int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(s);
    return port;
}

// A throw-away server: initdb and pg_ctl of the newest installed version, run as an unprivileged
// user when the test runs as root (the server refuses root).
class PostgresServer {
public:
    PostgresServer() { Start(); }
    ~PostgresServer() {
        // The server has to stop before its folder is removed, and -w waits until it has. The
        // immediate mode leaves out an orderly shutdown, as the data is thrown away anyway.
        if (started_)
            Run(as_ + (bin_ / "pg_ctl").string() + " -D " + (folder_ / "data").string() +
                " -m immediate -w stop");
        if (!folder_.empty()) {
            std::error_code ignored;
            // The error code form keeps a failed removal from throwing out of the destructor.
            fs::remove_all(folder_, ignored);
        }
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool Ready() const { return ready_; }
    bool Skipped() const { return !skip_.empty(); }
    // At most one of the two texts is set: a missing prerequisite fills skip_, a step that went
    // wrong fills failure_.
    const std::string& Why() const { return skip_.empty() ? failure_ : skip_; }
    std::string ConnectionString(const std::string& password = kPassword) const {
        // The braces are ODBC's quoting for a driver name with blanks. Tests also call this with
        // "****" to build the masked string they expect to be shown.
        return std::string("Driver={") + kOdbcDriver + "};Server=127.0.0.1;Port=" + std::to_string(port_) +
               ";Database=plant;Uid=jx;Pwd=" + password + ";";
    }

private:
    void Start() {
        // Every version with both programs overwrites bin_, so the last match in the sorted list
        // is the one used.
        for (const fs::path& version : Versions())
            if (fs::exists(version / "bin" / "initdb") && fs::exists(version / "bin" / "pg_ctl"))
                bin_ = version / "bin";
        if (bin_.empty()) return Skip("the PostgreSQL server is not installed (Debian package postgresql)");
        // odbcinst lists each driver as a name in square brackets; searching with the brackets
        // avoids a match inside a longer name.
        if (Output("odbcinst -q -d").find(std::string("[") + kOdbcDriver + "]") == std::string::npos)
            return Skip(
                "the PostgreSQL ODBC driver is not installed (Debian packages odbc-postgresql, unixodbc)");
        if (!QSqlDatabase::isDriverAvailable("QODBC")) return Skip("Qt's ODBC driver is not installed");
        if (geteuid() == 0) {
            if (!fs::exists("/usr/sbin/runuser") && !fs::exists("/sbin/runuser"))
                return Skip("running as root without runuser to start the server as another user");
            as_ = "runuser -u nobody -- ";
        }
        // mkdtemp() replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/jx-postgres-XXXXXX";
        if (!mkdtemp(folder)) return Skip("no temporary folder");
        // From here on the destructor removes the folder, however far the start gets, and Run()
        // writes its log there.
        folder_ = folder;
        // initdb reads the password of the user jx from this file.
        std::ofstream(folder_ / "pw") << kPassword << "\n";
        if (geteuid() == 0) {
            // mkdtemp() makes a folder that only its owner may enter. Under root it has to be
            // handed to nobody, or initdb could neither read the password file nor create the data
            // directory.
            const passwd* user = getpwnam("nobody");
            if (!user || chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0 ||
                chown((folder_ / "pw").c_str(), user->pw_uid, user->pw_gid) != 0)
                return Skip("the temporary folder cannot be given to the server's user nobody");
        }
        port_ = FreePort();
        const std::string data = (folder_ / "data").string();
        // The scram-sha-256 method makes the server really check passwords, which the test with a
        // wrong one depends on.
        if (!Run(as_ + (bin_ / "initdb").string() + " -D " + data + " -U jx --pwfile=" +
                 (folder_ / "pw").string() + " -A scram-sha-256 -E UTF8 --locale=C --no-sync"))
            return Fail("initdb");
        // Waits up to 60 seconds until the server accepts connections. It listens on the loopback
        // address only and puts its Unix socket into the test's folder, apart from any installed
        // server; fsync is off because the data need not survive.
        started_ = Run(as_ + (bin_ / "pg_ctl").string() + " -D " + data + " -l " +
                       (folder_ / "server.log").string() + " -w -t 60 -o \"-p " + std::to_string(port_) +
                       " -k " + folder_.string() +
                       " -c listen_addresses=127.0.0.1 -c fsync=off -c shared_buffers=16MB\" start");
        if (!started_) return Fail("pg_ctl start");
        // The client runs as the test's own user, without the runuser prefix. ON_ERROR_STOP makes
        // psql end with an error code when a statement in a script file fails; otherwise Run()
        // would report success.
        const std::string psql = "PGPASSWORD=" + std::string(kPassword) + " " + (bin_ / "psql").string() +
                                 " -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p " + std::to_string(port_) +
                                 " -U jx ";
        if (!Run(psql + "-d postgres -c 'CREATE DATABASE plant'")) return Fail("CREATE DATABASE");
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before psql reads it. The rows hold two stamps within one second, a text that
        // is no number, a NULL and a name that first appears in the last row.
        std::ofstream(folder_ / "setup.sql")
            << "CREATE TABLE readings (id serial, stamp timestamp, name text, reading text);\n"
               "INSERT INTO readings (stamp, name, reading) VALUES\n"
               " ('2024-03-01 08:00:00.2', 'A', '1'), ('2024-03-01 08:00:00.4', 'B', '2'),\n"
               " ('2024-03-01 08:01:00', 'A', '3.5'), ('2024-03-01 08:02:00', 'B', 'x'),\n"
               " ('2024-03-01 08:02:00', 'A', NULL), ('2024-03-01 08:03:00', 'C', '7');\n";
        if (!Run(psql + "-d plant -f " + (folder_ / "setup.sql").string())) return Fail("the test table");
        ready_ = true;
    }

    static std::vector<fs::path> Versions() {
        std::vector<fs::path> versions;
        std::error_code error;
        // With the error code form a missing directory gives an empty list rather than an
        // exception, and Start() then skips.
        for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error))
            versions.push_back(entry.path());
        std::sort(versions.begin(), versions.end());
        return versions;
    }
    bool Run(const std::string& command) const {
        const std::string log = folder_.empty() ? "/dev/null" : (folder_ / "commands.log").string();
        // The server's programs run without what was preloaded into the test (a leak checker).
        return std::system(("cd / && env -u LD_PRELOAD " + command + " >>" + log + " 2>&1").c_str()) == 0;
    }
    void Skip(const std::string& why) { skip_ = why; }
    void Fail(const std::string& step) {
        // The report carries the whole log, including the steps before the failed one.
        std::ifstream log(folder_ / "commands.log");
        failure_ = step + " failed: " + std::string(std::istreambuf_iterator<char>(log), {});
    }

    fs::path bin_, folder_;
    // Prefix for the server's commands; it stays empty unless the test runs as root.
    std::string as_;
    int port_ = 0;
    // These differ when the server runs but the database or its table could not be made: then the
    // tests fail, and the destructor still has to stop the server.
    bool started_ = false, ready_ = false;
    std::string skip_, failure_;
};

// What a plant's script does: open, query, pivot, and read the wide table row by row.
constexpr const char* kPivotScript =
    "Function Pivot(conn)\n"
    "  Dim db, rs, out, i, v\n"
    "  Set db = CreateObject(\"JXtool.Database\")\n"
    "  If Not db.OpenDatabase(conn, \"SELECT stamp, name, reading FROM readings ORDER BY stamp, id\") Then\n"
    "    Pivot = \"not opened: \" & db.LastErrorMessage\n"
    "    Exit Function\n"
    "  End If\n"
    "  db.PivotRecordset\n"
    "  Set rs = db.Recordset\n"
    "  For i = 0 To rs.Fields.Count - 1\n"
    "    out = out & rs.Fields.Item(i).Name & \"|\"\n"
    "  Next\n"
    "  rs.MoveFirst\n"
    "  Do While Not rs.EOF\n"
    "    v = rs.Fields.Item(0).Value\n"
    "    out = out & vbLf & Hour(v) & \":\" & Minute(v) & \":\" & Second(v) & \"|\"\n"
    "    For i = 1 To rs.Fields.Count - 1\n"
    "      out = out & rs.Fields.Item(i).Value & \"|\"\n"
    "    Next\n"
    "    rs.MoveNext\n"
    "  Loop\n"
    "  Pivot = out & vbLf & db.LastErrorMessage & \"|\" & db.Connection.ConnectionString\n"
    "  db.CloseDatabase\n"
    "End Function\n";

class DatabaseServerTest : public ::testing::Test {
protected:
    // One server serves all tests of the suite, because setting it up is slow. The application and
    // the classes come first: the server's constructor asks Qt for its ODBC driver, and the script
    // creates its objects by name.
    static void SetUpTestSuite() {
        qttest::App();
        jxtool::RegisterClasses();
        vbs::RegisterVBScript();
        server_ = new PostgresServer();
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        // A machine without the needed programs skips the tests; a server that was expected to
        // start and did not makes them fail.
        if (server_->Skipped()) GTEST_SKIP() << "Skipped: " << server_->Why();
        ASSERT_TRUE(server_->Ready()) << server_->Why();
    }
    static PostgresServer* server_;
};

PostgresServer* DatabaseServerTest::server_ = nullptr;

// The failing step's message, or what the driver raised: number and text.
std::string Attempt(jxtool::qt::Database& db, const std::string& connection, const std::string& sql,
                    bool pivot = false) {
    // Calls go through the dispatch interface, as a script's would, so the report shows what a
    // script would get to see.
    try {
        const bool opened =
            vb::CBool(com::CallMethod(db, "OpenDatabase", {vb::Variant(connection), vb::Variant(sql)}));
        if (opened && pivot) com::CallMethod(db, "PivotRecordset", {});
        return vb::CStr(com::GetProperty(db, "LastErrorMessage"));
    } catch (const vb::Error& e) {
        // When the helper left no message of its own, the report ends with " | ", which the cases
        // for driver errors test for.
        return "raised " + std::to_string(e.Number()) + ": " + e.Description() + " | " +
               vb::CStr(com::GetProperty(db, "LastErrorMessage"));
    }
}

TEST_F(DatabaseServerTest, AScriptQueriesAndPivotsTheServersRowsAndShowsNoPassword) {
    script::ScriptHost host;
    host.AddCode(kPivotScript);
    // Six readings become four rows. The stamps 08:00:00.2 and 08:00:00.4 form the first with A=1
    // and B=2; at 08:02:00 B becomes x, while A's NULL leaves the 3.5 of the minute before.
    const std::string result = vb::CStr(host.Run("Pivot", {vb::Variant(server_->ConnectionString())}));
    // Stamps of one second share a row; each name keeps its last value; a null changes nothing;
    // a name seen later is empty before it.
    EXPECT_EQ(result,
              "stamp|A|B|C|\n"
              "8:0:0|1|2||\n"
              "8:1:0|3.5|2||\n"
              "8:2:0|3.5|x||\n"
              "8:3:0|3.5|x|7|\n"
              "|" +
                  server_->ConnectionString("****"));
    EXPECT_EQ(result.find(kPassword), std::string::npos);
}

TEST_F(DatabaseServerTest, FailuresReportTheirTextsAndNoneShowsThePassword) {
    // One object goes through all the cases, so a message left over from an earlier failure would
    // show up in the report of a later one.
    auto db = std::make_shared<jxtool::qt::Database>();
    const std::string conn = server_->ConnectionString();
    struct Case {
        std::string connection, sql;
        bool pivot;
        std::string expected;  // the whole report, or its start for the driver's own texts
        bool whole;
    } cases[] = {
        {"", "SELECT 1", false, "Connection String cannot be blank", true},
        {conn, "", false, "SQL Query String cannot be blank", true},
        {conn, "UPDATE readings SET name = name WHERE false", false,
         "Error Opening Recordset using SQL: UPDATE readings SET name = name WHERE false", true},
        {conn, "SELECT stamp, name, reading FROM readings WHERE false", true, "No Records Found To Pivot",
         true},
        {"Provider=SQLOLEDB;Server=127.0.0.1;Pwd=" + std::string(kPassword) + ";", "SELECT 1", false,
         "Error Opening Database using Connection String: Provider=SQLOLEDB;Server=127.0.0.1;Pwd=****;",
         true},
        // The server refuses the password: the driver's error reaches the script.
        {server_->ConnectionString("wrong-" + std::string(kPassword)), "SELECT 1", false,
         "raised " + std::to_string(static_cast<int32_t>(0x80004005u)) + ": ", false},
        // A statement the server cannot parse: its own error, and no message of the helper.
        {conn, "SELEC nothing", false, "raised " + std::to_string(static_cast<int32_t>(0x80040E14u)) + ": ",
         false},
    };
    for (const Case& c : cases) {
        const std::string report = Attempt(*db, c.connection, c.sql, c.pivot);
        if (c.whole) {
            EXPECT_EQ(report, c.expected) << c.sql;
        } else {
            // The driver's wording may vary, so only the start is compared: "raised", then the
            // code as a signed number. 0x80004005 reads -2147467259 and 0x80040E14 reads
            // -2147217900.
            EXPECT_EQ(report.rfind(c.expected, 0), 0u) << report;
            EXPECT_TRUE(report.ends_with(" | ")) << report;  // LastErrorMessage stays empty
        }
        // The refused password contains the real one behind "wrong-", so this search covers that
        // case as well.
        EXPECT_EQ(report.find(kPassword), std::string::npos) << report;
        // Asked after every case, including those where nothing was opened: the connection object
        // must exist and show its string without the password.
        com::DispatchPtr connection = com::AsDispatch(com::GetProperty(*db, "Connection"));
        const std::string shown = vb::CStr(com::GetProperty(*connection, "ConnectionString"));
        EXPECT_EQ(shown.find(kPassword), std::string::npos) << shown;
    }
    // After the failures the same object still opens and reads.
    ASSERT_TRUE(db->OpenDatabase(conn, "SELECT count(*) FROM readings"));
    // The table was filled with six rows, and the UPDATE among the cases matched none of them.
    EXPECT_EQ(vb::CLng(db->Recordset()->ValueAt(0)), 6);
}

}  // namespace
