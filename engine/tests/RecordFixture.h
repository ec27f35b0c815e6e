#pragma once
// A small application for the record tests: Date, Time, a text Lot of 5, a numeric Weight of 7 with
// 2 decimals and a numeric Count of 3, in 48-byte records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "engine/tests/EngineTestSupport.h"
#include "testing/TempFolder.h"

namespace enginetest {

// Byte offsets (0-based) of the layout.
inline constexpr int kLotAt = 17, kWeightAt = 22, kWeightBinaryAt = 29, kCountAt = 37, kCountBinaryAt = 40;
inline constexpr int kLineRecordLen = 48;

inline std::string LineTemplate(const std::vector<std::string>& general = {}) {
    std::vector<std::string> lines{"[GENERAL]", "TITLE=Line"};
    lines.insert(lines.end(), general.begin(), general.end());
    const std::vector<std::string> rest{"[SYSTEM]",    "RECORDLEN=48", "[FIELD]",   "NAME=Date",  "TYPE=T",
                                        "LENGTH=8",    "[FIELD]",      "NAME=Time", "TYPE=T",     "LENGTH=8",
                                        "[FIELD]",     "NAME=Lot",     "TYPE=T",    "LENGTH=5",   "[FIELD]",
                                        "NAME=Weight", "TYPE=N",       "LENGTH=7",  "DECIMALS=2", "[FIELD]",
                                        "NAME=Count",  "TYPE=N",       "LENGTH=3"};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return CrLf(lines);
}

// One stored record as the layout lays it out.
inline std::string StoredRecord(char flag, const std::string& date, const std::string& time,
                                const std::string& lot, const std::string& weightText, double weight,
                                const std::string& countText, double count) {
    auto pad = [](std::string s, size_t n) {
        s.resize(n, ' ');
        return s;
    };
    auto binary = [](double v) { return std::string(reinterpret_cast<const char*>(&v), 8); };
    return std::string(1, flag) + pad(date, 8) + pad(time, 8) + pad(lot, 5) + weightText + binary(weight) +
           countText + binary(count);
}

class RecordTest : public ::testing::Test {
protected:
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    // Opens app/line (writing the template first when given) in the mode.
    void Open(jxaccess::JXaccess& a, int16_t mode = jxaccess::FileUpdate,
              const std::string& templateText = "") {
        if (!templateText.empty()) temp.Write("app/line.jxt", templateText);
        a.setOpenMode(mode);
        a.OpenFile(vb::Variant(Path("app/line")));
        ASSERT_TRUE(a.FileExists());
    }
    // Appends a record with that stamp and lot; deleted when asked.
    static void Append(jxaccess::JXaccess& a, const std::string& date, const std::string& time,
                       const std::string& lot = "", bool deleted = false) {
        a.InitRecord();
        a.setValue(vb::Variant(1), vb::Variant(date));
        a.setValue(vb::Variant(2), vb::Variant(time));
        a.setValue(vb::Variant(3), vb::Variant(lot));
        a.setDeleted(deleted);
        a.PutRecord(vb::Variant(0));
    }
    std::string DataFile() const { return temp.Read("app/line.jxd"); }

    jxtest::TempFolder temp;
};

}  // namespace enginetest
