#pragma once
// The ordered, 1-based list behind RecentFiles: an item is found by its position or by its key
// (ignoring letter case), as the language's Collection finds it.
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxdlg {

template <class T>
class EntryList {
public:
    using Ptr = std::shared_ptr<T>;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    const Ptr& Item(const vb::Variant& indexKey) const { return items_[PositionOf(indexKey)]; }
    void Remove(const vb::Variant& indexKey) { items_.erase(items_.begin() + PositionOf(indexKey)); }
    void Clear() { items_.clear(); }
    void Append(Ptr item) { items_.push_back(std::move(item)); }
    void Prepend(Ptr item) { items_.insert(items_.begin(), std::move(item)); }
    // Drops entries from the end until `count` are left.
    void TrimTo(int32_t count) {
        if (Count() > count) items_.resize(static_cast<size_t>(count));
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    // A text is a key (5 when no entry has it); anything else a 1-based position (9 outside).
    size_t PositionOf(const vb::Variant& indexKey) const {
        if (indexKey.IsString()) {
            for (size_t i = 0; i < items_.size(); ++i)
                if (files::EqualsIgnoreCase(items_[i]->CollectionKey(), indexKey.get<std::string>()))
                    return i;
            throw vb::Error(vb::err::InvalidProcedureCall);
        }
        int32_t position = vb::CLng(indexKey);
        if (position < 1 || position > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
        return static_cast<size_t>(position - 1);
    }

    std::vector<Ptr> items_;
};

}  // namespace jxdlg
