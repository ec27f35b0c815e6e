#pragma once
// JXtool.Misc: small services a script host lacks: repository cells and their F and t comparison,
// formatting, waiting, files, an append-only log, lookups, mixed fractions, starting programs and
// system names.
//
// User scripts are trusted code: Shell, ShellAndWait, Kill, NameAs and LogMessage act with the
// rights of the user running the script, on exactly the files and programs the script names. A
// command line is split into a program and its arguments and started directly, never through a
// shell, so none of its characters is interpreted.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool {

inline constexpr const char* kMiscProgId = "JXtool.Misc";

class Misc : public com::Dispatchable<Misc> {
public:
    static const com::MemberTable<Misc>& Members();

    void GetFandT(vb::Variant& JXrep, const vb::Variant& VarNo, vb::Variant& fDiff, vb::Variant& fCalc,
                  vb::Variant& fTable, vb::Variant& tDiff, vb::Variant& tCalc, vb::Variant& tTable);
    // The cell as text; "" for an empty, Null or outside cell.
    std::string RepositoryData(vb::Variant& JXrep, int32_t Row, int32_t Col);
    // Replaces the whole cell (no highlight, not excluded); a row below 1 or a column outside the
    // data fields raises 9.
    void setRepositoryData(vb::Variant& JXrep, int32_t Row, int32_t Col, const vb::Variant& value);
    vb::Variant Format(const vb::Variant& tString, const vb::Variant& tFormat);
    void Sleep(const vb::Variant& MilliSecs);
    void Yield();
    // Array(n, name 1 ... name n) of the plain files matching the mask; Array(0) for none.
    vb::Variant DirFiles(const std::string& FileMask);
    bool Exist(const std::string& Filename);
    void LogMessage(const vb::Variant& Filename, const vb::Variant& Message);
    void ShellAndWait(const std::string& AppName);
    vb::Variant NumLookup(const std::string& Filename, const vb::Variant& NumValue);
    vb::Variant TxtLookup(const std::string& Filename, const vb::Variant& TxtValue);
    vb::Variant ExcelLookup(const std::string& Worksheet, const std::string& SheetName,
                            const vb::Variant& FieldName, const std::string& Value);
    vb::Variant Fraction(const vb::Variant& mString);
    std::string ComputerName();
    std::string UserName();
    void DebugPrint(const vb::Variant& ModuleName, const vb::Variant& ProcName,
                    const std::optional<vb::Variant>& Message);
    // A new name in the private temporary folder, without extension; no file is left behind.
    std::string GetUniqueFilename(const std::string& Prefix);
    std::string GetTempFolder();
    void Kill(const std::string& szFilename);
    void NameAs(const std::string& Source, const std::string& Target);
    // Starts the program and returns at once; one that cannot be started raises 53.
    void Shell(const std::string& AppName);
    std::string JXInstallDir(const std::string& Product);

private:
    // 0 before any attempt, 1 once a line reached the monitor, -1 when it was missing at first.
    int16_t traceState_ = 0;
};

}  // namespace jxtool
