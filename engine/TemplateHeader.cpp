#include "engine/TemplateHeader.h"

#include <array>

namespace jxaccess {
namespace {

#define JX_HEADER_ENTRY(kind, name, section, key, form, init, copy)                                        \
    HeaderProperty{                                                                                        \
        Property<TemplateHeader>{#name, key, TemplateForm::form,                                           \
                                 [](const TemplateHeader& h) { return kind::To(h.name); },                 \
                                 [](TemplateHeader& h, const vb::Variant& v) { h.name = kind::From(v); }}, \
        HeaderSection::section, CopyRule::copy},
const std::array kHeaderProperties{JX_TEMPLATE_HEADER(JX_HEADER_ENTRY)};
#undef JX_HEADER_ENTRY

}  // namespace

std::span<const HeaderProperty> HeaderProperties() {
    return kHeaderProperties;
}

}  // namespace jxaccess
