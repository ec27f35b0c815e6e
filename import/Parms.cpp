#include "import/Parms.h"

#include "platform/vb/Conversions.h"

namespace jxadd {

const com::MemberTable<Parm>& Parm::Members() {
    static const auto table =
        com::MemberTable<Parm>("Parm").Property("Value", &Parm::Value, &Parm::setValue).Default("Value");
    return table;
}

const com::MemberTable<Parms>& Parms::Members() {
    static const auto table = com::MemberTable<Parms>("Parms")
                                  .Method("Add", &Parms::Add)
                                  .Property("Item", &Parms::Item)
                                  .Property("Count", &Parms::Count)
                                  .Method("Remove", &Parms::Remove)
                                  .Default("Item")
                                  .Enumerate([](Parms& p) { return p.NewEnum(); });
    return table;
}

std::shared_ptr<Parm> Parms::Add(const vb::Variant& value) {
    auto parm = std::make_shared<Parm>();
    parm->setValue(value);
    items_.push_back(parm);
    return parm;
}

vb::Variant Parms::Item(const vb::Variant& vntIndexKey) const {
    int32_t index = 0;
    try {
        index = vb::CLng(vntIndexKey);
    } catch (const vb::Error&) {
        return vb::Nothing();
    }
    if (index < 1 || index > Count()) return vb::Nothing();
    return vb::Variant(vb::ObjectPtr(items_[static_cast<size_t>(index - 1)]));
}

void Parms::Remove(const vb::Variant& vntIndexKey) {
    int32_t index = vb::CLng(vntIndexKey);
    if (index < 1 || index > Count()) throw vb::Error(vb::err::SubscriptOutOfRange, "Parms");
    items_.erase(items_.begin() + (index - 1));
}

std::vector<vb::Variant> Parms::NewEnum() const {
    std::vector<vb::Variant> all;
    for (const auto& p : items_) all.emplace_back(vb::ObjectPtr(p));
    return all;
}

}  // namespace jxadd
