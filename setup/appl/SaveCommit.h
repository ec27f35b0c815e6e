#pragma once
// The commit of a save: the temporary file set put in place of the application's files as one
// transaction, with a journal that lets the next start undo or finish a commit that was cut short.
#include <cstdint>
#include <string>
#include <vector>

namespace jxappl {

struct CommitSettings {
    std::string TemplatePath;  // the application's template, with its extension
    std::string TempBase;      // the temporary files' path without extension
    std::string AppFolder;
    std::string PreviousTemplateFile;
    bool SaveDataWithTemplate = false;
    bool LayoutChanged = false;
    int16_t HasAttributeFile = 0;
};

// One file of the application and what the commit does to it.
struct CommitMove {
    std::string Shown;  // the application file as the step names it
    std::string AppFile;
    std::string TempFile;
    std::string AsideFile;  // where the application's file waits until the commit is done
    bool Replaces = true;   // false: the application's file goes and nothing takes its place
};

// The moves of the commit in step order (data file, counter, index, template, script, attribute
// file, views directory, view files).
std::vector<CommitMove> PlanCommit(const CommitSettings& settings);

// True: the temporary set is the application's now and the replaced files are in the recycle
// bin. False: no application file changed; `commitFileName` names the failing step's file and
// `error` says what went wrong.
bool Save_Close(const CommitSettings& settings, std::string& commitFileName, std::string& error);

std::string JournalPath(const std::string& tempBase);
// A journal of an interrupted commit: an incomplete one is undone (the application's own files
// back, the temporary set removed), a complete one finished. True when there was one.
bool ResolveJournal(const std::string& tempBase);

}  // namespace jxappl
