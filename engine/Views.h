#pragma once
// The views directory in memory: each saved view's number (which names its view file) and name.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

class View : public com::Dispatchable<View> {
public:
    static const com::MemberTable<View>& Members();

    const std::string& Name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int16_t No() const { return no_; }
    void setNo(int16_t no) { no_ = no; }

private:
    std::string name_;
    int16_t no_ = 0;
};

using ViewPtr = std::shared_ptr<View>;

// 1-based in the order added, without keys; repeated names or numbers are allowed.
class Views : public com::Dispatchable<Views> {
public:
    static const com::MemberTable<Views>& Members();

    ViewPtr Add(const std::string& name, int16_t no);
    // Puts that very view at the end (callers of the object keep their references to it).
    void Append(ViewPtr view) { items_.push_back(std::move(view)); }
    int16_t Clear();
    // A number (or a text that reads as one) is the place; 9 outside 1 to Count, 5 for any other text.
    ViewPtr Item(const vb::Variant& indexKey) const;
    ViewPtr operator()(int index) const { return Item(vb::Variant(static_cast<int32_t>(index))); }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // Any text is a key and fails with 5, even one of digits.
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<ViewPtr> items_;
};

}  // namespace jxaccess
