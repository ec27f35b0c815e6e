/*
 * Runs one SQL query for a script, keeps its recordset and can replace that recordset by its
 * transposed form. OpenDatabase first closes what an earlier call left open, then connects and
 * queries; PivotRecordset works on whatever recordset is held at that moment. Scripts can read and
 * replace both the connection and the recordset, so either pointer may be null when a method
 * starts. The checks made here end in lastErrorMessage_, while errors thrown by the connection
 * pass through to the caller.
 */
#include "tool/qt/Database.h"

#include "platform/ui/Ui.h"
#include "tool/database/ConnectionString.h"
#include "tool/database/Transpose.h"

namespace jxtool::qt {
namespace {

constexpr const char* kNoConnectionString = "Connection String cannot be blank";
constexpr const char* kNoSql = "SQL Query String cannot be blank";
constexpr const char* kConnectionFailed = "Error Opening Database using Connection String: ";
constexpr const char* kQueryFailed = "Error Opening Recordset using SQL: ";
constexpr const char* kNoRecordset = "No Recordset To Pivot";
constexpr const char* kNoRecords = "No Records Found To Pivot";
// A transpose lets the message loop turn once every this many input rows (the first row's turn
// included): a turn costs far more than a row, and a hundred rows still take well under a
// millisecond, so the window stays responsive and a cancel is seen at once.
constexpr int kRowsPerLoopTurn = 100;

}  // namespace

Database::Database() = default;

Database::~Database() {
    try {
        CloseDatabase();
    } catch (...) {
        // Releasing the object never fails its holder.
    }
}

const com::MemberTable<Database>& Database::Members() {
    using C = Database;
    static const auto table = com::MemberTable<C>("Database")
                                  .Method("TransposeRecordSet", &C::TransposeRecordSet)
                                  .Property("Connection", &C::Connection, &C::setConnection)
                                  .Property("Recordset", &C::Recordset, &C::setRecordset)
                                  .Property("LastErrorMessage", &C::LastErrorMessage, &C::setLastErrorMessage)
                                  .Method("OpenDatabase", &C::OpenDatabase)
                                  .Method("CloseDatabase", &C::CloseDatabase)
                                  .Method("PivotRecordset", &C::PivotRecordset);
    return table;
}

std::shared_ptr<DbRecordset> Database::TransposeRecordSet(const std::shared_ptr<DbRecordset>& OldRecordset) {
    // The counter lives inside the mutable lambda, so each transpose starts again at 0 and the
    // loop turns at rows 0, 100, 200 and so on.
    return TransposeRecords(OldRecordset, [rows = 0]() mutable {
        if (rows++ % kRowsPerLoopTurn == 0) ui::DoEvents();
    });
}

bool Database::OpenDatabase(const std::string& ConnectionString, const std::string& SQL) {
    // This also clears the last message, so it has to come before any step that sets one.
    CloseDatabase();
    // A script may have set either one to nothing; both are then renewed together.
    if (!connection_ || !recordset_) {
        connection_ = std::make_shared<DbConnection>();
        recordset_ = std::make_shared<DbRecordset>();
    }
    if (ConnectionString.empty()) {
        lastErrorMessage_ = kNoConnectionString;
        return false;
    }
    if (SQL.empty()) {
        lastErrorMessage_ = kNoSql;
        return false;
    }
    connection_->Open(ConnectionString);
    // Open returns without an error but still closed when the string names an unsupported kind of
    // database. A database that refuses the connection throws instead and does not get here.
    if (connection_->State() != DbRecordset::kStateOpen) {
        lastErrorMessage_ = kConnectionFailed + MaskedConnectionString(ConnectionString);
        return false;
    }
    recordset_ = connection_->Query(SQL);
    if (recordset_->State() == DbRecordset::kStateOpen) return true;
    lastErrorMessage_ = kQueryFailed + SQL;
    return false;
}

void Database::CloseDatabase() {
    lastErrorMessage_.clear();
    // The recordset is closed before the connection it may have come from.
    if (recordset_ && recordset_->State() == DbRecordset::kStateOpen) recordset_->Close();
    if (connection_ && connection_->State() == DbRecordset::kStateOpen) connection_->Close();
}

void Database::PivotRecordset() {
    lastErrorMessage_.clear();
    if (!recordset_) {
        lastErrorMessage_ = kNoRecordset;
        return;
    }
    if (recordset_->EOF_()) {
        lastErrorMessage_ = kNoRecords;
        return;
    }
    recordset_ = TransposeRecordSet(recordset_);
}

}  // namespace jxtool::qt
