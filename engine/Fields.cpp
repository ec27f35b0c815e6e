#include "engine/Fields.h"

#include "engine/CollectionIndex.h"
#include "engine/DefinitionsStamp.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr int32_t kMaxFields = 32767;
constexpr std::string_view kTypeLetters = "TPLNARC";

}  // namespace

FieldPtr Fields::Add(const std::string& name, const std::string& fieldType, int16_t length,
                     int16_t decimals) {
    if (Count() >= kMaxFields) Raise(vb::err::Overflow);
    auto field = std::make_shared<Field>();
    const auto number = static_cast<int16_t>(Count() + 1);
    field->setName(name.empty() ? "V" + std::to_string(number) : name);
    // Exactly one letter: a longer text that happens to occur inside the letter list ("NA", or the
    // empty text) is no type the record layout knows.
    const std::string type = vb::UCase(fieldType);
    if (type.size() == 1 && kTypeLetters.find(type) != std::string_view::npos) field->setFieldType(type);
    field->setLength(length > 0 ? length : 8);
    field->setDecimals(decimals);
    field->setVariableNo(number);
    items_.push_back(field);
    DefinitionsChanged();
    return field;
}

FieldPtr Fields::Item(const vb::Variant& indexKey) const {
    return items_[KeylessPlace(indexKey, Count(), false)];
}

int16_t Fields::Clear() {
    items_.clear();
    DefinitionsChanged();
    return 0;
}

void Fields::Remove(const vb::Variant& indexKey) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(KeylessPlace(indexKey, Count(), true)));
    DefinitionsChanged();
}

}  // namespace jxaccess
