#pragma once
// A writer of an application in a forked copy of the test that holds the application's write lock a
// while before it appends one record, as an add that another program meets, and reports whether its
// record went into the file under the application's name.
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"
#include "testing/ForkedProcess.h"

namespace jxtest {

// How a HoldingWriter ended.
enum WriterEnd {
    kWrittenUnderName = 0,  // its record was in the file under the application's name as the lock went
    kNotWritten = 1,        // the open, the lock or the write failed
    kWrittenElsewhere = 3,  // the write reported success into a file no longer under that name
};

// How many records of the application at `base`, read as a reader opens it, hold each text in
// their text field `field`; empty when it does not open.
inline std::map<std::string, int> TagCounts(const std::string& base, int16_t field) {
    std::map<std::string, int> tags;
    jxaccess::JXaccess reader;
    reader.OpenFile(vb::Variant(base));
    if (!reader.FileExists()) return tags;
    for (int32_t n = 1; n <= reader.RecordCount(); ++n) {
        reader.GetRecord(vb::Variant(n));
        ++tags[vb::Trim(vb::CStr(reader.GetFieldText(field)))];
    }
    return tags;
}

// True when a record of the application at `base`, read as a reader opens it, holds `tag` in its
// text field `field`.
inline bool HoldsTag(const std::string& base, int16_t field, const std::string& tag) {
    return TagCounts(base, field).contains(tag);
}

// A writer of the application at `base`: it opens it for writing, takes its write lock and is then
// ready; after `keep` it appends a record holding `tag` in its text field `field` (fields 1 and 2
// the date and time), looks whether the record is in the file under the application's name, and
// lets the lock go. Its exit status is a WriterEnd.
inline Forked::Operation HoldingWriter(const std::string& base, int16_t field, const std::string& tag,
                                       std::chrono::milliseconds keep) {
    return [=](const std::function<void()>& ready) {
        jxaccess::JXaccess writer;
        writer.setOpenMode(jxaccess::FileUpdate);
        writer.OpenFile(vb::Variant(base));
        if (!writer.FileExists() || !writer.LockForWriting()) return int{kNotWritten};
        ready();
        std::this_thread::sleep_for(keep);
        try {
            writer.InitRecord();
            writer.setValue(vb::Variant(int16_t{1}), vb::Variant(std::string("2004-03-01")));
            writer.setValue(vb::Variant(int16_t{2}), vb::Variant(std::string("08:00:00")));
            writer.setValue(vb::Variant(field), vb::Variant(tag));
            writer.PutRecord(vb::Variant(int32_t{0}));
        } catch (const std::exception&) {
            return int{kNotWritten};
        }
        const bool underName = HoldsTag(base, field, tag);
        writer.UnlockForWriting();
        writer.CloseFile();
        return int{underName ? kWrittenUnderName : kWrittenElsewhere};
    };
}

}  // namespace jxtest
