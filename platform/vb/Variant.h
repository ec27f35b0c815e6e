#pragma once
// The value type every layer passes around: what a script variable, a property or a call
// argument can hold. Text is single-byte (Windows-1252) as stored in the system's files.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vb {

// VarType numbers as scripts see them (VarType(), TypeName()).
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 0x2000,
};

// Base of everything a Variant can hold by reference (host objects, script objects).
// platform/com's Dispatch derives from it.
class Object {
public:
    virtual ~Object() = default;
    // Name shown by TypeName().
    virtual std::string TypeName() const { return "Object"; }
};
using ObjectPtr = std::shared_ptr<Object>;

class Variant;

// A multi-dimensional array of Variants with per-dimension lower bounds. The first index varies
// fastest, so ReDim Preserve (which may change only the last dimension) keeps the elements in place.
struct SafeArray {
    struct Bound {
        int32_t lower = 0;
        int32_t count = 0;
    };
    std::vector<Bound> bounds;
    std::vector<Variant> data;
    // Fixed-size arrays (Dim a(3)) cannot be ReDim'ed.
    bool fixed = false;
};

struct NullValue {
    bool operator==(const NullValue&) const = default;
};
// Currency: a fixed-point number scaled by 10,000.
struct Currency {
    int64_t scaled = 0;
    bool operator==(const Currency&) const = default;
};
// Date: days since 1899-12-30, the time of day as the fraction.
struct Date {
    double serial = 0;
    bool operator==(const Date&) const = default;
};
// Error value (VT_ERROR): an SCODE. A missing optional argument is DISP_E_PARAMNOTFOUND.
struct ErrorValue {
    int32_t scode = 0;
    bool operator==(const ErrorValue&) const = default;
};
inline constexpr int32_t DISP_E_PARAMNOTFOUND = static_cast<int32_t>(0x80020004u);

// A byte array (Byte()): its bytes and the index of the first one, 0 unless its owner numbers them
// otherwise (a record buffer counts from 1).
struct ByteArray : std::vector<uint8_t> {
    ByteArray() = default;
    ByteArray(std::initializer_list<uint8_t> bytes) : std::vector<uint8_t>(bytes) {}
    explicit ByteArray(std::vector<uint8_t> bytes, int32_t lowerBound = 0)
        : std::vector<uint8_t>(std::move(bytes)), lower(lowerBound) {}
    int32_t lower = 0;
    bool operator==(const ByteArray&) const = default;
};

class Variant {
public:
    using Bytes = ByteArray;
    using ArrayPtr = std::shared_ptr<SafeArray>;
    using Storage = std::variant<std::monostate, NullValue, int16_t, int32_t, float, double, Currency, Date,
                                 std::string, ObjectPtr, ErrorValue, bool, uint8_t, Bytes, ArrayPtr>;

    Variant() = default;  // Empty
    Variant(bool v) : v_(v) {}
    Variant(uint8_t v) : v_(v) {}
    Variant(int16_t v) : v_(v) {}
    Variant(int32_t v) : v_(v) {}
    Variant(float v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(Currency v) : v_(v) {}
    Variant(Date v) : v_(v) {}
    Variant(NullValue v) : v_(v) {}
    Variant(ErrorValue v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(ObjectPtr v) : v_(std::move(v)) {}
    Variant(Bytes v) : v_(std::move(v)) {}
    // Arrays have value semantics: copying a Variant copies its array (see the copy members).
    Variant(ArrayPtr v) : v_(std::move(v)) {}

    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    Variant(Variant&&) noexcept = default;
    Variant& operator=(Variant&&) noexcept = default;

    static Variant Null() { return Variant(NullValue{}); }
    static Variant Missing() { return Variant(ErrorValue{DISP_E_PARAMNOTFOUND}); }
    static Variant FromDate(double serial) { return Variant(Date{serial}); }
    // A one-dimensional array with lower bound 0 holding the given values (Array(...), Split()).
    static Variant MakeArray(std::vector<Variant> values);
    // An array of Empty values with the given (lower, count) bounds.
    static Variant MakeArray(const std::vector<SafeArray::Bound>& bounds);

    VarType Type() const;
    bool IsEmpty() const { return v_.index() == 0; }
    bool IsNull() const { return std::holds_alternative<NullValue>(v_); }
    bool IsMissing() const;
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsObject() const { return std::holds_alternative<ObjectPtr>(v_); }
    bool IsArray() const { return std::holds_alternative<ArrayPtr>(v_) || std::holds_alternative<Bytes>(v_); }
    // Integer, Long, Single, Double, Currency, Byte, Boolean (not Date, not String).
    bool IsNumericType() const;

    const Storage& storage() const { return v_; }
    Storage& storage() { return v_; }

    template <class T>
    bool holds() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    const T& get() const {
        return std::get<T>(v_);
    }
    template <class T>
    T& get() {
        return std::get<T>(v_);
    }

    // The object held, or nullptr when this is Nothing or not an object.
    ObjectPtr AsObject() const;
    // The array held (nullptr if not an array). Shared with this Variant: changes show through.
    SafeArray* AsArray() const;

private:
    Storage v_;
};

// Nothing: an Object variant holding no object.
inline Variant Nothing() {
    return Variant(ObjectPtr{});
}

}  // namespace vb
