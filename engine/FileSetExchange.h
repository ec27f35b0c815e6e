#pragma once
// Putting a new set of an application's files in place of the old one so that, whatever happens on
// the way (a failed rename, a full disk, the program killed), the application is wholly the old or
// wholly the new set. The new files are written beforehand under names of their own and flushed
// here; a journal naming every file's old, aside and new name is written and flushed beside each
// application; the old files move to their aside names, the new ones to the application's names;
// the replaced files go; the journal goes last. Every open of an application (for reading too, where
// its folder can be written) and every taking of its write lock first finishes or undoes an exchange
// whose journal it finds (RecoverFileSetExchange). A set renamed (PlanSetRename), removed (every
// target going, to the trash) or with files other than its records replaced (the views directory
// and view files of an older form converted) changes the same way.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ApplicationSet.h"
#include "engine/RewriteLocks.h"

namespace jxaccess {

// One file of an exchange: `incoming` takes the place of `target`; an empty `incoming` means that the
// target goes and nothing takes its place.
struct FileReplacement {
    std::string target;
    std::string incoming;
};

// What becomes of the files the exchange replaced.
enum class ReplacedFiles {
    Deleted,
    Recycled,  // to the recycle bin, each under its own name and path
};

struct ExchangeFailure {
    std::string path;  // the file the failed step worked on
    int32_t number = 0;
    std::string description;
};

struct ExchangePlan {
    // Base names of the applications whose files change; each gets the journal, so that opening any
    // of them finishes or undoes the exchange.
    std::vector<std::string> applications;
    std::vector<FileReplacement> files;
    ReplacedFiles replaced = ReplacedFiles::Deleted;
    // Files of the program's own (what it wrote for the exchange and did not put in place) that go
    // once the exchange is done, also when an open finishes it.
    std::vector<std::string> discardWhenDone;
    // Asked before an application's file is moved aside: true refuses the step (the file is in use).
    std::function<bool(const std::string& path)> inUse;
    // Asked after a failed step: true runs it again, false undoes the exchange. Unset: undo at once.
    std::function<bool(const ExchangeFailure&)> retry;
};

struct ExchangeResult {
    bool done = false;        // every target holds its new file; else every file is as before
    ExchangeFailure failure;  // the step that made the exchange undo itself
};

// Runs the exchange under the write locks `held` of every application whose files change (a set
// of other files, with no template, needs none): an application they do not hold fails the
// exchange before anything is touched. For an application whose lock was made while it was missing,
// what lies under its name (a script, a counter, views of an application removed before) goes to
// the trash before the new set moves in: nothing of another application acts on the one made. A failure while
// undoing raises (vb::Error) with every file still on disk under its own, aside or new name and the journal
// left, so that the next open finishes the undo.
ExchangeResult ExchangeFiles(const ExchangePlan& plan, const RewriteLocks& held);
// The same under the locks this program holds on the data file of each application whose files
// change, through whichever of its objects (an object's own write lock, a ChangeLock): for a change
// of files that are no records (the views directory and the view files).
ExchangeResult ExchangeFilesHeldHere(const ExchangePlan& plan);

// The plan that puts the set at `incomingBase` in place of the set at `base`: each member (in
// `scope`) either set has; a member the new set lacks goes.
ExchangePlan PlanSetExchange(const std::string& base, const std::string& incomingBase, MemberScope scope);

// The plan that gives the set at `base` the name `newBase`: each member it has (its view files as
// `views` finds them) moves to the same member of the new name, the template last; the journal lies
// beside both names, so that opening either finishes a rename a program ended mid-way. The new name
// holds no member of its own (the caller looks, under the locks of both names).
ExchangePlan PlanSetRename(const std::string& base, const std::string& newBase, ViewFiles views);

// What an open for writing does first: an exchange of the application at `base` left by a program
// that ended mid-way is finished (or undone, when it was being undone). Only a journal that names
// `base` is acted on, only when every file it names is one of its applications' (JournalNames.h),
// and only on the files of the applications whose journals belong to the same exchange; any other
// file stays as it is. An exchange another program is running is left to it. True when something
// was mended. Never raises.
bool RecoverFileSetExchange(const std::string& base);

// True when the unfinished exchange of `base` (its own journal, naming only files of its own) is
// one of the application at `application` too: the journal names it.
bool ExchangeIncludes(const std::string& base, const std::string& application);

// Why the journal beside `base`, which names it, is no journal of this system's: it names a file
// that is none of its applications' (named in the text). Left as it is, it keeps the exchange
// pending, so that no write goes on beside it. Empty for any other journal, or none.
std::string ForeignJournalMessage(const std::string& base);

// True when an unfinished exchange of `base` has put the new set in place (what a reader then sees
// of it is the new set): its journal says it is done, or going forward with the new template in place.
bool ExchangeCommitted(const std::string& base);

// True when an exchange of `base` is unfinished: its own journal is on disk. A file under the
// journal's name that is no journal, or one of another application, leaves nothing pending.
bool ExchangePending(const std::string& base);

}  // namespace jxaccess
