#pragma once
// Small file sets for the hub's tests: applications, popups and a file-lock service the test holds.
#include <set>
#include <string>
#include <vector>

#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "setup/appl/FileLocks.h"
#include "testing/TempFolder.h"

namespace hubtest {

// A template titled `title` whose data file holds `records` records of 10 bytes (none when negative).
inline std::string WriteApplication(const jxtest::TempFolder& folder, const std::string& base,
                                    const std::string& title, int records = -1) {
    const std::string text = "[GENERAL]\r\n   TITLE = " + title + "\r\n\r\n[SYSTEM]\r\n   RECORDLEN = 10\r\n";
    const std::string path = folder.Write(base + ".JXT", text).string();
    if (records >= 0) folder.Write(base + ".JXD", std::string(static_cast<size_t>(records) * 10, ' '));
    return path;
}

// A views directory naming the views `numbers`, with a view file for each.
inline void WriteViews(const jxtest::TempFolder& folder, const std::string& base,
                       const std::vector<int>& numbers) {
    std::string text = "[VIEWS]\r\nDEFAULT=1\r\n";
    for (int no : numbers) {
        text += "VIEW=" + std::to_string(no) + ",View " + std::to_string(no) + "\r\n";
        folder.Write(base + ".V" + std::to_string(no), "view");
    }
    folder.Write(base + ".YVM", text);
}

inline std::string Folder(const jxtest::TempFolder& folder) {
    return folder.path().string() + "/";
}

// Files of the folder, sorted ignoring case.
inline std::vector<std::string> Listing(const jxtest::TempFolder& folder) {
    return files::FindFiles(Folder(folder) + "*");
}

class FakeLocks : public jxappl::FileLockService {
public:
    std::set<std::string> held;  // native paths, compared ignoring case
    bool IsFileOpen(const std::string& path) override {
        for (const std::string& h : held)
            if (files::EqualsIgnoreCase(h, path)) return true;
        return false;
    }
    int32_t GetFileLockInfo(const std::string&) override { return 0; }
    std::string GetExtendedError(int32_t) override { return {}; }
    std::vector<jxappl::LockUser> LockUsers() override { return {}; }
};

// The prompts of the message boxes shown since the last Clear.
inline std::vector<std::string> Messages() {
    std::vector<std::string> prompts;
    for (const ui::Shown& shown : ui::headless::Log())
        if (shown.kind == "MsgBox") prompts.push_back(shown.prompt);
    return prompts;
}

}  // namespace hubtest
