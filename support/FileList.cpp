/*
 * Keeps FileClass objects in the order they were added and finds them by 1-based index or by key.
 * Both PositionOf overloads turn the request into a vector position or throw, and Item and Remove
 * rely on them for all checking.
 */
#include "support/FileList.h"

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace support {

FileClass& FileList::Add(std::string_view filename, std::string_view key) {
    if (!key.empty() && Contains(key)) throw vb::Error(vb::err::KeyAlreadyAssociated, "FileList.Add");
    auto file = std::make_unique<FileClass>();
    file->Filename = std::string(filename);
    entries_.push_back({std::string(key), std::move(file)});
    // The object lives on the heap, so this reference outlives growth of the vector and ends when
    // the entry is removed.
    return *entries_.back().file;
}

bool FileList::Contains(std::string_view key) const {
    for (const Entry& e : entries_)
        if (!e.key.empty() && files::EqualsIgnoreCase(e.key, key)) return true;
    return false;
}

std::size_t FileList::PositionOf(int index) const {
    if (index < 1 || index > Count()) throw vb::Error(vb::err::SubscriptOutOfRange, "FileList.Item");
    return static_cast<std::size_t>(index - 1);
}

// Entries without a key are skipped, so an empty key matches nothing and raises the error.
std::size_t FileList::PositionOf(std::string_view key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].key.empty() && files::EqualsIgnoreCase(entries_[i].key, key)) return i;
    throw vb::Error(vb::err::InvalidProcedureCall, "FileList.Item");
}

FileClass& FileList::Item(int index) {
    return *entries_[PositionOf(index)].file;
}
FileClass& FileList::Item(std::string_view key) {
    return *entries_[PositionOf(key)].file;
}
const FileClass& FileList::Item(int index) const {
    return *entries_[PositionOf(index)].file;
}
const FileClass& FileList::Item(std::string_view key) const {
    return *entries_[PositionOf(key)].file;
}

// PositionOf throws before anything is erased. After a removal, later entries move down by one
// index.
void FileList::Remove(int index) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(PositionOf(index)));
}
void FileList::Remove(std::string_view key) {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(PositionOf(key)));
}

}  // namespace support
