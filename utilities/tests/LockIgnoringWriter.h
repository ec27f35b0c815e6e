#pragma once
// A writer that ignores the write lock (a program of another maker, a hand-made copy): it appends
// a copy of the last record, with its index entry, straight to the application's files.
#include <string>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/vb/Variant.h"

namespace jxutil::testing {

inline void AppendIgnoringTheLock(const std::string& base) {
    constexpr int64_t kIndexEntry = 17;
    int64_t length = 0;
    {
        jxaccess::JXaccess a;
        a.OpenFile(vb::Variant(base));
        length = a.RecordLen();
    }
    const std::string data = files::ReadAllBytes(base + ".jxd");
    const std::string index = files::ReadAllBytes(base + ".jxi");
    files::AppendAllBytes(base + ".jxd", data.substr(data.size() - static_cast<size_t>(length)));
    files::AppendAllBytes(base + ".jxi", index.substr(index.size() - kIndexEntry));
}

}  // namespace jxutil::testing
