/*
 * Supplies temporary base names, removes the files written under them, and runs another program
 * until it ends. A base name is a full path without extension, so several files with different
 * extensions can share it and be deleted together later. Waiting is done by polling, with the
 * message loop run between checks.
 */
#include "import/xltojx/Programs.h"

#include <chrono>
#include <thread>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/process/Process.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"

namespace xltojx {
namespace {

inline constexpr const char* kStartFailure = "Error Executing the Following Statement:";
inline constexpr const char* kStartFailureTitle = "Jexline";
inline constexpr int kPollMilliseconds = 200;
inline constexpr std::string_view kTmpExtension = ".tmp";

// Both sides get a trailing separator, so "C:\Temp" and "C:\temp\" compare as equal.
bool SameFolder(const std::string& a, const std::string& b) {
    return files::EqualsIgnoreCase(files::WithTrailingSeparator(a), files::WithTrailingSeparator(b));
}

}  // namespace

std::string TempFolder() {
    return files::PrivateTempFolder();
}

std::string GetTempBaseName(std::string_view prefix, const std::string& folder) {
    const std::string name = files::tempFileName(folder, prefix);
    // Any file already under the generated name is removed, since callers need only the name. A
    // path ending in "ab1.tmp" is returned ending in "ab1".
    if (files::exists(name)) files::deleteFile(name);
    return name.ends_with(kTmpExtension) ? name.substr(0, name.size() - kTmpExtension.size()) : name;
}

void DeleteTempBaseFiles(const std::string& base, const std::string& tempFolder) {
    if (base.empty()) return;
    const std::string folder = files::FolderOf(base);
    // The base must lie directly in the temporary folder; otherwise nothing is deleted.
    if (!SameFolder(folder, tempFolder)) return;
    const std::string stem = files::FileNameOf(base) + ".";
    for (const std::string& name : files::FindFiles(files::WithTrailingSeparator(folder) + "*")) {
        // The stem includes the dot, so base "ab1" leaves "ab12.jxt" alone; a bare "ab1." is
        // skipped too.
        if (name.size() <= stem.size() || !files::StartsWithIgnoreCase(name, stem)) continue;
        // One last part only: "base.jxt", never "base.jxt.keep".
        if (name.find_first_of("./\\", stem.size()) != std::string::npos) continue;
        try {
            files::deleteFile(files::WithTrailingSeparator(folder) + name);
        } catch (const vb::Error&) {
            // A file the viewer still holds stays; the others go.
        }
    }
}

bool ExecuteAndWait(const std::string& program, const std::vector<std::string>& arguments) {
    std::unique_ptr<process::Process> started;
    try {
        started = process::Start(program, arguments);
    } catch (const vb::Error&) {
        // This joined text is only for the message; the start itself received the arguments as
        // separate items.
        std::string command = program;
        for (const auto& argument : arguments) command += " " + argument;
        ui::MsgBox(std::string(kStartFailure) + "\r\n\r\n" + command, ui::vbExclamation | ui::vbOKOnly,
                   kStartFailureTitle);
        return false;
    }
    // The first check comes after one pause, so even a program that ends at once takes about 200
    // ms. The exit code is not passed on: true means started and ended, not succeeded.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        ui::DoEvents();
    } while (started->ExitCode() == process::kStillActive);
    return true;
}

}  // namespace xltojx
