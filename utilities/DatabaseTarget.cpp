#include "utilities/DatabaseTarget.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "tool/database/ConnectionString.h"
#include "utilities/CellValues.h"
#include "utilities/DatabaseFiles.h"
#include "utilities/StagedFile.h"
#include "utilities/TextTargets.h"

namespace jxutil {
namespace {

constexpr int kLongestText = 255;
constexpr const char* kDateTimeType = "DATETIME";
constexpr const char* kMemoType = "MEMO";
constexpr const char* kDoubleType = "DOUBLE";
constexpr const char* kListTables = "SELECT name FROM sqlite_master WHERE type = 'table'";
constexpr const char* kColumnTypes = "SELECT type FROM pragma_table_info(?1)";
constexpr const char* kJournalEnding = "-journal";
constexpr const char* kConnectionStringRefused =
    "The database is a file: a connection string does not name one: ";

// The database's failure: a file the system could not write or open is the file layer's error
// for its reason (a full disk, a missing folder), which the export tells; any other is SQLite's.
[[noreturn]] void Fail(sqlite3* db, const std::string& path) {
    if (!db) throw std::runtime_error("database not opened");
    const int code = sqlite3_errcode(db) & 0xff;
    int system = sqlite3_system_errno(db);
    // A write cut short leaves no system error: the disk took no more.
    if (code == SQLITE_FULL) files::RaiseErrno(system != 0 ? system : ENOSPC, path, "");
    // The connection takes the system's error as it stands when it reports, which later calls may
    // have changed; the failed call's own (a full disk at a journal's sync) was kept as it came.
    if (code == SQLITE_IOERR) {
        const int failedCall = TakeDatabaseFileError();
        files::RaiseErrno(failedCall != 0 ? failedCall : system != 0 ? system : EIO, path, "");
    }
    if (code == SQLITE_CANTOPEN && system != 0) files::RaiseErrno(system, path, "");
    // A file the system lets this user read but not write.
    if (code == SQLITE_READONLY) files::RaiseErrno(EACCES, path, "");
    throw std::runtime_error(sqlite3_errmsg(db));
}

[[noreturn]] void Fail(sqlite3* db) {
    const char* path = sqlite3_db_filename(db, "main");
    Fail(db, path ? path : "");
}

// Names never become statement text unquoted: inner quotes doubled, a NUL refused.
std::string QuotedName(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '\0') throw std::runtime_error("a name holds a NUL");
        out += c;
        if (c == '"') out += c;
    }
    return out + "\"";
}

std::string DeclaredType(jxrep::jxDataField& field) {
    const int32_t type = field.FieldType();
    if (type == jxrep::jxDateTime) return kDateTimeType;
    if (type >= jxrep::jxText && type <= jxrep::jxLookup)
        return field.Length() > kLongestText ? kMemoType : "TEXT(" + std::to_string(field.Length()) + ")";
    return kDoubleType;
}

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr) !=
            SQLITE_OK)
            Fail(db);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() { return statement_; }
    // True for a row, false at the end.
    bool Step() {
        const int step = sqlite3_step(statement_);
        if (step == SQLITE_ROW) return true;
        if (step != SQLITE_DONE) Fail(db_);
        return false;
    }
    std::string Text(int column) {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class Connection {
public:
    Connection(const std::string& path, int flags) {
        TakeDatabaseFileError();
        if (sqlite3_open_v2(path.c_str(), &db_, flags, KeepingDatabaseFiles()) != SQLITE_OK) {
            sqlite3* failed = std::exchange(db_, nullptr);
            try {
                Fail(failed, path);
            } catch (...) {
                sqlite3_close(failed);
                throw;
            }
        }
        // SQLite opens a file it may not write for reading instead; a writer is refused at once.
        if ((flags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(db_, "main") == 1) {
            sqlite3_close(std::exchange(db_, nullptr));
            files::RaiseErrno(EACCES, path, "");
        }
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* get() const { return db_; }
    void Exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db_);
    }
    std::vector<std::string> Tables() {
        std::vector<std::string> names;
        Statement list(db_, kListTables);
        while (list.Step()) names.push_back(list.Text(0));
        return names;
    }

private:
    sqlite3* db_ = nullptr;
};

class DatabaseTarget : public ExportTarget {
public:
    explicit DatabaseTarget(const ExportJob& job)
        : repository_(job.repository), path_(files::resolve(job.database)), existed_(files::exists(path_)) {
        try {
            Open(job);
        } catch (...) {
            Discard();
            throw;
        }
    }
    ~DatabaseTarget() override { Release(); }

    void Write() override {
        dropped_ = 0;
        sqlite3_stmt* insert = insert_->get();
        sqlite3_reset(insert);
        // Every parameter is bound afresh below, so no binding of the last row is left to clear.
        for (int c = 1; c <= static_cast<int>(types_.size()); ++c) Bind(insert, c);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            // A row the disk failed takes the transaction, and what the export wrote before, with
            // it; a row the table refused (a unique column) leaves the rows before it.
            sqlite3* db = connection_->get();
            const int code = sqlite3_errcode(db) & 0xff;
            const bool lost = code == SQLITE_FULL || code == SQLITE_IOERR || sqlite3_get_autocommit(db);
            try {
                Fail(db);
            } catch (...) {
                if (lost) Discard();
                throw;
            }
        }
        ++written_;
    }
    void Close() override {
        dropped_ = 0;
        // A failed row has dropped the transaction already, and told its error.
        if (!connection_) return;
        insert_.reset();
        try {
            connection_->Exec("COMMIT");
        } catch (...) {
            // What the transaction wrote is rolled back; a database the export made goes with it.
            Discard();
            throw;
        }
        inTransaction_ = false;
        connection_.reset();
        if (!staged_) return;
        try {
            staged_->PlaceWritten();
        } catch (...) {
            Discard();
            throw;
        }
        staged_.reset();
    }
    int32_t Dropped() const override { return dropped_; }

private:
    void Open(const ExportJob& job) {
        RemoveLeftovers();
        // A new database is made under a name of its own and takes the target's only once its
        // table and rows are committed: an export that ends on the way leaves no database without
        // its table, and what it left the next export removes.
        if (!existed_) staged_ = std::make_unique<StagedFile>(path_);
        connection_ = std::make_unique<Connection>(staged_ ? staged_->path() : path_, SQLITE_OPEN_READWRITE);
        connection_->Exec("BEGIN IMMEDIATE");
        inTransaction_ = true;
        const std::string table = QuotedName(job.table);
        auto& columns = *repository_->Fields();
        for (int32_t c = 1; c <= columns.Count(); ++c)
            types_.push_back(DeclaredType(*columns.Item(vb::Variant(c))));

        bool found = false;
        for (const std::string& name : connection_->Tables()) found = found || name == job.table;
        if (found && job.action == 0) {
            connection_->Exec("DROP TABLE " + table);
            found = false;
        }
        if (found) {
            CheckLayout(job.table);
        } else {
            std::string create = "CREATE TABLE " + table + " (";
            for (int32_t c = 1; c <= columns.Count(); ++c)
                create += (c > 1 ? ", " : "") +
                          QuotedName(CleanName(columns.Item(vb::Variant(c))->FieldName())) + " " +
                          types_[static_cast<size_t>(c - 1)];
            connection_->Exec(create + ")");
        }
        for (const std::string& type : types_)
            kinds_.push_back(type == kDoubleType     ? Kind::Number
                             : type == kDateTimeType ? Kind::DateTime
                                                     : Kind::Text);
        values_.resize(types_.size());
        std::string insert = "INSERT INTO " + table + " VALUES (";
        for (size_t c = 1; c <= types_.size(); ++c) insert += (c > 1 ? ", ?" : "?");
        insert_ = std::make_unique<Statement>(connection_->get(), insert + ")");
    }

    // Count, types and text sizes must match the view's; names are not compared.
    void CheckLayout(const std::string& table) {
        Statement columns(connection_->get(), kColumnTypes);
        sqlite3_bind_text(columns.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        size_t c = 0;
        while (columns.Step()) {
            if (c >= types_.size() || vb::UCase(vb::Trim(columns.Text(0))) != types_[c])
                throw std::runtime_error("the table's columns differ from the view's");
            ++c;
        }
        if (c != types_.size()) throw std::runtime_error("the table's columns differ from the view's");
    }

    // The texts stay in `values_` until the row is stored, so SQLite reads them where they are.
    void Bind(sqlite3_stmt* insert, int c) {
        const size_t column = static_cast<size_t>(c - 1);
        std::string& text = values_[column];
        text = repository_->GetFormattedData(1, c);
        if (text.empty()) {
            sqlite3_bind_null(insert, c);
        } else if (kinds_[column] == Kind::Number) {
            const std::optional<double> number = CellNumber(text);
            if (!number) throw std::runtime_error("no number: " + text);
            sqlite3_bind_double(insert, c, *number);
        } else if (kinds_[column] == Kind::DateTime) {
            std::optional<std::string> when = CellDateTime(text);
            if (!when) throw std::runtime_error("no date: " + text);
            text = std::move(*when);
            sqlite3_bind_text(insert, c, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_text(insert, c, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }

    // Every row written is lost with the transaction.
    void Discard() {
        dropped_ = written_;
        written_ = 0;
        Release();
        if (staged_) {
            const std::string journal = staged_->path() + kJournalEnding;
            staged_.reset();
            std::remove(journal.c_str());
            return;
        }
        // A journal the failure left beside the database is played back by its next opening.
        if (!files::exists(path_ + kJournalEnding)) return;
        try {
            Connection(path_, SQLITE_OPEN_READWRITE).Exec("SELECT count(*) FROM sqlite_master");
        } catch (const std::exception&) {
            // Then the next export's opening does it.
        }
    }

    // The new databases of exports that ended on the way, and their journals.
    void RemoveLeftovers() const {
        files::RemoveLeftReplacements(path_);
        const std::string folder = files::NativeFolderOf(path_);
        try {
            for (const std::string& name :
                 files::FindFiles(folder + "/" + std::string(files::kWholeFileTempPrefix) +
                                  files::FileNameOf(path_) + "-??????" + kJournalEnding)) {
                const std::string journal = folder + "/" + name;
                if (!files::exists(
                        journal.substr(0, journal.size() - std::string_view(kJournalEnding).size())))
                    std::remove(journal.c_str());
            }
        } catch (const std::exception&) {
            // A folder that cannot be listed keeps what it holds.
        }
    }

    void Release() {
        insert_.reset();
        if (connection_ && inTransaction_)
            sqlite3_exec(connection_->get(), "ROLLBACK", nullptr, nullptr, nullptr);
        inTransaction_ = false;
        connection_.reset();
    }

    enum class Kind { Number, DateTime, Text };

    std::shared_ptr<jxrep::JxRepository> repository_;
    std::string path_;
    bool existed_;
    std::vector<std::string> types_;
    std::vector<Kind> kinds_;
    std::vector<std::string> values_;     // the row being stored
    std::unique_ptr<StagedFile> staged_;  // a new database, until it has the target's name
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Statement> insert_;
    bool inTransaction_ = false;
    int32_t written_ = 0, dropped_ = 0;
};

bool IsSystemTable(const std::string& name) {
    return vb::UCase(name.substr(0, 4)) == "MSYS" || name.rfind("sqlite_", 0) == 0;
}

}  // namespace

std::unique_ptr<ExportTarget> OpenDatabaseTarget(const ExportJob& job) {
    // A connection string would become a file of that name, its passwords in it.
    if (jxtool::IsConnectionString(job.database))
        throw RefusedSetting(kConnectionStringRefused + jxtool::MaskedConnectionString(job.database));
    return std::make_unique<DatabaseTarget>(job);
}

std::string DatabaseTableNames(const std::string& path) {
    Connection connection(files::resolve(path), SQLITE_OPEN_READONLY);
    std::string names;
    for (const std::string& name : connection.Tables())
        if (!IsSystemTable(name)) names += (names.empty() ? "" : "|") + name;
    return names;
}

}  // namespace jxutil
