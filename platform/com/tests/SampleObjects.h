/*
 * Two objects whose members can be reached by name: each class has one MemberTable, built on the
 * first call to Members() and shared by its instances, that maps names to methods or lambdas. A
 * Sheet owns its values and shares its Field objects, which callers reach by index through FieldAt
 * or through a FieldList that borrows the sheet. Indexes given by callers start at 1 and are
 * checked before they reach a vector. The registered members differ in call form: plain, indexed
 * and write-only properties, by-reference and optional arguments, argument lists, a raised error
 * and enumeration.
 */
#pragma once
// Small host objects for tests that call members by name, from C++ or from scripts.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/vb/Conversions.h"

namespace com::testing {

// One named value; Value is the default member.
class Field : public Dispatchable<Field> {
public:
    Field(std::string name, vb::Variant value) : name_(std::move(name)), value_(std::move(value)) {}

    static const MemberTable<Field>& Members() {
        static const auto table = MemberTable<Field>("Field")
                                      .Property("Name", &Field::Name)
                                      .Property("Value", &Field::Value, &Field::setValue)
                                      .Default("Value");
        return table;
    }

    std::string Name() const { return name_; }
    vb::Variant Value() const { return value_; }
    void setValue(const vb::Variant& value) { value_ = value; }

private:
    std::string name_;
    vb::Variant value_;
};

// A record of five numbered values with limits, a list of named fields and a few methods.
class Sheet : public Dispatchable<Sheet> {
public:
    Sheet() {
        // Held by shared_ptr, so a caller that got a Field from FieldAt changes the sheet's own
        // object, not a copy.
        for (const char* name : {"Weight", "Height"})
            fields_.push_back(std::make_shared<Field>(name, vb::Variant(0.0)));
    }

    static const MemberTable<Sheet>& Members() {
        static const auto table =
            MemberTable<Sheet>("Sheet")
                .Property("Value", &Sheet::Value, &Sheet::setValue)
                .Property("Title", &Sheet::Title, &Sheet::setTitle)
                .Property("Count", [](Sheet&) { return 5; })
                .WriteOnlyProperty("Password",
                                   [](Sheet& self, const std::string& text) { self.password_ = text; })
                .Property("Field", &Sheet::FieldAt)
                .Property("Fields", [](Sheet& self) { return self.fieldList_; })
                .Method("GetLimits", &Sheet::GetLimits)
                .Method("Swap", [](Sheet&, vb::Variant& a, vb::Variant& b) { std::swap(a, b); })
                .Method("Scale", &Sheet::Scale)
                .Method("Sum",
                        [](Sheet&, Args& args) {
                            // Starting at 0 makes a call without arguments return 0, as the loop
                            // then does not run.
                            double total = 0;
                            for (vb::Variant* arg : args) total += vb::CDbl(*arg);
                            return total;
                        })
                .Method("Raise",
                        [](Sheet&, int32_t number, const std::string& text) -> vb::Variant {
                            // The lambda spells out its return type because the body only throws;
                            // it would otherwise be deduced as void.
                            throw vb::Error(number, "Sheet", text);
                        })
                .Default("Value")
                .Enumerate([](Sheet& self) {
                    // Copies of the values, so a later write to the sheet does not alter a list
                    // already handed out.
                    std::vector<vb::Variant> items;
                    for (const vb::Variant& value : self.values_) items.push_back(value);
                    return items;
                });
        return table;
    }

    // Value(1) reads values_[0]. Checked runs before at(), so a bad index raises a vb::Error and
    // not std::out_of_range.
    vb::Variant Value(int32_t index) const { return values_.at(Checked(index)); }
    void setValue(int32_t index, const vb::Variant& value) { values_.at(Checked(index)) = value; }
    std::string Title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    std::shared_ptr<Field> FieldAt(int32_t index) const {
        // Compared as signed numbers, so a negative index is caught here instead of turning into a
        // huge position. With the two fields of the constructor, 2 gives "Height" while 0 and 3
        // raise.
        if (index < 1 || index > static_cast<int32_t>(fields_.size()))
            throw vb::Error(vb::err::SubscriptOutOfRange);
        return fields_[index - 1];
    }
    // Out-parameters: the lowest and highest of the five values.
    bool GetLimits(double& low, double& high) const {
        // Seeded from the first value, not from 0: five values between 3 and 7 must give a low of
        // 3. The element exists because values_ is never resized.
        low = vb::CDbl(values_[0]);
        high = low;
        for (const vb::Variant& value : values_) {
            low = std::min(low, vb::CDbl(value));
            high = std::max(high, vb::CDbl(value));
        }
        return true;
    }
    // Only an absent factor becomes 10: 2.5 alone gives 25, while an explicit factor of 0 gives 0.
    double Scale(double value, std::optional<double> factor) const { return value * factor.value_or(10); }

    // Lets C++ code see what the write-only Password property stored; the member table offers no
    // way to read it.
    const std::string& password() const { return password_; }
    const std::vector<std::shared_ptr<Field>>& fields() const { return fields_; }

    // Fields seen as a collection of their own (Item default, Count, For Each).
    class FieldList : public Dispatchable<FieldList> {
    public:
        explicit FieldList(Sheet& sheet) : sheet_(sheet) {}
        static const MemberTable<FieldList>& Members() {
            // Item goes through the sheet's FieldAt and so keeps its range and its error. Count
            // and the enumeration read fields_ at the time of the call.
            static const auto table =
                MemberTable<FieldList>("FieldList")
                    .Method("Item", [](FieldList& self, int32_t index) { return self.sheet_.FieldAt(index); })
                    .Property(
                        "Count",
                        [](FieldList& self) { return static_cast<int32_t>(self.sheet_.fields_.size()); })
                    .Default("Item")
                    .Enumerate([](FieldList& self) {
                        std::vector<vb::Variant> items;
                        for (const auto& field : self.sheet_.fields_)
                            items.emplace_back(vb::ObjectPtr(field));
                        return items;
                    });
            return table;
        }

    private:
        // A plain reference, valid only while the sheet lives. The sheet owns this list, so a
        // shared_ptr back to it would form a cycle that is never freed.
        Sheet& sheet_;
    };

private:
    static size_t Checked(int32_t index) {
        // The range test comes before the cast, which would turn a negative index into a huge one.
        // 1 becomes 0 and 5 becomes 4.
        if (index < 1 || index > 5) throw vb::Error(vb::err::SubscriptOutOfRange, "Sheet");
        return static_cast<size_t>(index - 1);
    }

    // The size five is repeated in Checked and in the Count property; change all three together.
    std::vector<vb::Variant> values_ = std::vector<vb::Variant>(5, vb::Variant(0));
    std::string title_;
    std::string password_;
    std::vector<std::shared_ptr<Field>> fields_;
    // Made before the constructor body fills fields_, which works because FieldList merely stores
    // the reference at that point.
    std::shared_ptr<FieldList> fieldList_ = std::make_shared<FieldList>(*this);
};

}  // namespace com::testing
