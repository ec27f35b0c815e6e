#include "tool/misc/Misc.h"

#include <pwd.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <vector>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/process/CommandLine.h"
#include "platform/process/Process.h"
#include "platform/registry/Registry.h"
#include "platform/trace/Trace.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "repository/JxRepository.h"
#include "tool/misc/Fraction.h"
#include "tool/misc/LookupTable.h"
#include "tool/misc/WorksheetLookup.h"

namespace jxtool {
namespace {

constexpr const char* kMiscSource = "JXtool";
constexpr const char* kLogFileKey = "Log file";
constexpr const char* kTraceProgram = "JXtool";
constexpr const char* kCommandFailed = "Error Executing the Following Statement:";
constexpr const char* kCommandFailedTitle = "Jexline";
constexpr const char* kProductsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\";
constexpr const char* kInstallDirValue = "InstallDir";
constexpr const char* kDefaultInstallDir = "c:\\Tarvenic\\JX50\\";
constexpr const char* kTempExtension = ".tmp";
constexpr size_t kInstallDirRoom = 255;
constexpr int kWaitPollMs = 200;
constexpr int kHostNameRoom = 256;

jxrep::JxRepository& RepositoryOf(const vb::Variant& value) {
    auto repository =
        value.IsObject() ? std::dynamic_pointer_cast<jxrep::JxRepository>(value.AsObject()) : nullptr;
    if (!repository) throw vb::Error(vb::err::TypeMismatch, kMiscSource);
    return *repository;
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return stamp;
}

std::unique_ptr<process::Process> StartCommand(const std::string& commandLine) {
    std::vector<std::string> words = process::SplitCommandLine(commandLine);
    if (words.empty() || words.front().empty())
        throw vb::Error(vb::err::FileNotFound, kMiscSource, "File not found: " + commandLine);
    const std::string program = process::LocateProgram(words.front());
    words.erase(words.begin());
    return process::Start(program, words);
}

}  // namespace

const com::MemberTable<Misc>& Misc::Members() {
    using C = Misc;
    static const auto table = com::MemberTable<C>("Misc")
                                  .Method("GetFandT", &C::GetFandT)
                                  .Property("RepositoryData", &C::RepositoryData, &C::setRepositoryData)
                                  .Method("Format", &C::Format)
                                  .Method("Sleep", &C::Sleep)
                                  .Method("Yield", &C::Yield)
                                  .Method("DirFiles", &C::DirFiles)
                                  .Method("Exist", &C::Exist)
                                  .Method("LogMessage", &C::LogMessage)
                                  .Method("ShellAndWait", &C::ShellAndWait)
                                  .Method("NumLookup", &C::NumLookup)
                                  .Method("TxtLookup", &C::TxtLookup)
                                  .Method("ExcelLookup", &C::ExcelLookup)
                                  .Method("Fraction", &C::Fraction)
                                  .Method("ComputerName", &C::ComputerName)
                                  .Method("UserName", &C::UserName)
                                  .Method("DebugPrint", &C::DebugPrint)
                                  .Method("GetUniqueFilename", &C::GetUniqueFilename)
                                  .Method("GetTempFolder", &C::GetTempFolder)
                                  .Method("Kill", &C::Kill)
                                  .Method("NameAs", &C::NameAs)
                                  .Method("Shell", &C::Shell)
                                  .Method("JXInstallDir", &C::JXInstallDir);
    return table;
}

void Misc::GetFandT(vb::Variant& JXrep, const vb::Variant& VarNo, vb::Variant& fDiff, vb::Variant& fCalc,
                    vb::Variant& fTable, vb::Variant& tDiff, vb::Variant& tCalc, vb::Variant& tTable) {
    jxrep::JxRepository& repository = RepositoryOf(JXrep);
    const int32_t field = vb::CLng(VarNo);
    double results[6] = {};
    repository.GetFandT(field, results[0], results[1], results[2], results[3], results[4], results[5]);
    vb::Variant* outs[6] = {&fDiff, &fCalc, &fTable, &tDiff, &tCalc, &tTable};
    for (int i = 0; i < 6; ++i) *outs[i] = vb::Variant(results[i]);
}

std::string Misc::RepositoryData(vb::Variant& JXrep, int32_t Row, int32_t Col) {
    jxrep::DataValueType cell;
    RepositoryOf(JXrep).GetValue(Row, Col, cell);
    if (cell.Value.IsEmpty() || cell.Value.IsNull()) return {};
    return vb::CStr(cell.Value);
}

void Misc::setRepositoryData(vb::Variant& JXrep, int32_t Row, int32_t Col, const vb::Variant& value) {
    jxrep::JxRepository& repository = RepositoryOf(JXrep);
    if (Row < 1 || Col < 1 || Col > repository.Fields()->Count())
        throw vb::Error(vb::err::SubscriptOutOfRange, kMiscSource);
    jxrep::DataValueType cell;
    cell.Value = value;
    repository.SetValue(Row, Col, cell);
}

vb::Variant Misc::Format(const vb::Variant& tString, const vb::Variant& tFormat) {
    return vb::Variant(vb::Format(tString, vb::CStr(tFormat)));
}

void Misc::Sleep(const vb::Variant& MilliSecs) {
    ui::Sleep(vb::CLng(MilliSecs));
}

void Misc::Yield() {
    if (ui::InputWaiting()) ui::DoEvents();
}

vb::Variant Misc::DirFiles(const std::string& FileMask) {
    std::vector<vb::Variant> items{vb::Variant(int32_t{0})};
    try {
        for (const std::string& name : files::FindFiles(FileMask, files::EntryKind::Files))
            if (!name.empty() && name.front() != '.') items.emplace_back(name);
    } catch (...) {
        items.resize(1);
    }
    items[0] = vb::Variant(static_cast<int32_t>(items.size() - 1));
    return vb::Variant::MakeArray(std::move(items));
}

bool Misc::Exist(const std::string& Filename) {
    try {
        return !Filename.empty() && files::exists(Filename);
    } catch (...) {
        return false;
    }
}

void Misc::LogMessage(const vb::Variant& Filename, const vb::Variant& Message) {
    try {
        // Whatever the script names, no file of an application nor of the system takes the line.
        jxaccess::RefuseOutputFile(kLogFileKey, vb::CStr(Filename));
        files::AppendAllBytes(vb::CStr(Filename), LocalStamp() + " - " + vb::CStr(Message) + "\r\n",
                              kMiscSource);
    } catch (...) {
        // The log is a convenience: a script never fails for it.
    }
}

void Misc::ShellAndWait(const std::string& AppName) {
    std::unique_ptr<process::Process> started;
    try {
        started = StartCommand(AppName);
    } catch (const vb::Error&) {
        ui::MsgBox(std::string(kCommandFailed) + "\r\n\r\n" + AppName, ui::vbExclamation,
                   kCommandFailedTitle);
        return;
    }
    do {
        ui::DoEvents();
        ui::Sleep(kWaitPollMs);
    } while (started->ExitCode() == process::kStillActive);
}

vb::Variant Misc::NumLookup(const std::string& Filename, const vb::Variant& NumValue) {
    return vb::Variant(jxtool::NumLookup(Filename, NumValue));
}

vb::Variant Misc::TxtLookup(const std::string& Filename, const vb::Variant& TxtValue) {
    return vb::Variant(jxtool::TxtLookup(Filename, TxtValue));
}

vb::Variant Misc::ExcelLookup(const std::string& Worksheet, const std::string& SheetName,
                              const vb::Variant& FieldName, const std::string& Value) {
    return WorksheetLookup(Worksheet, SheetName, FieldName, Value, [this] { Yield(); });
}

vb::Variant Misc::Fraction(const vb::Variant& mString) {
    return jxtool::Fraction(mString);
}

std::string Misc::ComputerName() {
    char name[kHostNameRoom] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::string Misc::UserName() {
    const passwd* user = getpwuid(geteuid());
    return user && user->pw_name ? std::string(user->pw_name) : std::string();
}

void Misc::DebugPrint(const vb::Variant& ModuleName, const vb::Variant& ProcName,
                      const std::optional<vb::Variant>& Message) {
    try {
        if (traceState_ == -1) return;
        if (!trace::MonitorPresent()) {
            if (traceState_ == 0) traceState_ = -1;
            return;
        }
        trace::DebugPrint(kTraceProgram, vb::CStr(ModuleName), vb::CStr(ProcName),
                          Message ? vb::CStr(*Message) : std::string());
        traceState_ = 1;
    } catch (...) {
        // Tracing never fails its caller.
    }
}

std::string Misc::GetUniqueFilename(const std::string& Prefix) {
    const std::string path = files::CreateUniqueTempFile(files::PrivateTempFolder(), Prefix);
    files::deleteFile(path, kMiscSource);
    return path.substr(0, path.size() - std::string_view(kTempExtension).size());
}

std::string Misc::GetTempFolder() {
    return files::PrivateTempFolder();
}

void Misc::Kill(const std::string& szFilename) {
    try {
        const std::string folder = files::FolderOf(szFilename);
        for (const std::string& name : files::FindFiles(szFilename, files::EntryKind::Files)) {
            try {
                files::deleteFile(folder + name, kMiscSource);
            } catch (...) {
                // One file in use does not keep the others.
            }
        }
    } catch (...) {
    }
}

void Misc::NameAs(const std::string& Source, const std::string& Target) {
    try {
        files::moveFile(Source, Target, kMiscSource);
    } catch (...) {
    }
}

void Misc::Shell(const std::string& AppName) {
    StartCommand(AppName);
}

std::string Misc::JXInstallDir(const std::string& Product) {
    std::optional<std::string> folder;
    if (const std::optional<registry::Key> key = registry::OpenKey(kProductsKey + Product))
        folder = key->QueryString(kInstallDirValue);
    if (!folder || folder->empty() || folder->size() >= kInstallDirRoom) return kDefaultInstallDir;
    if (!files::IsSeparator(folder->back())) *folder += '\\';
    return *folder;
}

}  // namespace jxtool
