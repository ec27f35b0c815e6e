/*
 * Wraps one Qt SQL connection for scripts and turns query results into recordsets of variants.
 * Open registers the connection with Qt under a name unique to the object, and Query and Close
 * look it up by that name, since no handle is kept as a member. The open_ flag tells whether such
 * a registration exists. Query copies all rows before it returns, so its recordset does not need
 * the connection afterwards.
 */
#include "tool/qt/DbConnection.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <limits>

#include "platform/qt/Text.h"
#include "platform/vb/Error.h"
#include "tool/database/ConnectionString.h"

namespace jxtool::qt {
namespace {

constexpr const char* kSource = "Microsoft OLE DB Provider";
// The data-access layer's numbers for a refused connection and a refused command.
constexpr int32_t kConnectionFailed = static_cast<int32_t>(0x80004005u);
constexpr int32_t kCommandFailed = static_cast<int32_t>(0x80040E14u);
constexpr double kMillisecondsPerDay = 86400000.0;
// Day 0 of a VB date, which makes 1 January 1900 day 2.
const QDate kDayZero(1899, 12, 30);

// Qt replaces an existing connection when another is added under the same name, so every object
// needs its own. The atomic counter keeps names distinct across threads too.
std::string FreshConnectionName() {
    static std::atomic<int> next{0};
    return "JXtool.Database." + std::to_string(++next);
}

vb::Variant FromQt(const QVariant& value) {
    // Tested before the type, because a typed null would otherwise convert to 0 or an empty
    // string.
    if (value.isNull()) return vb::Variant::Null();
    switch (value.typeId()) {
        case QMetaType::Bool: return vb::Variant(value.toBool());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            const qlonglong n = value.toLongLong();
            // A value that fits 32 bits stays an integer; a larger one, such as 3000000000,
            // becomes a double.
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                return vb::Variant(static_cast<int32_t>(n));
            return vb::Variant(static_cast<double>(n));
        }
        case QMetaType::Double:
        case QMetaType::Float: return vb::Variant(value.toDouble());
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            // Whole days since day 0 plus the time as a fraction of a day: 1 January 1900 at 18:00
            // gives 2 + 64800000 / 86400000 = 2.75. A plain date converts to midnight and has no
            // fraction.
            const QDateTime stamp = value.toDateTime();
            return vb::Variant::FromDate(static_cast<double>(kDayZero.daysTo(stamp.date())) +
                                         QTime(0, 0).msecsTo(stamp.time()) / kMillisecondsPerDay);
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // The explicit length keeps the bytes that follow a zero byte.
            return vb::Variant(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
        }
        default: return vb::Variant(jxqt::ToAnsi(value.toString()));
    }
}

}  // namespace

DbConnection::DbConnection() : name_(FreshConnectionName()) {}

DbConnection::~DbConnection() {
    Close();
}

const com::MemberTable<DbConnection>& DbConnection::Members() {
    using C = DbConnection;
    static const auto table = com::MemberTable<C>("Connection")
                                  .Property("State", &C::State)
                                  .Property("ConnectionString", &C::ConnectionString)
                                  .Method("Close", &C::Close);
    return table;
}

int32_t DbConnection::State() const {
    return open_ ? DbRecordset::kStateOpen : DbRecordset::kStateClosed;
}

void DbConnection::Open(const std::string& connectionString) {
    // Frees the connection name, which is registered again below.
    Close();
    // Shown to scripts as a connection shows it: without its password.
    connectionString_ = MaskedConnectionString(connectionString);
    const ConnectionTarget target = TargetOf(connectionString);
    // No error is raised here; the caller learns of it from State, which stays closed.
    if (target.kind == ConnectionKind::Unsupported) return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            target.kind == ConnectionKind::SQLite ? "QSQLITE" : "QODBC", QString::fromStdString(name_));
        db.setDatabaseName(jxqt::FromAnsi(target.database));
        if (!db.open()) {
            // The error text is taken while the handle still refers to the connection. The handle
            // is then emptied, because Qt requires that none is in use when a connection is
            // removed.
            const std::string message =
                WithoutPasswords(jxqt::ToAnsi(db.lastError().text()), connectionString);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QString::fromStdString(name_));
            throw vb::Error(kConnectionFailed, kSource, message);
        }
    }
    // Set only after success. The failure path has already removed the registration, so Close
    // finds nothing to undo.
    open_ = true;
}

void DbConnection::Close() {
    if (!open_) return;
    open_ = false;
    {
        // The false argument keeps the lookup from opening the connection. The inner block
        // destroys the handle before the removal below.
        QSqlDatabase db = QSqlDatabase::database(QString::fromStdString(name_), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromStdString(name_));
}

std::shared_ptr<DbRecordset> DbConnection::Query(const std::string& sql) {
    QSqlQuery query(QSqlDatabase::database(QString::fromStdString(name_), false));
    // Rows are read once from first to last, so the driver need not keep earlier ones for stepping
    // back.
    query.setForwardOnly(true);
    if (!query.exec(jxqt::FromAnsi(sql)))
        throw vb::Error(kCommandFailed, kSource, jxqt::ToAnsi(query.lastError().text()));
    if (!query.isSelect()) return std::make_shared<DbRecordset>();
    const QSqlRecord record = query.record();
    std::vector<std::string> columns;
    for (int c = 0; c < record.count(); ++c) columns.push_back(jxqt::ToAnsi(record.fieldName(c)));
    std::vector<std::vector<vb::Variant>> rows;
    // The query stands before its first row after exec, so next comes first, and an empty result
    // still yields the column names.
    while (query.next()) {
        std::vector<vb::Variant> row;
        for (int c = 0; c < record.count(); ++c) row.push_back(FromQt(query.value(c)));
        rows.push_back(std::move(row));
    }
    return std::make_shared<DbRecordset>(std::move(columns), std::move(rows));
}

}  // namespace jxtool::qt
