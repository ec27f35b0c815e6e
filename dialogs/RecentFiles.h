#pragma once
// The lists of the open-application dialog: recent applications, directory-list entries and the
// files of a folder all live in a RecentFiles of RecentFile entries.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/EntryList.h"
#include "platform/com/MemberTable.h"

namespace jxdlg {

// What an entry knows of its application: type, name, first value.
#define JX_RECENT_FILE_FIELDS(X) \
    X(std::string, FileName, "") \
    X(std::string, PathName, "") \
    X(std::string, Title, "")    \
    X(int32_t, RecordCount, 0)   \
    X(std::string, DateTime, "") \
    X(int64_t, FileSize, 0)      \
    X(std::string, AccessFlags, "")

class RecentFile : public com::Dispatchable<RecentFile> {
public:
    // The key is "k" and a number no other entry of this process has.
    RecentFile();
    static const com::MemberTable<RecentFile>& Members();

    const std::string& Key() const { return key_; }
    // Changes the text only: the list keeps finding the entry under the key it was made with.
    void setKey(std::string key) { key_ = std::move(key); }
    const std::string& CollectionKey() const { return collectionKey_; }

#define JX_FIELD_ACCESSORS(type, name, init) \
    const type& name() const {               \
        return name##_;                      \
    }                                        \
    void set##name(type value) {             \
        name##_ = std::move(value);          \
    }
    JX_RECENT_FILE_FIELDS(JX_FIELD_ACCESSORS)
#undef JX_FIELD_ACCESSORS

private:
    std::string key_;
    std::string collectionKey_;
#define JX_FIELD_MEMBER(type, name, init) type name##_ = init;
    JX_RECENT_FILE_FIELDS(JX_FIELD_MEMBER)
#undef JX_FIELD_MEMBER
};
using RecentFilePtr = std::shared_ptr<RecentFile>;

class RecentFiles : public com::Dispatchable<RecentFiles> {
public:
    static const com::MemberTable<RecentFiles>& Members();

    // Missing arguments are "" or 0.
    RecentFilePtr AddFirst(const std::string& fileName = "", const std::string& pathName = "",
                           const std::string& title = "", int32_t recordCount = 0,
                           const std::string& dateTime = "", int64_t fileSize = 0);
    RecentFilePtr Add(const std::string& fileName = "", const std::string& pathName = "",
                      const std::string& title = "", int32_t recordCount = 0,
                      const std::string& dateTime = "", int64_t fileSize = 0);
    // A 1-based position or a key; 9 for a position outside the list, 5 for a key it doesn't hold.
    RecentFilePtr Item(const vb::Variant& indexKey) const { return entries_.Item(indexKey); }
    int32_t Count() const { return entries_.Count(); }
    void Remove(const vb::Variant& indexKey) { entries_.Remove(indexKey); }
    void Clear() { entries_.Clear(); }
    void TrimTo(int32_t count) { entries_.TrimTo(count); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static RecentFilePtr MakeEntry(const std::string& fileName, const std::string& pathName,
                                   const std::string& title, int32_t recordCount, const std::string& dateTime,
                                   int64_t fileSize);
    EntryList<RecentFile> entries_;
};
using RecentFilesPtr = std::shared_ptr<RecentFiles>;

}  // namespace jxdlg
