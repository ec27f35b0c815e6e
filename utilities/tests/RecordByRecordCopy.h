#pragma once
// The reference for the copies of reorganise and move: records appended one call at a time, each
// recalculated in place when the application has calculated variables. Every faster copy must give
// these files byte for byte.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/vb/Variant.h"

namespace jxutil::testing {

// The records of `tpl` numbered in `records` copied into a new application `base`, the date check
// as given; its data and index files by extension.
inline std::map<std::string, std::string> RecordByRecordCopy(const std::string& tpl, const std::string& base,
                                                             bool checkDates,
                                                             const std::set<int32_t>& records) {
    jxaccess::JXaccess from;
    from.setOpenMode(jxaccess::FileReadOnly);
    from.OpenFile(vb::Variant(tpl));
    jxaccess::JXaccess to;
    to.CopyTemplate(from);
    to.setOpenMode(jxaccess::FileCreate);
    to.OpenFile(vb::Variant(base));
    to.setCheckDatesBeforeWrite(checkDates);
    to.setFlushBuffers(false);
    to.SetupReCalc(0);
    bool recalculate = false;
    for (int i = 1; i <= to.Fields()->Count(); ++i) recalculate |= to.Fields()->Item(i)->FieldType() == "C";
    for (int32_t i : records) {
        from.GetRecord(vb::Variant(i));
        to.InitRecord();
        to.setRecBuffer(from.RecBuffer());
        to.PutRecord(vb::Variant(int32_t{0}));
        if (!recalculate) continue;
        const int32_t n = to.RecordNo();
        to.ReCalcRecord(n);
        to.PutRecord(vb::Variant(n));
    }
    to.CloseFile();
    return {{".jxd", files::ReadAllBytes(base + ".jxd")}, {".jxi", files::ReadAllBytes(base + ".jxi")}};
}

}  // namespace jxutil::testing
