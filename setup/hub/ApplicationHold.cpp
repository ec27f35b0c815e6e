/*
 * Takes the locks needed before an application's or a popup's files are moved, and tells what
 * stands in the way or stays behind. Both hold functions lock first and only then look for
 * unfinished work, since before that another program could still be changing the files. They
 * report by text, where an empty string means go ahead, and the locks stay in the caller's
 * RewriteLocks. Messages are collected as HeldMessage and shown later through ShowAll.
 */
#include "setup/hub/ApplicationHold.h"

#include <algorithm>

#include "engine/ApplicationSet.h"
#include "engine/FileSetExchange.h"
#include "engine/FileSetExchangeJournal.h"
#include "engine/PendingAdd.h"
#include "engine/RewriteLocks.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace jxsetup {
namespace {

constexpr std::string_view kExchangeUnfinished =
    ": an exchange of the application's files cannot be finished";
constexpr std::string_view kPopupHeld = "Another program saves, renames or removes the popup";
constexpr std::string_view kPopupExchangeUnfinished = ": an exchange of the popup's files cannot be finished";
constexpr std::string_view kAddUnfinished =
    ": an add to the application was left unfinished and cannot be finished now";
constexpr std::string_view kFilesLeft =
    "These files are no part of the application and were left as they are:";

std::string NotePathOf(const std::string& base) {
    return files::resolve(base + std::string(jxaccess::kPendingAddExtension));
}

// Narrows the members of the whole set to view files. `views` decides whether the views directory
// or the disk names them, and FilesLeftBeside compares the two answers.
std::vector<std::string> ViewFilePaths(const std::string& base, jxaccess::ViewFiles views) {
    std::vector<std::string> paths;
    for (const jxaccess::MemberFile& member :
         jxaccess::FindMembers(base, jxaccess::MemberScope::Whole, views))
        if (jxaccess::IsViewFileExtension(member.extension)) paths.push_back(member.path);
    return paths;
}

}  // namespace

void ShowAll(const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& message : messages) ui::MsgBox(message.prompt, message.style, message.title);
}

// `bases` must not be empty, as the first entry is used without a check.
std::string HoldForFileMoves(jxaccess::RewriteLocks& locks, const std::vector<std::string>& bases) {
    try {
        locks.HoldAll(bases);
        // The name its files leave too: an open for writing that finds them gone makes none anew.
        locks.HoldName(bases.front());
    } catch (const vb::Error& e) {
        // An empty string would tell the caller that the files may move, so an error without a
        // description falls back to what().
        return e.Description().empty() ? e.what() : e.Description();
    }
    const std::string& base = bases.front();
    // The lock finishes what a program left; what is still there could not be finished.
    if (jxaccess::ExchangePending(base))
        return jxaccess::JournalPathOf(base) + std::string(kExchangeUnfinished);
    const std::string notePath = NotePathOf(base);
    // A note counts only if it names this application, in any letter case. One naming another
    // application does not block the move; FilesLeftBeside lists it instead.
    const jxaccess::NoteFound found = jxaccess::ReadPendingAdd(notePath);
    if (found.kind == jxaccess::NoteKind::Note &&
        files::EqualsIgnoreCase(found.note.application, files::FileNameOf(base)))
        return notePath + std::string(kAddUnfinished);
    return {};
}

std::string HoldPopupNames(jxaccess::RewriteLocks& locks, const std::vector<std::string>& bases) {
    std::vector<std::pair<std::string, std::string>> ordered;
    for (const std::string& base : bases) ordered.emplace_back(jxaccess::LockOrderKey(base), base);
    // Sorting by lock key makes programs that want the same names take them in the same order.
    // Otherwise one could hold A and wait for B while another holds B and waits for A.
    std::sort(ordered.begin(), ordered.end());
    try {
        for (const auto& [key, base] : ordered) locks.HoldName(base);
    } catch (const vb::Error& e) {
        return std::string(kPopupHeld) + " (" + (e.Description().empty() ? e.what() : e.Description()) + ")";
    }
    // What a save ended on the way left is finished first; what is still there could not be.
    const std::string& base = bases.front();
    // Recovery has to follow the locks, or the exchange of a save still running could be taken for
    // one left behind. It concerns the first name in the caller's order, not in the sorted one.
    jxaccess::RecoverFileSetExchange(base);
    if (jxaccess::ExchangePending(base))
        return jxaccess::JournalPathOf(base) + std::string(kPopupExchangeUnfinished);
    return {};
}

std::vector<std::string> FilesLeftBeside(const std::string& base) {
    std::vector<std::string> left;
    // Whose note it is isn't checked here, so call this after HoldForFileMoves has returned an
    // empty string, which rules out the application's own.
    if (const std::string note = NotePathOf(base); files::exists(note)) left.push_back(note);
    const std::vector<std::string> listed = ViewFilePaths(base, jxaccess::ViewFiles::Listed);
    // What is on disk but not listed is left over: with views 1 and 2 listed and 1, 2 and 3 on
    // disk, only 3 is reported.
    for (const std::string& path : ViewFilePaths(base, jxaccess::ViewFiles::OnDisk))
        if (std::find(listed.begin(), listed.end(), path) == listed.end()) left.push_back(path);
    return left;
}

// Adds one message with a path on each line and shows nothing itself, so it may be called while
// locks are held.
void TellFilesLeft(std::vector<HeldMessage>& messages, const std::vector<std::string>& left) {
    if (left.empty()) return;
    std::string prompt(kFilesLeft);
    for (const std::string& path : left) prompt += "\r\n" + path;
    messages.push_back({prompt, ui::vbInformation, {}});
}

}  // namespace jxsetup
