#pragma once
// JXtool.Database: one query of the script's own SQL against a SQLite file or an ODBC data source,
// its recordset, and the wide table of time-stamped measurements. The helper runs the script's SQL
// as given and builds no statement from data. Failures of its own steps are reported in
// LastErrorMessage and the result of OpenDatabase; the database's own errors reach the script.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "tool/database/DbRecordset.h"
#include "tool/qt/DbConnection.h"

namespace jxtool::qt {

inline constexpr const char* kDatabaseProgId = "JXtool.Database";

class Database : public com::Dispatchable<Database> {
public:
    Database();
    ~Database() override;
    static const com::MemberTable<Database>& Members();

    // Nothing for no recordset or one without rows; the old recordset is closed.
    std::shared_ptr<DbRecordset> TransposeRecordSet(const std::shared_ptr<DbRecordset>& OldRecordset);
    const std::shared_ptr<DbConnection>& Connection() const { return connection_; }
    void setConnection(std::shared_ptr<DbConnection> value) { connection_ = std::move(value); }
    const std::shared_ptr<DbRecordset>& Recordset() const { return recordset_; }
    void setRecordset(std::shared_ptr<DbRecordset> value) { recordset_ = std::move(value); }
    const std::string& LastErrorMessage() const { return lastErrorMessage_; }
    void setLastErrorMessage(const std::string& value) { lastErrorMessage_ = value; }
    bool OpenDatabase(const std::string& ConnectionString, const std::string& SQL);
    void CloseDatabase();
    void PivotRecordset();

private:
    std::shared_ptr<DbConnection> connection_ = std::make_shared<DbConnection>();
    std::shared_ptr<DbRecordset> recordset_ = std::make_shared<DbRecordset>();
    std::string lastErrorMessage_;
};

}  // namespace jxtool::qt
