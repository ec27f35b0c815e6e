#pragma once
// The capture fields of JXtool.RS232: where one value lies in what the instrument sends and what
// it may hold (Field), in capture order (Fields, 1-based). These are the capture's own classes,
// not the data-file engine's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "platform/vb/Collection.h"
#include "tool/capture/CaptureText.h"

namespace jxtool {

inline constexpr const char* kFieldsProgId = "JXtool.Fields";

// The members in slot order, with the values Fields.Add gives when the script leaves them out.
#define JXTOOL_FIELD_PROPERTIES(X)   \
    X(std::string, Name, "", )       \
    X(std::string, FieldType, "N", ) \
    X(std::string, FindText, "", )   \
    X(int16_t, FindCount, 1, )       \
    X(int32_t, Start, 1, )           \
    X(int32_t, Length, 1, )          \
    X(bool, Required, false, )       \
    X(double, MinValue, 0.0, )       \
    X(double, MaxValue, 0.0, )

class Field : public com::Dispatchable<Field> {
public:
    using Self = Field;
    JX_PROPERTIES(JXTOOL_FIELD_PROPERTIES)

    static const com::PropertyTable<Field>& Properties();
    static const com::MemberTable<Field>& Members();

    // What the capture text rules need of the field.
    CaptureFieldRules Rules() const;
    bool IsNumeric() const;

private:
    JX_PROPERTY_FIELDS(JXTOOL_FIELD_PROPERTIES)
};

class Fields : public com::Dispatchable<Fields> {
public:
    static const com::MemberTable<Fields>& Members();

    void Clear();
    std::shared_ptr<Field> Add(const std::string& Name, std::optional<std::string> FieldType,
                               std::optional<std::string> FindText, std::optional<int32_t> FindCount,
                               std::optional<int32_t> Start, std::optional<int32_t> Length,
                               std::optional<bool> Required, std::optional<double> MinValue,
                               std::optional<double> MaxValue);
    // A number, or text that reads as one, is a position (as a 16-bit integer); anything else is a
    // key, and since fields carry none it fails as the collection does (5; 9 outside the positions).
    std::shared_ptr<Field> Item(const vb::Variant& vntIndexKey) const;
    int32_t Count() const { return items_->Count(); }
    void Remove(const vb::Variant& vntIndexKey);
    std::vector<vb::Variant> NewEnum() const;

    // The field at 1-based `position`, for the capture window.
    const Field& At(int32_t position) const;

private:
    std::shared_ptr<vb::Collection> items_ = std::make_shared<vb::Collection>();
};

}  // namespace jxtool
