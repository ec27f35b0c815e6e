#include <sqlite3.h>

#include <cerrno>
#include <filesystem>

#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {
namespace {

// SQLite's files, with every sync of a rollback journal failing as on a full disk: the journal
// keeps the reason of its failed call, as SQLite's own files do, and the process's error number
// tells nothing by the time the failure is reported.
class JournalSyncFails {
public:
    JournalSyncFails() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "jx-journal-sync-fails";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~JournalSyncFails() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    JournalSyncFails(const JournalSyncFails&) = delete;
    JournalSyncFails& operator=(const JournalSyncFails&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        bool journal;
        int lastError;
    };
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<JournalSyncFails*>(vfs->pAppData);
        File* wrapped = Of(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        wrapped->journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
        wrapped->lastError = 0;
        wrapped->base.pMethods = nullptr;
        const int opened = self->real_->xOpen(self->real_, name, wrapped->real, flags, outFlags);
        if (!wrapped->real->pMethods) return opened;
        self->methods_ = *wrapped->real->pMethods;
        self->methods_.iVersion = 1;
        self->methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        self->methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        self->methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            return Real(f)->pMethods->xTruncate(Real(f), n);
        };
        self->methods_.xSync = [](sqlite3_file* f, int flags) {
            if (!Of(f)->journal) return Real(f)->pMethods->xSync(Real(f), flags);
            Of(f)->lastError = ENOSPC;
            errno = 0;
            return SQLITE_IOERR_FSYNC;
        };
        self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return Real(f)->pMethods->xFileSize(Real(f), n);
        };
        self->methods_.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        self->methods_.xUnlock = [](sqlite3_file* f, int l) {
            return Real(f)->pMethods->xUnlock(Real(f), l);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
        };
        self->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            if (op == SQLITE_FCNTL_LAST_ERRNO && Of(f)->lastError != 0) {
                *static_cast<int*>(arg) = Of(f)->lastError;
                return SQLITE_OK;
            }
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        self->methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        wrapped->base.pMethods = &self->methods_;
        return opened;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

class DatabaseTargetTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        std::vector<Row> rows;
        for (int i = 0; i < 5; ++i)
            rows.push_back({"2004-03-01",
                            "08:15:0" + std::to_string(i),
                            {vb::Variant("R" + std::to_string(i)), vb::Variant(1.5 + i)}});
        source = CreateApplication("Press1", {{"Part No", "T", 8}, {"Width", "N", 6, 2}}, rows);
        db = Path("out.mdb");
    }
    void Sql(const std::string& sql) const {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(handle);
    }
    // Every row of the query, its columns joined by "|" (NULL as "-").
    std::vector<std::string> Query(const std::string& sql) const {
        std::vector<std::string> rows;
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_exec(
            handle, sql.c_str(),
            [](void* out, int count, char** values, char**) {
                std::string row;
                for (int i = 0; i < count; ++i)
                    row += (i ? "|" : "") + std::string(values[i] ? values[i] : "-");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
        sqlite3_close(handle);
        return rows;
    }
    void ExportTo(const std::string& table, int32_t action, const std::string& from = "") {
        exporter.Table = table;
        Export(from.empty() ? source : from, kTargetDatabase, db, action);
    }
    bool OpenFailed() const {
        return !ui::headless::Log().empty() &&
               ui::headless::Log().back().prompt == "Error opening file '" + db + "'";
    }
    std::string source, db;
};

TEST_F(DatabaseTargetTest, CreateNewReplacesOnlyTheNamedTable) {
    Sql("CREATE TABLE Other(a); INSERT INTO Other VALUES (7);");
    ExportTo("Press", 0);
    ExportTo("Press", 0);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(exporter.RecordsExported(), 5);
    const auto rows = Query("SELECT * FROM Press");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "2004-03-01 00:00:00|1899-12-30 08:15:00|R0|1.5");
    EXPECT_EQ(Query("SELECT type FROM pragma_table_info('Press')"),
              (std::vector<std::string>{"DATETIME", "DATETIME", "TEXT(8)", "DOUBLE"}));
    EXPECT_EQ(Query("SELECT a FROM Other"), std::vector<std::string>{"7"});
}

TEST_F(DatabaseTargetTest, AppendChecksTheLayout) {
    ExportTo("Press", 1);  // a missing table is created
    ExportTo("Press", 1);
    EXPECT_EQ(Query("SELECT count(*) FROM Press"), std::vector<std::string>{"10"});
    const std::string wider =
        CreateApplication("Wider", {{"Part No", "T", 10}, {"Width", "N", 6, 2}},
                          {{"2004-03-01", "08:15:00", {vb::Variant("W"), vb::Variant(1.0)}}});
    ExportTo("Press", 1, wider);
    EXPECT_TRUE(OpenFailed());
    EXPECT_EQ(Query("SELECT count(*) FROM Press"), std::vector<std::string>{"10"});
}

TEST_F(DatabaseTargetTest, ANameDifferingOnlyInCaseIsAnOpenFailure) {
    Sql("CREATE TABLE Press(a); INSERT INTO Press VALUES (1);");
    ExportTo("press", 0);
    EXPECT_TRUE(OpenFailed());
    EXPECT_EQ(Query("SELECT a FROM Press"), std::vector<std::string>{"1"});
}

TEST_F(DatabaseTargetTest, OutsideTextNeverBecomesStatementText) {
    Sql("CREATE TABLE other(a); INSERT INTO other VALUES (1); CREATE TABLE t(a);");
    const std::string evil = "x\"; DROP TABLE other; --";
    const std::string value = "'); DELETE FROM t; --";
    const std::string quoted =
        CreateApplication("Quoted", {{"Part", "T", 30}}, {{"2004-03-01", "08:15:00", {vb::Variant(value)}}});
    ExportTo(evil, 0, quoted);
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(Query("SELECT Part FROM \"x\"\"; DROP TABLE other; --\""), std::vector<std::string>{value});
    EXPECT_EQ(Query("SELECT a FROM other"), std::vector<std::string>{"1"});
    EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 't'"), std::vector<std::string>{"1"});
    ExportTo(std::string("a\0b", 3), 0, quoted);
    EXPECT_TRUE(OpenFailed());
}

TEST_F(DatabaseTargetTest, AFileThatIsNoDatabaseStaysUntouched) {
    const std::string bytes(300, 'x');
    files::WriteAllBytes(db, bytes);
    ExportTo("Press", 0);
    EXPECT_TRUE(OpenFailed());
    EXPECT_EQ(Read(db), bytes);
    exporter.DBtype = kTargetDatabase;
    ui::headless::Clear();
    EXPECT_EQ(exporter.GetTableNames(), "");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Error Opening database");
    EXPECT_EQ(ui::headless::Log()[0].title, "JXUtilities");
    EXPECT_EQ(Read(db), bytes);
}

TEST_F(DatabaseTargetTest, TableNamesLeaveOutSystemTables) {
    Sql("CREATE TABLE Orders(a); CREATE TABLE MSysObjects(a); CREATE TABLE msysx(a);"
        "CREATE TABLE Lots(id INTEGER PRIMARY KEY AUTOINCREMENT);");
    exporter.Database = db;
    exporter.DBtype = kTargetDatabase;
    EXPECT_EQ(exporter.GetTableNames(), "Orders|Lots");
    exporter.DBtype = kTargetCsv;
    EXPECT_EQ(exporter.GetTableNames(), "");
    exporter.DBtype = kTargetDatabase;
    exporter.Database = Path("missing.mdb");
    EXPECT_EQ(exporter.GetTableNames(), "");
    EXPECT_FALSE(files::exists(exporter.Database));
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(DatabaseTargetTest, AFailedWriteKeepsTheRowsBeforeIt) {
    Sql("CREATE TABLE Press(\"Date\" DATETIME, \"Time\" DATETIME, Part TEXT(8) UNIQUE, Width DOUBLE);"
        "INSERT INTO Press VALUES (NULL, NULL, 'R3', NULL);");
    ExportTo("Press", 1);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Error writing to file '" + db + "'");
    EXPECT_EQ(exporter.RecordsExported(), 3);
    EXPECT_TRUE(exporter.StepFailed());
    EXPECT_EQ(Query("SELECT Part FROM Press ORDER BY rowid"),
              (std::vector<std::string>{"R3", "R0", "R1", "R2"}));
}

// A commit whose journal the disk fails at its sync says so in the system's words; the database is
// as it was, and a new one is not made.
TEST_F(DatabaseTargetTest, ASyncThatFailsOnAFullDiskSaysDiskFull) {
    ExportTo("Press", 0);
    const std::vector<std::string> before = Query("SELECT * FROM Press");
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "into a database" : "a new database");
        if (!existed) db = Path("new.mdb");
        ui::headless::Clear();
        {
            const JournalSyncFails full;
            ExportTo("Press", 1);
        }
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        EXPECT_EQ(ui::headless::Log()[0].prompt, "Error closing file '" + db + "'\r\nDisk full");
        EXPECT_EQ(exporter.RecordsExported(), 0);
        if (existed) {
            EXPECT_EQ(Query("SELECT * FROM Press"), before);
            EXPECT_FALSE(std::filesystem::exists(db + "-journal"));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(db));
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().filename().string().find(".jx-"), std::string::npos) << entry.path();
}

// A connection string given for the database file is refused, its passwords masked in the message,
// and no file is made under it, whatever its folder.
TEST_F(DatabaseTargetTest, AConnectionStringIsRefusedAndShowsNoPassword) {
    const struct Case {
        std::string database, secret, shown;
    } cases[] = {
        {"Provider=Foo;Data Source=/nofolder/x.mdb;PWD=s3cr3tX", "s3cr3tX",
         "Provider=Foo;Data Source=/nofolder/x.mdb;PWD=****"},
        {"Driver={PostgreSQL Unicode};Server=db;Uid=jx;PWD=s3cr3tY", "s3cr3tY",
         "Driver={PostgreSQL Unicode};Server=db;Uid=jx;PWD=****"},
        {"Data Source=x.db;\tPassword=s3cr3tZ", "s3cr3tZ", "Data Source=x.db;\tPassword=****"},
    };
    for (const Case& c : cases) {
        ui::headless::Clear();
        db = c.database;
        ExportTo("Press", 0);
        ASSERT_EQ(ui::headless::Log().size(), 1u) << c.database;
        const std::string& prompt = ui::headless::Log()[0].prompt;
        EXPECT_EQ(prompt.find(c.secret), std::string::npos) << prompt;
        EXPECT_EQ(prompt.rfind("Error opening file '" + c.shown + "'\r\n", 0), 0u) << prompt;
        EXPECT_NE(prompt.find("connection string"), std::string::npos) << prompt;
        EXPECT_EQ(exporter.RecordsExported(), 0);
    }
    // Only the source application's files are in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().filename().string().rfind("Press1", 0), 0u) << entry.path();
        }
}

TEST_F(DatabaseTargetTest, AnEmptyTextIsNull) {
    const std::string blank =
        CreateApplication("Blank", {{"Part", "T", 8}, {"Width", "N", 6, 2}},
                          {{"2004-03-01", "08:15:00", {vb::Variant(""), vb::Variant::Null()}}});
    ExportTo("B", 0, blank);
    EXPECT_EQ(Query("SELECT Part, Width FROM B"), std::vector<std::string>{"-|-"});
}

}  // namespace
}  // namespace jxutil::testing
