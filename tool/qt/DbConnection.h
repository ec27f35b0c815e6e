#pragma once
// A database connection for scripts over Qt SQL: a SQLite file or an ODBC data source, opened by
// connection string, and the recordset of one query run over it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "tool/database/DbRecordset.h"

namespace jxtool::qt {

class DbConnection : public com::Dispatchable<DbConnection> {
public:
    DbConnection();
    ~DbConnection() override;
    static const com::MemberTable<DbConnection>& Members();

    int32_t State() const;
    // The string of the last Open with its passwords masked.
    const std::string& ConnectionString() const { return connectionString_; }
    // A string naming no database this platform reaches leaves the connection closed; a database
    // that refuses it raises the driver's error, with the string's passwords masked.
    void Open(const std::string& connectionString);
    void Close();
    // The rows of the query, read whole; a closed recordset for a statement that returns none; a
    // query the database refuses raises its error.
    std::shared_ptr<DbRecordset> Query(const std::string& sql);

private:
    std::string name_;
    std::string connectionString_;
    bool open_ = false;
};

}  // namespace jxtool::qt
