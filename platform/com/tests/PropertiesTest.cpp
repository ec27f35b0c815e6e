/*
 * Declares a small control, Gauge, from one property list and checks how its properties behave
 * from C++, from scripts and in a property bag. The list expands into accessors, storage fields
 * and the entries of a PropertyTable, and each entry is then also added to the MemberTable that
 * serves calls by name. A script assignment is converted to the declared type before the
 * property's own rules decide whether to store it; reading from a bag converts too, but without
 * change hooks or notifications. Host supplies the error raising, the mode check and the record of
 * notifications that those rules rely on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/Properties.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/tests/vb_test_util.h"

namespace com {
namespace {

// The fixed int32_t base matches how an enumeration travels in a Variant, as a Long.
enum Shape : int32_t { Round = 0, Square = 1, Oval = 2 };

// A container's side of a control: display name, design mode, the names it heard change.
class Host {
public:
    std::string displayName = "Gauge1";
    bool userMode = true;
    std::vector<std::string> changed;

protected:
    // Raised when an Accepts check refuses a value. The display name goes in as the error's
    // source, so the caller sees which control refused.
    [[noreturn]] void RaiseInvalidPropertyValue() const {
        throw vb::Error(vb::err::InvalidPropertyValue, displayName);
    }
    // Guards the RunTimeOnly property: in design mode 387 is raised before the value is stored.
    void RequireRunTime() const {
        if (!userMode) throw vb::Error(387, "Library");
    }
    // Copies the name into a string, so the record does not depend on the view's lifetime.
    void PropertyChanged(std::string_view name) { changed.emplace_back(name); }
};

// clang-format off
#define JX_GAUGE_PROPERTIES(X) \
    X(std::string, Caption, "Gauge", .Saved().Notifies()) \
    X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).OnChange(&Gauge::Redraw)) \
    X(int32_t, Colour, 0x00C00000, .Saved()) \
    X(double, Scale, 1.5, .Saved()) \
    X(float, Margin, 0, .Saved()) \
    X(bool, Visible, true, .Saved()) \
    X(Shape, Outline, Round, .Saved().Accepts([](Shape v) { return v >= Round && v <= Oval; })) \
    X(NumberOrZero, Limit, 0, ) \
    X(vb::Variant, Tag, vb::Variant(), ) \
    X(int32_t, Reading, 7, .ReadOnly()) \
    X(int32_t, Record, 0, .RunTimeOnly().Notifies())
// clang-format on

class Gauge : public Host, public Dispatchable<Gauge> {
public:
    using Self = Gauge;
    // The same list is expanded here, in Properties() and for the fields, so a property added to
    // it gets all three. Its order is also the order of saved keys.
    JX_PROPERTIES(JX_GAUGE_PROPERTIES)

    static const PropertyTable<Gauge>& Properties() {
        // Built once, on first use, and shared by all gauges; the object is passed in with each
        // Get, Let, Read or Write. Being inside the class lets the list name the private Redraw.
        static const PropertyTable<Gauge> table{JX_GAUGE_PROPERTIES(JX_PROPERTY_ENTRY)};
        return table;
    }
    static const MemberTable<Gauge>& Members() {
        // The lambda runs once to fill the table before it becomes const. Script members are
        // derived from the property entries, so both routes obey the same read-only and validation
        // rules.
        static const auto members = [] {
            MemberTable<Gauge> t("Gauge");
            for (const auto& p : Properties()) AddScriptMember(t, p);
            return t;
        }();
        return members;
    }

    // Counts runs of the change hook, so tests can tell a stored value from one that also
    // triggered a redraw.
    int redraws = 0;

private:
    void Redraw() { ++redraws; }
    JX_PROPERTY_FIELDS(JX_GAUGE_PROPERTIES)
};

// A bag as a container keeps one: values by name in the order written.
struct Bag {
    std::vector<std::pair<std::string, vb::Variant>> entries;
    // Compares names exactly, unlike the property table, which ignores case; a bag key must be
    // spelt as declared.
    bool Contains(std::string_view name) const {
        for (const auto& [key, value] : entries)
            if (key == name) return true;
        return false;
    }
    vb::Variant ReadProperty(std::string_view name) const {
        for (const auto& [key, value] : entries)
            if (key == name) return value;
        // An absent name reads as Empty, the same as a stored Empty; only Contains tells the two
        // apart.
        return {};
    }
    // Appends without looking for an earlier entry. If a name were written twice, ReadProperty
    // would still give the first value, while Names would show both.
    void WriteProperty(std::string_view name, const vb::Variant& value) { entries.emplace_back(name, value); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.first);
        return names;
    }
};

using vb::testing::ErrorOf;

TEST(PropertiesTest, LetsConvertByTheDeclaredTypeAndRefuseWhatDoesNotConvert) {
    struct Case {
        const char* property;
        vb::Variant value;
        // Also the value expected from ErrorOf when nothing is raised.
        int error;          // 0: converts
        const char* shown;  // CStr of the get afterwards
        vb::VarType type;   // the get's type
    };
    const vb::Variant null = vb::Variant::Null();
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 65535.5 gives 65536. 40000
    // exceeds the 16-bit limit of 32767 and 3e9 the 32-bit limit, so both overflow. Refused rows
    // show the declared default, such as 12582912, which is 0x00C00000. Limit is the exception
    // that refuses neither text nor Null: both become 0.
    const Case cases[] = {
        {"LineWidth", vb::Variant(2.5), 0, "2", vb::VarType::Integer},
        {"LineWidth", vb::Variant(3.5), 0, "4", vb::VarType::Integer},
        {"LineWidth", vb::Variant("12"), 0, "12", vb::VarType::Integer},
        {"LineWidth", vb::Variant(40000), vb::err::Overflow, "1", vb::VarType::Integer},
        {"LineWidth", vb::Variant("wide"), vb::err::TypeMismatch, "1", vb::VarType::Integer},
        {"LineWidth", null, vb::err::InvalidUseOfNull, "1", vb::VarType::Integer},
        {"Colour", vb::Variant(65535.5), 0, "65536", vb::VarType::Long},
        {"Colour", vb::Variant(3e9), vb::err::Overflow, "12582912", vb::VarType::Long},
        {"Scale", vb::Variant("2.25"), 0, "2.25", vb::VarType::Double},
        {"Scale", vb::Variant("x"), vb::err::TypeMismatch, "1.5", vb::VarType::Double},
        {"Margin", vb::Variant(0.5), 0, "0.5", vb::VarType::Single},
        {"Visible", vb::Variant(0), 0, "False", vb::VarType::Boolean},
        {"Visible", vb::Variant("maybe"), vb::err::TypeMismatch, "True", vb::VarType::Boolean},
        {"Caption", vb::Variant(12), 0, "12", vb::VarType::String},
        {"Caption", null, vb::err::InvalidUseOfNull, "Gauge", vb::VarType::String},
        {"Outline", vb::Variant(2), 0, "2", vb::VarType::Long},
        {"Limit", vb::Variant("none"), 0, "0", vb::VarType::Double},
        {"Limit", null, 0, "0", vb::VarType::Double},
        {"Limit", vb::Variant("4.5"), 0, "4.5", vb::VarType::Double},
        {"Tag", vb::Variant("as given"), 0, "as given", vb::VarType::String},
    };
    for (const Case& c : cases) {
        // A new gauge for each row, so what is read after a refusal is the default and not an
        // earlier row's value.
        Gauge gauge;
        EXPECT_EQ(ErrorOf([&] { Gauge::Properties().Let(gauge, c.property, c.value); }), c.error)
            << c.property;
        const vb::Variant got = Gauge::Properties().Get(gauge, c.property);
        EXPECT_EQ(vb::CStr(got), c.shown) << c.property;
        // The type read back is the declared one, whatever was assigned; only Tag, a Variant,
        // keeps the type it was given.
        EXPECT_EQ(got.Type(), c.type) << c.property;
    }
}

TEST(PropertiesTest, NamesAreFoundInAnyCaseAndUnknownOnesRaise438) {
    Gauge gauge;
    Gauge::Properties().Let(gauge, "LINEWIDTH", vb::Variant(3));
    EXPECT_EQ(gauge.LineWidth(), 3);
    EXPECT_EQ(vb::CStr(Gauge::Properties().Get(gauge, "caption")), "Gauge");
    EXPECT_EQ(ErrorOf([&] { Gauge::Properties().Get(gauge, "Needle"); }), vb::err::ObjectDoesntSupportMember);
    // Find answers an unknown name with a null pointer, while Get and Let raise 438.
    EXPECT_EQ(Gauge::Properties().Find("Needle"), nullptr);
}

TEST(PropertiesTest, ReadOnlyPropertyRefusesALetWith383) {
    auto gauge = std::make_shared<Gauge>();
    // Refused both when the property table is used directly and, in the next check, when the call
    // goes by name through the member table.
    EXPECT_EQ(ErrorOf([&] { Gauge::Properties().Let(*gauge, "Reading", vb::Variant(1)); }),
              vb::err::PropertyIsReadOnly);
    EXPECT_EQ(ErrorOf([&] { SetProperty(*gauge, "Reading", vb::Variant(1)); }), vb::err::PropertyIsReadOnly);
    EXPECT_EQ(vb::CLng(GetProperty(*gauge, "reading")), 7);
    EXPECT_FALSE(gauge->FindMember("Reading")->canSet);
    EXPECT_TRUE(gauge->FindMember("Caption")->canSet);
    gauge->setReading(9);  // C++ still sets it
    EXPECT_EQ(vb::CLng(GetProperty(*gauge, "Reading")), 9);
}

TEST(PropertiesTest, ValidatedPropertyRefusesABadValueWithTheOwnersErrorAndKeepsItsValue) {
    auto gauge = std::make_shared<Gauge>();
    try {
        // 0 converts to int16_t without trouble; the Accepts rule v >= 1 is what refuses it.
        SetProperty(*gauge, "LineWidth", vb::Variant(0));
        ADD_FAILURE() << "LineWidth 0 was taken";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::InvalidPropertyValue);
        EXPECT_EQ(e.Source(), "Gauge1");
    }
    EXPECT_EQ(gauge->LineWidth(), 1);
    // The check comes before storing, so a refused value does not run the change hook either.
    EXPECT_EQ(gauge->redraws, 0);
    // The C++ setter applies the same rule as a script assignment: the cast produces 5, outside
    // Round to Oval.
    EXPECT_EQ(ErrorOf([&] { gauge->setOutline(static_cast<Shape>(5)); }), vb::err::InvalidPropertyValue);
    EXPECT_EQ(gauge->Outline(), Round);
}

TEST(PropertiesTest, RunTimeOnlyPropertyRaises387InDesignMode) {
    Gauge gauge;
    gauge.userMode = false;
    EXPECT_EQ(ErrorOf([&] { Gauge::Properties().Let(gauge, "Record", vb::Variant(4)); }), 387);
    EXPECT_EQ(gauge.Record(), 0);
    // The refusal comes before the notification as well as before the store, so nothing is
    // recorded.
    EXPECT_TRUE(gauge.changed.empty());
    gauge.userMode = true;
    gauge.setRecord(4);
    EXPECT_EQ(gauge.Record(), 4);
    EXPECT_EQ(gauge.changed, (std::vector<std::string>{"Record"}));
}

TEST(PropertiesTest, SettersCallTheChangeHookAndNotifyAfterStoring) {
    Gauge gauge;
    gauge.setLineWidth(3);
    // Setting an equal value still counts as a change: the hook runs again, which makes two
    // redraws.
    gauge.setLineWidth(3);
    EXPECT_EQ(gauge.redraws, 2);
    gauge.setCaption("Pressure");
    // Scale is declared without Notifies and LineWidth has only a hook, so Caption is the one name
    // recorded.
    gauge.setScale(2);
    EXPECT_EQ(gauge.changed, (std::vector<std::string>{"Caption"}));
}

TEST(PropertiesTest, BagRoundTripLeavesDefaultsOutAndRestoresThem) {
    Gauge gauge;
    gauge.setLineWidth(4);
    gauge.setMargin(2.5f);
    gauge.setVisible(false);
    gauge.setOutline(Oval);
    Bag bag;
    Gauge::Properties().Write(gauge, bag);
    // Caption, Colour and Scale still equal their defaults and are left out. The rest appear in
    // the order of the property list, not in the order they were set.
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"LineWidth", "Margin", "Visible", "Outline"}));
    // Values go into the bag in their declared types, not as text.
    EXPECT_EQ(bag.ReadProperty("LineWidth").Type(), vb::VarType::Integer);
    EXPECT_EQ(bag.ReadProperty("Margin").Type(), vb::VarType::Single);

    Gauge restored;
    restored.setCaption("Other");
    restored.setScale(9);
    // Setting Caption above recorded a notification; clearing it lets the later check see only
    // what Read does.
    restored.changed.clear();
    EXPECT_TRUE(Gauge::Properties().Read(restored, bag));
    EXPECT_EQ(restored.LineWidth(), 4);
    EXPECT_EQ(restored.Margin(), 2.5f);
    EXPECT_FALSE(restored.Visible());
    EXPECT_EQ(restored.Outline(), Oval);
    EXPECT_EQ(restored.Caption(), "Gauge");  // missing: the default
    EXPECT_EQ(restored.Scale(), 1.5);
    EXPECT_TRUE(restored.changed.empty());  // restoring is no change
    // LineWidth went from 1 to 4 without Redraw, so code that restores a control must not count on
    // the hook having run.
    EXPECT_EQ(restored.redraws, 0);

    Bag again;
    Gauge::Properties().Write(restored, again);
    // Restoring a default leaves a value that is again omitted, so a second save produces the same
    // keys.
    EXPECT_EQ(again.Names(), bag.Names());
    // Keys lists every property marked Saved, default or not; Limit, Tag, Reading and Record are
    // not marked and never reach a bag.
    EXPECT_EQ(Gauge::Properties().Keys(), (std::vector<std::string>{"Caption", "LineWidth", "Colour", "Scale",
                                                                    "Margin", "Visible", "Outline"}));
}

TEST(PropertiesTest, ReadingStopsSilentlyAtTheFirstValueThatDoesNotConvert) {
    Bag bag;
    bag.WriteProperty("LineWidth", vb::Variant(6));
    // Scale is a double, so this text cannot convert. It sits between LineWidth and Margin in the
    // property list, which decides what has been restored when reading stops.
    bag.WriteProperty("Scale", vb::Variant("wide"));
    bag.WriteProperty("Margin", vb::Variant(3));
    Gauge gauge;
    gauge.setMargin(1);
    EXPECT_FALSE(Gauge::Properties().Read(gauge, bag));
    // Nothing is rolled back: values read before the bad one stay in place.
    EXPECT_EQ(gauge.LineWidth(), 6);
    EXPECT_EQ(gauge.Margin(), 1.0f);  // after the bad key: untouched
    // Naming the keys limits the read to them, so the bad Scale entry is not touched and Margin
    // becomes 3.
    EXPECT_TRUE(Gauge::Properties().Read(gauge, bag, {"Margin", "LineWidth"}));
    EXPECT_EQ(gauge.Margin(), 3.0f);
    // A key the table does not know gives false and raises nothing.
    EXPECT_FALSE(Gauge::Properties().Read(gauge, bag, {"NoSuchKey"}));
}

TEST(PropertiesTest, AccessedPropertiesAndBagOnlyKeysJoinTheSameTable) {
    struct Panel {
        int16_t width = 10;
        std::string title = "T";
    };
    // Entries can also be built from lambdas over a plain struct. A null setter makes Title
    // read-only. Heading is a bag key only, and its default comes from a function that receives
    // the object.
    PropertyTable<Panel> table;
    table
        .Add(Accessed<int16_t, Panel>(
            "Width", [](const Panel& p) { return p.width; }, [](Panel& p, int16_t v) { p.width = v; }))
        .Add(Accessed<std::string, Panel>(
            "Title", [](const Panel& p) { return p.title; }, nullptr))
        .KeyWithDefault<std::string>(
            "Heading", [](const Panel& p) { return p.title; }, [](Panel& p, std::string v) { p.title = v; },
            [](const Panel&) { return std::string("T"); });
    Panel panel;
    // Converts by the accessor's declared int16_t before the setter runs: 12.5 rounds to the even
    // 12.
    table.Let(panel, "width", vb::Variant(12.5));
    EXPECT_EQ(panel.width, 12);
    EXPECT_EQ(ErrorOf([&] { table.Let(panel, "Title", vb::Variant("x")); }), vb::err::PropertyIsReadOnly);
    EXPECT_EQ(table.Find("Heading"), nullptr);  // not a script property
    panel.title = "Shown";
    Bag bag;
    table.Write(panel, bag);
    // Width has changed too but is not marked as saved; only Heading is written, since "Shown"
    // differs from its default "T".
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Heading"}));
    Panel fresh;
    fresh.title = "Old";
    // With an empty bag the default still goes through Heading's setter and replaces "Old"; a
    // missing key does not mean keeping the current value.
    EXPECT_TRUE(table.Read(fresh, Bag{}));
    EXPECT_EQ(fresh.title, "T");
}

}  // namespace
}  // namespace com
