#pragma once
// Files a template or a procedure names for values to be written to (its transaction file LOGFILE,
// its fields' output files OUTPUT, an export's target) are never files of an application nor stored
// files of the system: an appended line or a value record there breaks that application's
// fixed-length files, past its write lock. Every writer of these files asks here first, and decides
// by the file the name reaches (links followed, hard links and other letter cases seen through),
// never by its spelling alone.
//
// Every program's writer of a file named by a user, a script, a procedure, a template or a settings
// file, and the rule it takes before anything is opened for writing (a new writer adds its row, and
// one to the table test import/tests/output_writers_test.cpp, which calls each writer's own check).
// A writer of a whole file writes it beside its name and puts it in place only whole
// (files::replaceFile, files::StagedReplacement); a failed write is told, never taken for success.
//
// | writer | file | rule |
// |---|---|---|
// | JXAdd, the entry control, a script's add | LOGFILE, the transaction file | RefuseTransactionFileTarget,
//   its kind judged under the file's lock; appended under that lock (files::AppendToSharedFile) |
// | JXAdd, the entry control, scripts' WriteOutputFile | a field's OUTPUT value file | RefuseValueFileTarget
//   (liveserver/ValueFile.h: RefuseWriteTarget reading as a value file); written beside and put in
//   place; a failed write fails the add with its reason |
// | every adder | the counter `<name>.jxn` | RefuseMemberReachingElsewhere |
// | exports (JXUtilities) | DATABASE= text file, workbook, database, application | RefuseWriteTarget;
//   an application RefuseSourceAsTarget and, made, RefuseTemporarySetName |
// | the move (JXUtilities) | the archive | RefuseTemporarySetName |
// | the utilities' procedure files (.EXP, .ORG, .MOV) | the procedure's name | RefuseOutputFile |
// | the viewer: reports, CSV, pictures of the screen, statistics report | the name chosen |
//   viewer::RefuseOutputFileName (viewer/shell/OutputFile.h), written beside and put in place |
// | every print: the viewer's (`--print=`, File > Print), the editor's grid, the report control, the
//   charts, the popup layout, the capture text, the versions window, the web page and its preview's
//   print button (jxqt::PrintPreviewThrough) | the PDF | RefuseOutputFile on the name (also one
//   chosen in the print dialog) through jxqt::PrintDocument; written into a jxqt::PrintFile and put
//   in place only whole |
// | the report control's CSV | the name chosen | RefuseOutputFile |
// | the scheduler's log (LogFilePath) | the log | sched::RefuseLogFile (RefuseUnlinkedOutputFile) in the
//   options dialog and at each append |
// | the merge (jxMerge) | the target application | RefuseSourceAsMergeTarget (SameApplicationFiles with
//   each source), RefuseTemporarySetName; its staged set FreeTemporarySet, removed on failure before
//   the lock goes |
// | the merge (jxMerge) | the merge file `.mrg` | RefuseOutputFile |
// | the popup editor's Export To Excel | the workbook | popup::RefuseWorkbookTarget (RefuseOutputFile, no
//   read-only file); xlsx::WriteWorkbook through files::StagedReplacement |
// | the capture program (JXRS232S) | the settings file; its sample files `<Field>.<n>` | RefuseOutputFile;
//   the samples RefuseUnlinkedOutputFile, every name before any write |
// | the importer (JXXLTOJX) | the application saved (Save As, Save then Go To) |
//   RefuseTemporarySetName (MakeApplication) |
// | the application editor (jxAppl) | Save As, the save-failure form's Save As | RefuseTemporarySetName,
//   and a FIFO, folder or missing folder refused before any question (setup/appl/SaveTarget.h) |
// | the application editor (jxAppl) | its sets `$<name>`, `$sort$<name>` | FreeTemporarySet: an unmarked
//   set is an application of its own, kept whole, the save refused |
// | the hub (JXSetup) | an application renamed | RefuseTemporarySetName |
// | a view saved as an application (JXselect) | the new application | RefuseTemporarySetName
//   (MakeApplication) |
// | the sync (PocketJXSync) | its activity log (LogFilePath of its settings) | RefuseUnlinkedOutputFile
//   at each entry, a refusal shown in the window's log; the device's record lists (.REC, .OUT) are
//   only read |
// | scripts (JXtool) | log files (Misc's log), HTML pages and web archives | RefuseOutputFile |
// | the keyword text library (jxText) | keyword files | RefuseOutputFile |
// | JXVersion | the version report | RefuseOutputFile |
// | JXFilePack | the package | RefuseOutputFile |
// | every program's trace | JX_TRACE's file | a FIFO, or a file new, empty or of trace lines only
//   (platform/trace: the platform knows no application) |
#include <string>
#include <string_view>

namespace jxaccess {

inline constexpr std::string_view kTransactionFileKey = "LOGFILE";
inline constexpr std::string_view kOutputFileKey = "OUTPUT";
inline constexpr std::string_view kCounterKey = "AUTONUMBER";
inline constexpr std::string_view kExportTargetKey = "DATABASE";

// The base name of the application whose set `path` belongs to: a name with the extension of a
// member (view files, the add note, the exchange's journal and the lock file of a set being made
// included) whose base has a template beside it, found in any letter case as opening the
// application finds it, also through a link. Empty for any other file.
std::string ApplicationOfMember(const std::string& path);

// Raises (error 75, naming `key` and the file) when `path` belongs to an application's set; an empty
// path is no file and passes.
void RefuseApplicationMember(std::string_view key, const std::string& path);

// What a stored file of the system `path` reaches is ("the settings store", "a popup table"); empty
// for any other file.
std::string StoredFileOfTheSystem(const std::string& path);

// How the first bytes of an existing file (up to kKindSampleBytes; `whole` when that is all of it)
// read: true when they are of the kind a writer writes. An empty file is of every kind.
using ReadsAsKind = bool (*)(std::string_view head, bool whole);
inline constexpr size_t kKindSampleBytes = 4096;

// Raises (error 75, naming `key` and the file, nothing opened for writing) unless `path` may be
// written as a file of the kind `readsAs` tells: it is new or a regular file that reads as that kind
// (`readsAs` null: of any kind), it is none of an application's files (by name, as any member of
// `ownBase`'s set by the file reached, a file of an application's temporary set), no file named as a
// member of an application (".jxd", ...) wherever its template lies, new or existing (what a killed
// rename or a moved template leaves holds that application's records, whatever they read as, and a
// file a writer made under such a name would pass for one), no stored file of the system, and no
// file with other names (hard links), which may be any of these under another name. An empty path is
// no file and passes.
void RefuseWriteTarget(std::string_view key, const std::string& path, ReadsAsKind readsAs,
                       const std::string& ownBase = "");

// The same for a file a user or a script names for a program's output of any content (a log, a
// page, a picture, a report): new or regular, none of an application's files nor of the system's,
// and of one name.
void RefuseOutputFile(std::string_view key, const std::string& path);

// The same for a file a program empties or appends to by its name alone (a log, the empty sample
// files of a capture): the name is no link either, which would carry the bytes into whatever file
// it leads to, a user's among them.
void RefuseUnlinkedOutputFile(std::string_view key, const std::string& path);

// The same for the transaction file of the application at `ownBase`.
void RefuseTransactionFileTarget(const std::string& path, const std::string& ownBase = "");

// Raises (error 75, naming the member and the file it reaches) when the member at `memberPath` of
// the application at `base` reaches, through a link, a file of another application or a stored file
// of the system. With `readsAs` set, an existing member must also be a regular file of that kind
// and have no other name (a hard link may be another application's file); without it, what is no
// regular file is left to the open, which refuses it without waiting.
void RefuseMemberReachingElsewhere(const std::string& memberPath, const std::string& base,
                                   ReadsAsKind readsAs = nullptr);

// True when the applications at the two bases share their template or their data file, by the file
// reached (a link, a hard link, another letter case, or ".." through a linked folder).
bool SameApplicationFiles(const std::string& targetBase, const std::string& sourceBase);
// Raises (error 75, naming both) when the application at `targetBase` is the one at `sourceBase`
// (SameApplicationFiles).
void RefuseSourceAsTarget(const std::string& targetBase, const std::string& sourceBase);

}  // namespace jxaccess
