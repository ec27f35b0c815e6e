#pragma once
// The commit of a save: the temporary file set put in place of the application's files as one
// exchange (engine/FileSetExchange.h), whose journal lets the next open of the application finish
// or undo a commit that was cut short.
#include <cstdint>
#include <string>
#include <vector>

namespace jxaccess {
class RewriteLocks;
}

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
    bool Replaces = true;  // false: the application's file goes and nothing takes its place
};

// The moves of the commit in step order (data file, counter, index, template, script, attribute
// file, views directory, view files).
std::vector<CommitMove> PlanCommit(const CommitSettings& settings);

// The application's files that the commit replaces or removes, those that are there.
std::vector<std::string> FilesOfCommit(const CommitSettings& settings);

// Why a commit failed.
struct CommitFailure {
    int32_t number = 0;
    std::string description;
    bool heldByAnother = false;  // another program had the file open
};

// True: the temporary set is the application's now, the replaced files are in the recycle bin
// (each under its own name) and no file of the temporary set is left. False: no application file
// changed; `commitFileName` names the failing step's file and `failure` says what went wrong. A
// commit that could not be undone raises, its journal left for the next open.
bool Save_Close(const CommitSettings& settings, const jxaccess::RewriteLocks& held,
                std::string& commitFileName, CommitFailure& failure);

// The application's base name (folder and name without extension) of a commit.
std::string ApplicationBaseOf(const CommitSettings& settings);

}  // namespace jxappl
