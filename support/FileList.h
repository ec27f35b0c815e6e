#pragma once
// The keyed, 1-based list of FileClass objects; keys are unique ignoring case. A missing key
// raises 5, an index out of range 9, a key already present 457, as the language's collections do.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/FileClass.h"

namespace support {

class FileList {
public:
    // A new FileClass named filename at the end; stored without key when key is empty.
    FileClass& Add(std::string_view filename, std::string_view key);
    FileClass& Item(int index);
    FileClass& Item(std::string_view key);
    const FileClass& Item(int index) const;
    const FileClass& Item(std::string_view key) const;
    bool Contains(std::string_view key) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    void Remove(int index);
    void Remove(std::string_view key);

    struct Entry {
        std::string key;  // "" for none
        std::unique_ptr<FileClass> file;
    };
    class const_iterator {
    public:
        explicit const_iterator(std::vector<Entry>::const_iterator at) : at_(at) {}
        const FileClass& operator*() const { return *at_->file; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        std::vector<Entry>::const_iterator at_;
    };
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

private:
    std::size_t PositionOf(int index) const;
    std::size_t PositionOf(std::string_view key) const;

    std::vector<Entry> entries_;
};

}  // namespace support
