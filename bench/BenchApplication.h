#pragma once
// A generated application for the benchmarks: Date, Time, then numeric and text fields, one record
// a minute from 2020-01-01.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"

namespace jxbench {

// Numeric fields "Value1".. (7.2) and text fields "Text1".. (6) in a fresh temporary folder; the
// application's path without extension.
inline std::string WriteApplication(const std::string& folderName, int64_t records, int numeric, int text) {
    const auto folder = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string app = (folder / "bench").string();
    jxaccess::JXaccess a;
    a.Fields()->Add("Date", "T", 8);
    a.Fields()->Add("Time", "T", 8);
    for (int i = 1; i <= numeric; ++i) a.Fields()->Add("Value" + std::to_string(i), "N", 7, 2);
    for (int i = 1; i <= text; ++i) a.Fields()->Add("Text" + std::to_string(i), "T", 6);
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(app));
    const auto lastNumeric = static_cast<int16_t>(2 + numeric),
               last = static_cast<int16_t>(lastNumeric + text);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(a.RecordLen()) * static_cast<size_t>(records));
    char date[16], time[16];
    for (int64_t r = 0; r < records; ++r) {
        const int64_t day = r / 1440, minute = r % 1440;
        a.InitRecord();
        const double serial = vb::DateSerial(2020, 1, 1) + static_cast<double>(day);
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", vb::Year(serial), vb::Month(serial),
                      vb::Day(serial));
        std::snprintf(time, sizeof time, "%02d:%02d:00", static_cast<int>(minute / 60),
                      static_cast<int>(minute % 60));
        a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string(date)));
        a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string(time)));
        for (int16_t f = 3; f <= lastNumeric; ++f)
            a.setValue(vb::Variant(f), vb::Variant(static_cast<double>((r * f) % 10007) / 100));
        for (int16_t f = static_cast<int16_t>(lastNumeric + 1); f <= last; ++f)
            a.setValue(vb::Variant(f), vb::Variant("L" + std::to_string(r % (97 * f))));
        bytes.append(a.RecBuffer().begin(), a.RecBuffer().end());
    }
    a.CloseFile();
    files::WriteAllBytes(app + ".jxd", bytes);
    return app;
}

// As WriteApplication, with the template's history set to every record.
inline std::string WriteWholeHistoryApplication(const std::string& folderName, int64_t records, int numeric,
                                                int text) {
    const std::string base = WriteApplication(folderName, records, numeric, text);
    std::string jxt = files::ReadAllBytes(base + ".jxt");
    const std::string key = "HISTORY      = ";
    const size_t value = jxt.find(key) + key.size();
    jxt.replace(value, jxt.find('\n', value) - value, "-1");
    files::WriteAllBytes(base + ".jxt", jxt);
    return base;
}

// One more record of the application at `base`, as an entry program adds it: the `numeric` fields'
// values follow `n`. With a `transactionFile`, as the add program adds it when the template names
// one: noted beside the data file until its transaction line is in.
inline void AppendRecord(const std::string& base, int64_t n, int numeric,
                         const std::string& transactionFile = {}) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(base));
    if (!transactionFile.empty()) a.BeginRecordAdd(transactionFile);
    a.InitRecord();
    a.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2030-01-01")));
    a.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("12:00:00")));
    for (int16_t f = 3; f < 3 + numeric; ++f)
        a.setValue(vb::Variant(f), vb::Variant(static_cast<double>((n * f) % 10007) / 100));
    a.PutRecord(vb::Variant(int32_t{0}));
    if (!transactionFile.empty())
        a.CommitRecordAdd({"\"A\",\"2030-01-01 12:00:00\",\"" + base + "\",\"" + std::to_string(n) + "\""});
    a.CloseFile();
}

// The viewer's settings in folders of the benchmark's own, for windows without a display.
inline void IsolateViewerSettings(const std::filesystem::path& folder) {
    for (const char* name : {"system", "program"}) std::filesystem::create_directories(folder / name);
    setenv("JX_SYSTEM_DIR", (folder / "system").c_str(), 1);
    setenv("JX_PROGRAM_DIR", (folder / "program").c_str(), 1);
    setenv("JX_REGISTRY", (folder / "registry.txt").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace jxbench
