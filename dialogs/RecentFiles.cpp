/*
 * Makes the entries of the dialog's lists and opens entries and lists to scripts. AddFirst and Add
 * both build an entry through MakeEntry and differ only in the end of the list they put it at.
 * Scripts reach the same two methods through AddFromScript, which fills in left-out arguments.
 * Neither method looks for repeated names or limits the length, so a caller that wants this uses
 * RemoveDuplicates or TrimTo afterwards.
 */
#include "dialogs/RecentFiles.h"

namespace jxdlg {
namespace {

// Gives "k1", "k2" and so on; the number of a removed entry isn't used again.
std::string NewEntryKey() {
    static uint64_t next = 1;
    return "k" + std::to_string(next++);
}

}  // namespace

// key_ is declared before collectionKey_ and so is set first, which lets the second copy it. Both
// start equal and part only when setKey changes the first.
RecentFile::RecentFile() : key_(NewEntryKey()), collectionKey_(key_) {}

// Scripts can change Key, while Title and FileName have no setter here and so are read-only. The
// table is built once, on the first call.
const com::MemberTable<RecentFile>& RecentFile::Members() {
    static const auto table = com::MemberTable<RecentFile>("RecentFile")
                                  .Property("Key", &RecentFile::Key, &RecentFile::setKey)
                                  .Property("Title", &RecentFile::Title)
                                  .Property("FileName", &RecentFile::FileName);
    return table;
}

// AccessFlags isn't among the arguments and stays "" until the caller sets it on the returned
// entry.
RecentFilePtr RecentFiles::MakeEntry(const std::string& fileName, const std::string& pathName,
                                     const std::string& title, int32_t recordCount,
                                     const std::string& dateTime, int64_t fileSize) {
    auto entry = std::make_shared<RecentFile>();
    entry->setFileName(fileName);
    entry->setPathName(pathName);
    entry->setTitle(title);
    entry->setRecordCount(recordCount);
    entry->setDateTime(dateTime);
    entry->setFileSize(fileSize);
    return entry;
}

RecentFilePtr RecentFiles::AddFirst(const std::string& fileName, const std::string& pathName,
                                    const std::string& title, int32_t recordCount,
                                    const std::string& dateTime, int64_t fileSize) {
    RecentFilePtr entry = MakeEntry(fileName, pathName, title, recordCount, dateTime, fileSize);
    // The list and the caller share one entry, so later changes through the returned pointer show
    // in the list.
    entries_.Prepend(entry);
    return entry;
}

RecentFilePtr RecentFiles::Add(const std::string& fileName, const std::string& pathName,
                               const std::string& title, int32_t recordCount, const std::string& dateTime,
                               int64_t fileSize) {
    RecentFilePtr entry = MakeEntry(fileName, pathName, title, recordCount, dateTime, fileSize);
    entries_.Append(entry);
    return entry;
}

namespace {

// Scripts may leave out any trailing argument of Add and AddFirst.
template <RecentFilePtr (RecentFiles::*add)(const std::string&, const std::string&, const std::string&,
                                            int32_t, const std::string&, int64_t)>
struct AddFromScript {
    // The C++ default arguments don't carry over to a call through a member pointer, so the
    // missing values are supplied here.
    RecentFilePtr operator()(RecentFiles& list, std::optional<std::string> fileName,
                             std::optional<std::string> pathName, std::optional<std::string> title,
                             std::optional<int32_t> recordCount, std::optional<std::string> dateTime,
                             std::optional<double> fileSize) const {
        // The size arrives as a double, which holds whole numbers exactly up to 2^53; the cast
        // drops a fraction, so 12.7 becomes 12.
        return (list.*add)(fileName.value_or(""), pathName.value_or(""), title.value_or(""),
                           recordCount.value_or(0), dateTime.value_or(""),
                           static_cast<int64_t>(fileSize.value_or(0)));
    }
};

}  // namespace

const com::MemberTable<RecentFiles>& RecentFiles::Members() {
    static const auto table =
        com::MemberTable<RecentFiles>("RecentFiles")
            .Method("AddFirst", AddFromScript<&RecentFiles::AddFirst>{})
            .Method("Add", AddFromScript<&RecentFiles::Add>{})
            .Property("Item",
                      [](RecentFiles& self, const vb::Variant& indexKey) { return self.Item(indexKey); })
            .Property("Count", &RecentFiles::Count)
            .Method("Remove", [](RecentFiles& self, const vb::Variant& indexKey) { self.Remove(indexKey); })
            .Method("Clear", &RecentFiles::Clear)
            .Default("Item")
            .Enumerate([](RecentFiles& self) {
                // The items go into a vector of their own, which later additions to or removals
                // from the list don't alter.
                std::vector<vb::Variant> items;
                for (const RecentFilePtr& entry : self) items.emplace_back(vb::ObjectPtr(entry));
                return items;
            });
    return table;
}

}  // namespace jxdlg
