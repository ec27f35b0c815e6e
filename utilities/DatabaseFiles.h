#pragma once
// The files of the database target's databases: SQLite's own file system underneath, with the
// system's reason for the last failed write, sync or truncation of any of them kept for the
// export's message. SQLite loses it once it has rolled back: a journal whose sync failed on a full
// disk is reported as an I/O error with no reason, the journal closed.
namespace jxutil {

// The name of the file system to open the databases with (sqlite3_open_v2), over SQLite's default
// one as it stands now.
const char* KeepingDatabaseFiles();
// The system's error (an errno value) of the last failed write, sync or truncation of a database
// file on this thread since the last call, 0 when none failed; the call forgets it.
int TakeDatabaseFileError();

}  // namespace jxutil
