#include "setup/appl/SaveCommit.h"

#include <unistd.h>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SaveFileOps.h"

namespace jxappl {
namespace {

constexpr const char* kModule = "mJXT_Engine";
constexpr const char* kJournalExtension = ".jnl";
constexpr const char* kAsideInfix = ".old";
constexpr const char* kPending = "STATE=PENDING";
constexpr const char* kComplete = "STATE=COMPLETE";
constexpr const char* kMoveKey = "MOVE=";
constexpr const char* kSource = "mJXT_Engine";
constexpr int32_t kPermissionDenied = 70;
constexpr int32_t kFileNotFound = 53;

void Trace(const std::string& procedure, const std::string& message) {
    trace::DebugPrint(kModule, procedure, message);
}

// The application file as it is spelled on disk, so the new file keeps that spelling.
std::string OnDisk(const std::string& path) {
    return files::exists(path) ? files::resolve(path) : files::NativePath(path);
}

// `required`: the step has to put a file in place (the template), never only remove one.
void AddStep(std::vector<CommitMove>& moves, const std::string& tempBase, const std::string& shown,
             const std::string& extension, bool required = false) {
    CommitMove move;
    move.Shown = shown;
    move.AppFile = OnDisk(shown);
    move.TempFile = files::NativePath(tempBase + extension);
    move.AsideFile = files::NativePath(tempBase + kAsideInfix + extension);
    move.Replaces = required || files::exists(move.TempFile);
    if (move.Replaces || files::exists(move.AppFile)) moves.push_back(move);
}

std::vector<int16_t> CommittedViews(const std::string& tempBase) {
    std::vector<int16_t> numbers;
    if (!files::exists(tempBase + ".yvm")) return numbers;
    jxaccess::JXaccess views;
    views.OpenFile(vb::Variant(tempBase));
    views.LoadViewsDirectory();
    for (int i = 1; i <= views.Views()->Count(); ++i) numbers.push_back(views.Views()->Item(i)->No());
    views.CloseFile();
    return numbers;
}

std::string JournalText(const std::vector<CommitMove>& moves, const char* state) {
    std::string text = std::string(state) + "\r\n";
    for (const CommitMove& m : moves)
        text += std::string(kMoveKey) + (m.Replaces ? "R" : "D") + "\t" + m.AppFile + "\t" + m.AsideFile +
                "\t" + m.TempFile + "\r\n";
    return text;
}

bool ReadJournal(const std::string& path, std::vector<CommitMove>& moves, bool& complete) {
    std::vector<std::string> lines = files::SplitLines(files::ReadAllBytes(path, kSource));
    if (lines.empty()) return false;
    complete = lines[0] == kComplete;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].starts_with(kMoveKey)) continue;
        std::vector<std::string> parts = vb::Split(lines[i].substr(5), "\t");
        if (parts.size() != 4) return false;
        moves.push_back({parts[1], parts[1], parts[3], parts[2], parts[0] == "R"});
    }
    return true;
}

// Puts back what the moves changed, whatever point they reached: a new file back to its temporary
// name, then the set-aside file back. Each rename is tried twice, as one may fail for a moment.
bool Undo(const std::vector<CommitMove>& moves) {
    bool whole = true;
    auto tryMove = [&](const std::string& from, const std::string& to) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                savefiles::Move(from, to);
                return;
            } catch (const vb::Error& e) {
                Trace("Undo", "Error: " + std::to_string(e.Number()) + ": " + e.Description());
            }
        }
        whole = false;
    };
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        if (m->Replaces && !files::exists(m->TempFile) && files::exists(m->AppFile))
            tryMove(m->AppFile, m->TempFile);
        if (files::exists(m->AsideFile) && !files::exists(m->AppFile)) tryMove(m->AsideFile, m->AppFile);
    }
    return whole;
}

void DeleteQuietly(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            savefiles::Delete(path);
            return;
        } catch (const vb::Error& e) {
            Trace("Save_Close", "Error: " + std::to_string(e.Number()) + ": " + e.Description());
        }
    }
}

// After a complete commit: the replaced files to the recycle bin, then what is left of the set.
void Finish(const std::vector<CommitMove>& moves, const std::string& tempBase) {
    for (const CommitMove& m : moves) {
        try {
            savefiles::Recycle(m.AsideFile);
        } catch (const vb::Error&) {
            DeleteQuietly(m.AsideFile);
        }
    }
    for (const std::string& name : files::FindFiles(tempBase + ".*")) {
        const std::string path = files::FolderOf(tempBase) + name;
        if (!files::EqualsIgnoreCase(path, JournalPath(tempBase))) DeleteQuietly(path);
    }
    DeleteQuietly(JournalPath(tempBase));
}

void CheckReady(const std::vector<CommitMove>& moves, const std::string& tempBase,
                std::string& commitFileName) {
    const std::string folder =
        files::resolve(files::FolderOf(tempBase).empty() ? "." : files::FolderOf(tempBase));
    if (access(folder.c_str(), W_OK) != 0) throw vb::Error(kPermissionDenied, kSource, "Permission denied");
    for (const CommitMove& m : moves) {
        if (!m.Replaces) continue;
        commitFileName = m.Shown;
        if (!files::exists(m.TempFile)) throw vb::Error(kFileNotFound, kSource, "File not found");
        savefiles::Flush(m.TempFile);
    }
}

}  // namespace

std::vector<CommitMove> PlanCommit(const CommitSettings& s) {
    const std::string appBase = s.AppFolder + GetBaseFileName(s.TemplatePath);
    const bool previousApplication = s.PreviousTemplateFile == s.TemplatePath;
    const bool dataExists = files::exists(appBase + ".jxd");
    const bool dataStep = (s.SaveDataWithTemplate && (s.LayoutChanged || !previousApplication)) ||
                          (!s.SaveDataWithTemplate && !previousApplication && dataExists);
    // Records left in place keep the index and attribute records that go with them.
    const bool keepDataSet = !dataStep && dataExists;
    std::vector<CommitMove> moves;
    if (dataStep) AddStep(moves, s.TempBase, appBase + ".jxd", ".jxd");
    AddStep(moves, s.TempBase, appBase + ".jxn", ".jxn");
    if (!keepDataSet) AddStep(moves, s.TempBase, appBase + ".jxi", ".jxi");
    AddStep(moves, s.TempBase, s.TemplatePath, ".jxt", true);
    AddStep(moves, s.TempBase, appBase + ".jxx", ".jxx");
    if (s.HasAttributeFile != 0 && !keepDataSet) AddStep(moves, s.TempBase, appBase + ".jxa", ".jxa");
    AddStep(moves, s.TempBase, appBase + ".yvm", ".yvm");
    for (int16_t n : CommittedViews(s.TempBase)) {
        const std::string extension = ".V" + std::to_string(n);
        AddStep(moves, s.TempBase, appBase + extension, extension);
    }
    return moves;
}

std::string JournalPath(const std::string& tempBase) {
    return tempBase + kJournalExtension;
}

bool Save_Close(const CommitSettings& settings, std::string& commitFileName, std::string& error) {
    commitFileName.clear();
    std::vector<CommitMove> moves;
    const std::string journal = JournalPath(settings.TempBase);
    bool journalWritten = false;
    try {
        moves = PlanCommit(settings);
        CheckReady(moves, settings.TempBase, commitFileName);
        savefiles::Replace(journal, JournalText(moves, kPending));
        journalWritten = true;
        // The template goes first and comes back last: until the set is whole no program opens it.
        std::vector<const CommitMove*> order;
        for (const CommitMove& m : moves)
            if (m.Shown == settings.TemplatePath)
                order.insert(order.begin(), &m);
            else
                order.push_back(&m);
        for (const CommitMove* m : order) {
            commitFileName = m->Shown;
            if (files::exists(m->AppFile)) savefiles::Move(m->AppFile, m->AsideFile);
        }
        for (auto m = order.rbegin(); m != order.rend(); ++m) {
            commitFileName = (*m)->Shown;
            if ((*m)->Replaces) savefiles::Move((*m)->TempFile, (*m)->AppFile);
        }
        commitFileName.clear();
        savefiles::Replace(journal, JournalText(moves, kComplete));
    } catch (const vb::Error& e) {
        error = e.Description();
        Trace("Save_Close", "Error: " + std::to_string(e.Number()) + ": " + e.Description());
        if (commitFileName.empty() && !moves.empty()) commitFileName = moves.front().Shown;
        if (!journalWritten) return false;
        // A journal that cannot go keeps telling the next start to undo what is already undone.
        if (Undo(moves)) DeleteQuietly(journal);
        return false;
    }
    Finish(moves, settings.TempBase);
    return true;
}

bool ResolveJournal(const std::string& tempBase) {
    const std::string journal = JournalPath(tempBase);
    if (!files::exists(journal)) return false;
    std::vector<CommitMove> moves;
    bool complete = false;
    if (!ReadJournal(journal, moves, complete)) {
        // Torn while it was first written: nothing had moved yet.
        Trace("ResolveJournal", "unreadable journal removed: " + journal);
        DeleteQuietly(journal);
        return true;
    }
    if (complete) {
        Trace("ResolveJournal", "finished the interrupted commit of " + tempBase);
        Finish(moves, tempBase);
        return true;
    }
    Trace("ResolveJournal", "undid the interrupted commit of " + tempBase);
    if (!Undo(moves)) return true;
    for (const CommitMove& m : moves) DeleteQuietly(m.TempFile);
    DeleteQuietly(journal);
    return true;
}

}  // namespace jxappl
