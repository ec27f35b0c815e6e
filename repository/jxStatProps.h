#pragma once
// The statistic definitions: one per statistic code, in display order, with the captions and
// flags under which the statistics are shown. Machine-wide settings come from jxstats.sys.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/ScriptMembers.h"
#include "repository/StatDefinitions.h"
#include "repository/TypedCollection.h"

namespace jxrep {

// clang-format off
#define JX_STAT_PROP_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(bool, Enabled, false, ) \
    X(bool, Visible, false, ) \
    X(std::string, Abbreviation, "", ) \
    X(std::string, Description, "", ) \
    X(jxDataStatTypeConstants, StatType, DST_NUMPOINTS, ) \
    X(jxStatValueTypeConstants, ValueType, ValueType_Numeric, )
#define JX_STAT_PROP_READONLY_PROPERTIES(X) \
    X(int32_t, Index, 0, .ReadOnly())
// clang-format on

class jxStatProp : public com::Dispatchable<jxStatProp> {
public:
    using Self = jxStatProp;
    static const com::MemberTable<jxStatProp>& Members();
    JX_PROPERTIES(JX_STAT_PROP_PROPERTIES)
    JX_READ_ONLY_PROPERTIES(JX_STAT_PROP_READONLY_PROPERTIES)

    // Library-internal: the collection keeps Index equal to the position.
    void SetIndex(int32_t position) { Index_ = position; }

    static const com::PropertyTable<jxStatProp>& Properties();

private:
    JX_PROPERTY_FIELDS(JX_STAT_PROP_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_STAT_PROP_READONLY_PROPERTIES)
};
using jxStatPropPtr = std::shared_ptr<jxStatProp>;

class jxStatProps : public com::Dispatchable<jxStatProps> {
public:
    // An empty collection; the repository fills it with WithBuiltInDefinitions.
    jxStatProps() = default;
    // The 109 built-in definitions in display order.
    static std::shared_ptr<jxStatProps> WithBuiltInDefinitions();
    static const com::MemberTable<jxStatProps>& Members();

    // Writes every definition to jxstats.sys in the system folder; a failure is not reported.
    void WriteSysFile() const;
    // The same write, answering false when the file could not be replaced.
    bool TryWriteSysFile() const;
    // Moves the definition of code Item to position MoveTo (past the end: last). An unknown code
    // or a MoveTo below 1 raises 5 and changes nothing.
    jxStatPropPtr MoveItem(int32_t Item, int32_t MoveTo);
    // The definition of that statistic code (never a position); an unknown code raises 5.
    jxStatPropPtr Item(int32_t vntIndexKey) const;
    int32_t Count() const { return props_.Count(); }
    auto begin() const { return props_.begin(); }
    auto end() const { return props_.end(); }

    // Library-internal.
    jxStatPropPtr Add(jxDataStatTypeConstants StatType, const std::string& Description,
                      const std::string& Abbreviation, bool Visible, jxStatValueTypeConstants ValueType);
    void Remove(const vb::Variant& keyOrPosition);

private:
    void Renumber();

    TypedCollection<jxStatProp> props_;
};
using jxStatPropsPtr = std::shared_ptr<jxStatProps>;

// The key of a definition: "S" and the code ("S23").
std::string StatPropKey(int32_t code);

}  // namespace jxrep
