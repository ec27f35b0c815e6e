#include "engine/TemplateHeader.h"

#include <vector>

namespace jxaccess {
const std::vector<HeaderProperty>& HeaderProperties() {
#define JX_HEADER_ENTRY(Kind, Name, Default, Options, section, key, form, copy)                            \
    HeaderProperty{InTemplate(com::Accessed<Kind, TemplateHeader, TemplateForm>(                           \
                                  #Name, &TemplateHeader::Name,                                            \
                                  [](TemplateHeader& h, com::ValueOf<Kind> v) { h.Name = std::move(v); }), \
                              key, TemplateForm::form),                                                    \
                   HeaderSection::section, CopyRule::copy},
    static const std::vector<HeaderProperty> properties{JX_TEMPLATE_HEADER(JX_HEADER_ENTRY)};
#undef JX_HEADER_ENTRY
    return properties;
}

}  // namespace jxaccess
