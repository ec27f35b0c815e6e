#pragma once
// Connection strings ("Driver={SQLite3};Database=c:\data\line.db;", "DSN=Plant;UID=op;PWD=x;"):
// which kind of database they name and how they may be shown.
#include <string>
#include <string_view>

namespace jxtool {

enum class ConnectionKind { Unsupported, SQLite, Odbc };

struct ConnectionTarget {
    ConnectionKind kind = ConnectionKind::Unsupported;
    std::string database;  // the SQLite file, or the ODBC connection string as given
};

// A SQLite file (an existing file with the SQLite header, named by Database, Data Source or DBQ),
// else an ODBC string (DSN, FILEDSN or a Driver, with no other provider named), else unsupported.
ConnectionTarget TargetOf(std::string_view connectionString);

// Whether `text` is written as a connection string: it holds a key of one ("Provider", "Driver",
// "DSN", "Data Source", "UID", "PWD", a password key, ...) followed by "=".
bool IsConnectionString(std::string_view text);

// The string with the value of every password key replaced by "****": PWD, and any key whose name
// holds "Password" ("Jet OLEDB:Database Password"), in any letter case. A value in braces or quotes
// is replaced whole, the ";" inside it included. The value of any other key that holds a connection
// string of its own (Extended Properties="DSN=x;PWD=y", quoted or not) has its passwords masked the
// same way, and the rest of it kept as written.
std::string MaskedConnectionString(std::string_view connectionString);
// `text` (a driver's message about the connection) with every password of the string replaced by
// "****", so that a driver that repeats the string shows no secret.
std::string WithoutPasswords(std::string_view text, std::string_view connectionString);

}  // namespace jxtool
