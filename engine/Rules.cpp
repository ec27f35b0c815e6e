/*
 * Keeps the rules in two parallel vectors, items_ and keys_, where the same index means the same
 * rule. Item and Remove turn their argument into such an index through PlaceOf, and each change to
 * the list ends in DefinitionsChanged. Lookups compare with keys_, which holds the key as it was
 * at Add, not with the rule's current Key.
 */
#include "engine/Rules.h"

#include "engine/DefinitionsStamp.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

// An empty key equals nothing, not even another empty one, so several rules without a key can
// stand side by side.
bool SameKey(const std::string& a, const std::string& b) {
    return !a.empty() && a.size() == b.size() && vb::StrComp(a, b, vb::vbTextCompare) == 0;
}

}  // namespace

RulePtr Rules::Add(const vb::Variant& key, const vb::Variant& name, const vb::Variant& min,
                   const vb::Variant& max, const vb::Variant& cond, const vb::Variant& zone,
                   const vb::Variant& desc1, const vb::Variant& desc2, const vb::Variant& desc3) {
    auto rule = std::make_shared<Rule>();
    RaisingAsEngine([&] {
        rule->setKey(com::FromVariant<std::string>(key));
        rule->setName(com::FromVariant<std::string>(name));
        rule->setMin(com::FromVariant<int16_t>(min));
        rule->setMax(com::FromVariant<int16_t>(max));
        rule->setCond(com::FromVariant<std::string>(cond));
        rule->setZone(com::FromVariant<std::string>(zone));
        rule->setDesc1(com::FromVariant<std::string>(desc1));
        rule->setDesc2(com::FromVariant<std::string>(desc2));
        rule->setDesc3(com::FromVariant<std::string>(desc3));
    });
    // Checked before either vector grows, so a duplicate raises with both unchanged.
    for (const auto& k : keys_) {
        if (SameKey(k, rule->Key())) Raise(vb::err::KeyAlreadyAssociated);
    }
    items_.push_back(rule);
    keys_.push_back(rule->Key());
    DefinitionsChanged();
    return rule;
}

// Returns the 0-based index or raises, so callers can use the result unchecked. With "2", Item
// gets index 1, while Remove looks for a rule whose key is "2".
size_t Rules::PlaceOf(const vb::Variant& indexKey, bool textIsKey) const {
    const bool numeric =
        indexKey.IsNumericType() || (!textIsKey && indexKey.IsString() && vb::IsNumeric(indexKey));
    if (!numeric) {
        if (!indexKey.IsString()) Raise(vb::err::InvalidProcedureCall);
        const std::string& key = indexKey.get<std::string>();
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (SameKey(keys_[i], key)) return i;
        }
        Raise(vb::err::InvalidProcedureCall);
    }
    const int16_t index = RaisingAsEngine([&] { return vb::CInt(indexKey); });
    if (index < 1 || index > Count()) Raise(vb::err::SubscriptOutOfRange);
    return static_cast<size_t>(index - 1);
}

RulePtr Rules::Item(const vb::Variant& indexKey) const {
    return items_[PlaceOf(indexKey, false)];
}

int16_t Rules::Clear() {
    items_.clear();
    keys_.clear();
    DefinitionsChanged();
    return 0;
}

void Rules::Remove(const vb::Variant& indexKey) {
    // Resolved once, before the first erase: both vectors must lose the same index or later keys
    // would point at the wrong rules.
    const auto place = static_cast<std::ptrdiff_t>(PlaceOf(indexKey, true));
    items_.erase(items_.begin() + place);
    keys_.erase(keys_.begin() + place);
    DefinitionsChanged();
}

}  // namespace jxaccess
