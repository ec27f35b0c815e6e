#pragma once
// The database target: a table of an SQLite database file, created or appended to after its
// columns were checked against the view. The run is one transaction, committed at the close.
#include <memory>
#include <string>

#include "utilities/ExportTarget.h"

namespace jxutil {

std::unique_ptr<ExportTarget> OpenDatabaseTarget(const ExportJob& job);

// The user tables of an existing database, joined by "|"; raises when the file is no database.
// Opens read-only and changes nothing.
std::string DatabaseTableNames(const std::string& path);

}  // namespace jxutil
