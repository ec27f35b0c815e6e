#pragma once
// The temporary sets a rewrite of an application writes beside it, each named for the application
// and written only by the holder of its write lock: what a run that ended on the way left of one is
// known by its name to the next holder of that lock, who removes it as it begins.
#include <string>
#include <vector>

namespace jxaccess {

// How the names of the temporary sets of an application begin, its file name following.
inline constexpr const char* kRewrittenSetPrefix = "$TEMP$";      // reorganise, move: the source rewritten
inline constexpr const char* kStagedArchivePrefix = "$ARCHIVE$";  // move: a new archive
inline constexpr const char* kMergedSetPrefix = "$JXM$";          // merge: the target's new set
inline constexpr const char* kExportedSetPrefix = "$JXE$";        // export: a new application

// The application whose temporary set the application at `base` would be named as: its file name
// less the longest prefix above or of the editor's sets ("$", "$sort$") it begins with (any letter
// case). Empty for a name an application may take.
std::string TemporarySetOwnerOfName(const std::string& base);

// Raises (75, from `source`, naming the name and the application) when `base` is named as a
// temporary set of another application: such a set is removed or replaced by that application's
// writers, so no application takes the name. Every maker of an application by a user's name asks here.
void RefuseTemporarySetName(const std::string& base, const std::string& source);

// The temporary set `prefix` of the application at `base` (its base name): beside it, in its folder,
// so that the exchange's renames stay on one file system.
std::string TemporarySetOf(const std::string& base, const char* prefix);

// Every temporary set a run may write beside the application at `base`: those above and the
// application editor's. What an exchange brings in or leaves to go comes only from these.
std::vector<std::string> TemporarySetsOf(const std::string& base);

// A temporary set is known as a run's by its mark, `<set>.jxo`, which its writer puts beside it
// before the set's first file and which goes once no file of the set is left: files under a set's
// name without it are an application of its own (made under that name before such names were
// refused, or by hand), which no remover touches and no writer overwrites.
inline constexpr std::string_view kTemporarySetMarkExtension = ".jxo";
// True when the set at `set` carries a run's mark: the file is there and is one (a user's file of
// that name is none).
bool IsMarkedTemporarySet(const std::string& set);

// The same set, for a run holding the application's write lock that writes it now, marked as that
// run's: raises (75) when files of it are still there (another program holds them open, an exchange
// not finished names them, or they are an application of its own), which are no run's to overwrite.
std::string FreeTemporarySet(const std::string& base, const char* prefix);

// The mark of the temporary set at `set` goes when no record file of the set is left. Never raises.
void EndTemporarySet(const std::string& set);
// The same for every temporary set of the application at `base`: its lock's holder, as it lets go.
void EndTemporarySets(const std::string& base);

// Under the write lock of the application at `base`, as its holder begins: the record files of every
// marked temporary set of the application (those above; the editor's own sets it clears itself) that
// no other program holds open, with the mark, and the replacements (files::replaceFile) of the files of the
// application, of those sets and of the editor's that nobody holds locked, go. While an exchange of the
// application is unfinished nothing goes: its journal may name them. One look at the folder, and nothing more
// when it holds no such file. Never raises.
void RemoveLeftTemporarySets(const std::string& base);

}  // namespace jxaccess
