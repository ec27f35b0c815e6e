/*
 * Keeps the dialog's recent-file lists and two single settings in the registry. The single
 * settings pass through ReadDialogValue and WriteDialogValue, which absorb store errors; the list
 * functions catch their own. A list is stored as values numbered from 1 under the key of its kind,
 * and writing deletes the old numbers before it stores the new ones.
 */
#include "dialogs/DialogSettings.h"

#include <optional>

#include "dialogs/FileFacts.h"
#include "dialogs/RemoveDuplicates.h"
#include "platform/registry/Registry.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxdlg {
namespace {

// The store's buffer for one value: 260 characters with the closing zero.
constexpr size_t kValueBuffer = 260;

constexpr std::string_view kRecentFilesRoot =
    "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\recentfiles\\";

std::optional<std::string> ReadText(const registry::Key& key, std::string_view name) {
    std::optional<std::string> text = key.QueryString(name);
    // The closing zero takes one of the 260 places, so 259 characters are the most that count as
    // readable. Longer text is treated like a missing value.
    if (!text || text->size() >= kValueBuffer) return std::nullopt;
    // Text after an embedded zero is dropped. Without one, find gives npos and the whole text is
    // kept.
    return text->substr(0, text->find('\0'));
}

std::optional<std::string> ReadDialogValue(std::string_view name) {
    try {
        std::optional<registry::Key> key = registry::OpenKey(kDialogKey);
        return key ? ReadText(*key, name) : std::nullopt;
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

void WriteDialogValue(std::string_view name, std::string_view text) {
    try {
        registry::CreateKey(kDialogKey).SetString(name, text);
    } catch (const vb::Error&) {
    }
}

void Trace(std::string_view message) {
    trace::DebugPrint("JxDlg", "Constants", "DeleteRecentFiles", message);
}

const char* Outcome(bool succeeded) {
    return succeeded ? "SUCCESS" : "FAILED";
}

}  // namespace

std::string RecentFilesKey(int flags) {
    switch (flags) {
        case 1: return std::string(kRecentFilesRoot) + "datafiles";
        case 2: return std::string(kRecentFilesRoot) + "popupfiles";
        default: return std::string(kRecentFilesRoot) + "templates";
    }
}

void ReadRecentFiles(RecentFiles& list, int flags) {
    // Cleared before the store is opened, so a missing key leaves an empty list and not the former
    // one.
    list.Clear();
    try {
        std::optional<registry::Key> key = registry::OpenKey(RecentFilesKey(flags));
        if (!key) return;
        // There is no upper bound: the loop ends at the first number that is missing or too long,
        // and later numbers aren't read.
        for (int n = 1;; ++n) {
            std::optional<std::string> fileName = ReadText(*key, std::to_string(n));
            if (!fileName) break;
            list.Add(*fileName, GetFolderPart(*fileName), "", 0, "", 0);
        }
    } catch (const vb::Error&) {
        // What was read before the store failed stays.
    }
}

void RemoveDuplicateFiles(RecentFiles& list) {
    RemoveDuplicates(list, [](const RecentFile& entry) -> const std::string& { return entry.FileName(); });
}

void DeleteRecentFiles(RecentFiles& list, int flags) {
    // Repeated names go first, so that they don't use up places among the 20 that stay.
    RemoveDuplicateFiles(list);
    list.TrimTo(kMaxRecentFiles);
    try {
        std::optional<registry::Key> key = registry::OpenKey(RecentFilesKey(flags));
        if (!key) return;
        Trace("RegOpenKeyEx Result=SUCCESS");
        size_t count = key->CountValues();
        Trace("RegQueryInfoKey Result=SUCCESS, Value Count=" + std::to_string(count));
        // n is unsigned, so the loop must end at 1; with a count of 0 it doesn't run. A delete
        // that returns false is traced and the loop goes on.
        for (size_t n = count; n >= 1; --n)
            Trace(std::string("RegDeleteValue Result=") + Outcome(key->DeleteValue(std::to_string(n))));
    } catch (const vb::Error&) {
    }
}

void WriteRecentFiles(RecentFiles& list, int flags) {
    RemoveDuplicateFiles(list);
    // Without this, a shorter list would leave old numbers behind: 3 names written over 5 would
    // still be followed by the old 4 and 5 on the next read.
    DeleteRecentFiles(list, flags);
    list.TrimTo(kMaxRecentFiles);
    try {
        // Nothing else makes these keys, so a list that is never stored would be lost at every close.
        registry::Key key = registry::CreateKey(RecentFilesKey(flags));
        // Numbering has no gaps, which ReadRecentFiles relies on.
        int n = 0;
        for (const RecentFilePtr& entry : list) key.SetString(std::to_string(++n), entry->FileName());
    } catch (const vb::Error&) {
    }
}

std::string ReadHomeDir() {
    return ReadDialogValue("HomeDir").value_or("");
}

void WriteHomeDir(const std::string& folder) {
    WriteDialogValue("HomeDir", folder);
}

bool ReadDetails() {
    std::optional<std::string> text = ReadDialogValue("Details");
    if (!text) return false;
    try {
        return vb::CBool(vb::Variant(*text));
    } catch (const vb::Error&) {
        // A stored text that CBool can't convert, such as an ordinary word, counts as off.
        return false;
    }
}

void WriteDetails(bool details) {
    WriteDialogValue("Details", details ? "1" : "0");
}

}  // namespace jxdlg
