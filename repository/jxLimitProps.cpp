/*
 * Makes the list of limit captions and fills it with the built-in ones. Every entry goes through
 * Add, which appends, so the order of the calls decides which position a caption gets.
 */
#include "repository/jxLimitProps.h"

#include <utility>

namespace jxrep {

const com::PropertyTable<jxLimitProp>& jxLimitProp::Properties() {
    using Self = jxLimitProp;
    static const com::PropertyTable<Self> table{JX_LIMIT_PROP_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

std::shared_ptr<jxLimitProps> jxLimitProps::WithBuiltInCaptions() {
    // Rows must stay in the order of the limit numbers, because Item looks up by position and not
    // by the Limit property: Item(4) has to find "TGT".
    static const std::pair<jxLimitNameConstants, const char*> captions[] = {
        {LNC_USL, "USL"}, {LNC_UCL, "UCL"}, {LNC_UWL, "UWL"}, {LNC_TGT, "TGT"},
        {LNC_LWL, "LWL"}, {LNC_LCL, "LCL"}, {LNC_LSL, "LSL"}};
    auto props = std::make_shared<jxLimitProps>();
    // The entries get an empty key and are reached by position alone. Each call fills a new list,
    // so changing one list's captions leaves others alone.
    for (const auto& [limit, caption] : captions) props->Add("", limit, caption);
    return props;
}

jxLimitPropPtr jxLimitProps::Add(const std::string& Key, jxLimitNameConstants Limit,
                                 const std::string& Caption) {
    auto prop = std::make_shared<jxLimitProp>();
    prop->setKey(Key);
    prop->setLimit(Limit);
    prop->setCaption(Caption);
    props_.Add(prop, Key);
    return prop;
}

}  // namespace jxrep
