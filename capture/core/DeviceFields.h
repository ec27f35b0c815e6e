#pragma once
// The field definitions of a capture configuration: where each value lies in the instrument's
// text, in capture order. Positions are 1-based; a position outside 1..Count raises 9.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jxcapture {

inline constexpr const char* kNewFieldName = "New Field";

struct DeviceField {
    // Stored in the settings file.
    std::string Name;
    std::string FieldType;  // "Text", "Numeric" or "" for a field never given a type
    std::string FindText;   // the anchor; "" for a value at an absolute position
    int16_t FindCount = 0;
    bool Required = false;
    int16_t Start = 0;  // from the anchor's first character, or absolute when there is none
    int16_t Length = 0;
    int16_t MinValue = 0;
    int16_t MaxValue = 0;
    // Kept while editing only.
    bool Changed = false;
    int16_t FindOffset = 0;  // where the anchor lies in the device buffer, 0 when not found
    int16_t FindLength = 0;
    int16_t StartAbsolute = 0;
    // The key the field was added under ("" for every field the editor makes).
    std::string Key;
};

using DeviceFieldPtr = std::shared_ptr<DeviceField>;

class DeviceFields {
public:
    void Clear();
    // An empty name becomes "New Field"; a non-empty key already in use raises 457.
    DeviceFieldPtr Add(const std::string& Key, const std::string& FieldName, const std::string& FieldType,
                       const std::string& FindText, int16_t FindCount, bool Required, int16_t Start,
                       int16_t Length, int16_t MinValue, int16_t MaxValue);
    DeviceFieldPtr Item(int32_t position) const;
    // A key is compared ignoring letter case; an unknown key raises 5.
    DeviceFieldPtr Item(const std::string& key) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(int32_t position);
    void Remove(const std::string& key);
    // The field ends at `Destination`, the others keep their order.
    void MoveItem(int32_t Source, int32_t Destination);
    // The fields in order.
    const std::vector<DeviceFieldPtr>& NewEnum() const { return items_; }

private:
    size_t IndexOf(int32_t position) const;
    size_t IndexOf(const std::string& key) const;

    std::vector<DeviceFieldPtr> items_;
};

}  // namespace jxcapture
