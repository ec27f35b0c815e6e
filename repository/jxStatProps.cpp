/*
 * Keeps the statistic definitions in display order and finds each by a text key built from its
 * code. Definitions enter through Add and may then be moved or removed; all three paths leave
 * Index equal to the 1-based position. StatPropKey alone builds the key, so adding, finding and
 * moving agree on it.
 */
#include "repository/jxStatProps.h"

#include "platform/vb/Error.h"
#include "repository/StatsFile.h"

namespace jxrep {

std::string StatPropKey(int32_t code) {
    // Appended rather than concatenated: g++ 12 at -O3 warns falsely about "S" + std::string.
    std::string key = "S";
    key += std::to_string(code);
    return key;
}

const com::PropertyTable<jxStatProp>& jxStatProp::Properties() {
    using Self = jxStatProp;
    static const com::PropertyTable<Self> table{JX_STAT_PROP_PROPERTIES(JX_PROPERTY_ENTRY)
                                                    JX_STAT_PROP_READONLY_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

std::shared_ptr<jxStatProps> jxStatProps::WithBuiltInDefinitions() {
    auto props = std::make_shared<jxStatProps>();
    // Add appends, so the order of the built-in table becomes the display order.
    for (const StatDefinition& d : BuiltInStatDefinitions())
        props->Add(d.code, d.description, d.abbreviation, d.visible, d.valueType);
    return props;
}

jxStatPropPtr jxStatProps::Add(jxDataStatTypeConstants StatType, const std::string& Description,
                               const std::string& Abbreviation, bool Visible,
                               jxStatValueTypeConstants ValueType) {
    auto prop = std::make_shared<jxStatProp>();
    prop->setKey(StatPropKey(StatType));
    prop->setStatType(StatType);
    prop->setDescription(Description);
    prop->setAbbreviation(Abbreviation);
    prop->setVisible(Visible);
    prop->setValueType(ValueType);
    props_.Add(prop, prop->Key());
    // Read after the append, Count is the position of the new last definition, so the others need
    // no renumbering.
    prop->SetIndex(props_.Count());
    return prop;
}

void jxStatProps::Remove(const vb::Variant& keyOrPosition) {
    props_.Remove(keyOrPosition);
    Renumber();
}

jxStatPropPtr jxStatProps::Item(int32_t vntIndexKey) const {
    return props_.Item(vb::Variant(StatPropKey(vntIndexKey)));
}

jxStatPropPtr jxStatProps::MoveItem(int32_t Item, int32_t MoveTo) {
    std::string key = StatPropKey(Item);
    // An unknown code raises here, before anything has changed. The pointer also keeps the
    // definition alive while it is out of the collection.
    jxStatPropPtr prop = props_.Item(vb::Variant(key));
    // Refused before the definition leaves its place, so that none is ever lost.
    if (MoveTo < 1) throw vb::Error(vb::err::InvalidProcedureCall);
    props_.Remove(vb::Variant(key));
    // Count is taken after the removal: with 109 definitions it is 108 here, so MoveTo 109 appends
    // while 108 still inserts.
    if (MoveTo > props_.Count())
        props_.Add(prop, key);
    else
        props_.Insert(prop, key, MoveTo);
    Renumber();
    return prop;
}

void jxStatProps::Renumber() {
    int32_t position = 0;
    for (const jxStatPropPtr& prop : props_) prop->SetIndex(++position);
}

void jxStatProps::WriteSysFile() const {
    WriteStatsFile(*this, StatsFilePath());
}

bool jxStatProps::TryWriteSysFile() const {
    return WriteStatsFile(*this, StatsFilePath());
}

}  // namespace jxrep
