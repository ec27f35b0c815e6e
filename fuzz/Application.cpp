/*
 * Builds a three-record application through the engine's own writer, then drives the engine over
 * such a set again: open, read, append, recalculate, close. Only the base path links the two
 * steps, so a caller can replace a file in between. Errors the engine throws pass on to the
 * caller.
 */
#include "fuzz/Application.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "fuzz/FuzzInput.h"
#include "logview/TransactionFile.h"
#include "platform/fs/Path.h"

namespace jxfuzz {

std::string MakeApplication(std::string_view calculation, std::string_view name) {
    const std::string base = InFolder(name);
    std::filesystem::create_directories(std::filesystem::path(base).parent_path());
    jxaccess::JXaccess a;
    a.setTitle("Fuzz");
    a.setAutoNumber(3);
    a.setAttrUnits(1);
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    fields->Add("Serial", "T", 8);
    fields->Add("Weight", "N", 7, 2);
    // An empty calculation becomes V4*2, so this field is given a formula either way.
    fields->Add("Twice", "C", 8, 2)->setCalculation(std::string(calculation.empty() ? "V4*2" : calculation));
    fields->Add("Lot", "T", 6);
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(base));
    for (int i = 1; i <= 3; ++i) {
        a.InitRecord();
        a.setValue(1, vb::Variant("24-01-0" + std::to_string(i)));
        a.setValue(2, vb::Variant("08:00:00"));
        a.setValue(4, vb::Variant(1.25 * i));
        a.setValue(6, vb::Variant("L" + std::to_string(i)));
        // Record number 0 appends; RecordNo then names the new record, and putting it again under
        // that number stores the recalculated values without adding another.
        a.PutRecord(0);
        a.ReCalcRecord(a.RecordNo());
        a.PutRecord(a.RecordNo());
    }
    a.CloseFile();
    return base;
}

void ReadAndAppend(const std::string& base, int readLimit, bool noted) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(base));
    if (!a.FileExists()) return;
    const int32_t fieldCount = a.Fields()->Count();
    // A readLimit of 0 or less skips the reading, yet the append below still runs.
    for (int32_t n = 1; n <= std::min(a.RecordCount(), readLimit); ++n) {
        a.GetRecord(vb::Variant(n));
        for (int32_t i = 1; i <= fieldCount; ++i) a.Value(vb::Variant(i));
    }
    a.InitRecord();
    // The template may have been replaced by one with fewer than two fields, so their number is
    // checked before setting any.
    if (fieldCount >= 2) {
        a.setValue(1, vb::Variant("24-02-01"));
        a.setValue(2, vb::Variant("09:00:00"));
    }
    if (!noted) {
        a.PutRecord(0);
        a.ReCalcRecord(a.RecordNo());
        a.CloseFile();
        return;
    }
    a.BeginRecordAdd(transactions::TransactionFilePath(a.LogFile(), files::FolderOf(a.Filename())));
    try {
        a.PutRecord(0);
        a.ReCalcRecord(a.RecordNo());
    } catch (const std::exception&) {
        // The begun add is taken back before the error goes on to the caller.
        a.AbandonRecordAdd();
        throw;
    }
    a.CommitRecordAdd({"\"24-02-01\",\"09:00:00\",\"app\",\"A\""});
    a.CloseFile();
}

}  // namespace jxfuzz
