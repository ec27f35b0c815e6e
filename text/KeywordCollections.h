#pragma once
// The ordered, keyless collections of a keyword model: `Words` (groups) and `KeyWords` (keywords).
// Positions are 1-based and pass through a 16-bit integer, as the model's users address them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/MemberTable.h"
#include "text/KeywordItems.h"

namespace jxtext {

// The member index of `Item` and `Remove`: 6 above the 16-bit range, 5 outside 1..count and for
// any text that is no number (members carry no keys).
int32_t MemberPosition(const vb::Variant& indexOrKey, int32_t count);

template <class Member>
class MemberList {
public:
    void Clear() { members_.clear(); }
    std::shared_ptr<Member> Add(const std::string& value) {
        auto member = std::make_shared<Member>();
        member->setValue(value);
        members_.push_back(member);
        return member;
    }
    std::shared_ptr<Member> Item(const vb::Variant& indexOrKey) const {
        return members_[MemberPosition(indexOrKey, Count()) - 1];
    }
    Member& At(int32_t position) const { return *Item(vb::Variant(position)); }
    int32_t Count() const { return static_cast<int32_t>(members_.size()); }
    void Remove(const vb::Variant& indexOrKey) {
        members_.erase(members_.begin() + (MemberPosition(indexOrKey, Count()) - 1));
    }
    std::vector<vb::Variant> Enumerate() const {
        std::vector<vb::Variant> items;
        for (const auto& member : members_) items.emplace_back(vb::ObjectPtr(member));
        return items;
    }

protected:
    template <class Self>
    static com::MemberTable<Self> Table(std::string typeName) {
        com::MemberTable<Self> table(std::move(typeName));
        table.Method("Clear", &Self::Clear)
            .Method("Add", [](Self& self, std::string& value) { return self.Add(value); })
            .Property("Item", [](Self& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Self::Count)
            .Method("Remove", [](Self& self, const vb::Variant& index) { self.Remove(index); })
            .Default("Item")
            .Enumerate([](Self& self) { return self.Enumerate(); });
        return table;
    }

private:
    std::vector<std::shared_ptr<Member>> members_;
};

class Words : public com::Dispatchable<Words>, public MemberList<Word> {
public:
    static const com::MemberTable<Words>& Members();
};

class KeyWords : public com::Dispatchable<KeyWords>, public MemberList<Keyword> {
public:
    static const com::MemberTable<KeyWords>& Members();
};

}  // namespace jxtext
