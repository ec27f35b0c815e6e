// The script members of the engine's collections and their items.
#include "engine/Fields.h"
#include "engine/Filter.h"
#include "engine/Rules.h"
#include "engine/ScriptMembers.h"
#include "engine/Sorting.h"
#include "engine/Statistics.h"
#include "engine/Summarized.h"
#include "engine/Views.h"

namespace jxaccess {

using VariantArg = std::optional<vb::Variant>;

// The table is built on the first call and then shared by every Field: a function-local static is
// initialised once, even when threads call together, and the reference returned stays good until
// the program's statics are destroyed. The other Members functions below rest on the same rule, so
// nothing belonging to a single object may go into a table.
const com::MemberTable<Field>& Field::Members() {
    // The lambda is called at once, so the table can be filled while it is a local and still end
    // up const. If filling it throws, the static stays uninitialised and the next call tries
    // again.
    static const auto table = [] {
        com::MemberTable<Field> t("Field");
        // The properties come from Field::Properties() rather than from names spelled here, so
        // that list is the place to change them.
        AddProperties(t, Field::Properties());
        return t;
    }();
    return table;
}

const com::MemberTable<Fields>& Fields::Members() {
    // Default refers to the item method by its text, so renaming "Item" means changing both
    // strings. The same holds for each collection below.
    static const auto table =
        com::MemberTable<Fields>("Fields")
            .Method("Add",
                    [](Fields& self, const std::string& name, const std::string& type, int16_t length,
                       std::optional<int16_t> decimals) {
                        // Only decimals may be left out, and it then counts as 0: Add("Qty", "N",
                        // 6) arrives as Add("Qty", "N", 6, 0).
                        return self.Add(name, type, length, decimals.value_or(0));
                    })
            .Method("Clear", &Fields::Clear)
            .Method("Item", [](Fields& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Fields::Count)
            .Method("Remove", &Fields::Remove)
            .Default("Item")
            .Enumerate([](Fields& self) { return ItemsOf(self); });
    return table;
}

const com::MemberTable<Rule>& Rule::Members() {
    static const auto table = [] {
        com::MemberTable<Rule> t("Rule");
        AddProperties(t, Rule::Properties());
        return t;
    }();
    return table;
}

const com::MemberTable<Rules>& Rules::Members() {
    // Key and name are plain parameters while the seven after them are optional, so the lambda
    // fills the gaps before Rules::Add sees them.
    static const auto table =
        com::MemberTable<Rules>("Rules")
            .Method("Add",
                    [](Rules& self, const vb::Variant& key, const vb::Variant& name, VariantArg min,
                       VariantArg max, VariantArg cond, VariantArg zone, VariantArg desc1, VariantArg desc2,
                       VariantArg desc3) {
                        // An omitted min or max becomes a Variant made from a 16-bit 0; a bare 0
                        // would be an int and could give the Variant another type. The five text
                        // arguments fall back to a string Variant instead, so Rules::Add gets nine
                        // values whatever the script left out.
                        return self.Add(key, name, min.value_or(int16_t{0}), max.value_or(int16_t{0}),
                                        cond.value_or(""), zone.value_or(""), desc1.value_or(""),
                                        desc2.value_or(""), desc3.value_or(""));
                    })
            .Method("Clear", &Rules::Clear)
            .Method("Item", [](Rules& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Rules::Count)
            .Method("Remove", &Rules::Remove)
            .Default("Item")
            .Enumerate([](Rules& self) { return ItemsOf(self); });
    return table;
}

const com::MemberTable<View>& View::Members() {
    static const auto table = com::MemberTable<View>("View")
                                  .Property("Name", &View::Name,
                                            [](View& self, const vb::Variant& value) {
                                                // The script hands over a Variant, and it is
                                                // converted before the setter is called, so a
                                                // conversion that throws leaves the name as it was.
                                                self.setName(com::FromVariant<std::string>(value));
                                            })
                                  .Property("No", &View::No, [](View& self, const vb::Variant& value) {
                                      // The setter takes a 16-bit number, so the value has to fit
                                      // -32768 to 32767.
                                      self.setNo(com::FromVariant<int16_t>(value));
                                  });
    return table;
}

const com::MemberTable<Views>& Views::Members() {
    // Add is bound directly, with no defaults put in here: its parameters are those Views::Add
    // declares. A change to that signature changes what scripts may pass.
    static const auto table =
        com::MemberTable<Views>("Views")
            .Method("Add", &Views::Add)
            .Method("Clear", &Views::Clear)
            .Method("Item", [](Views& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Views::Count)
            .Method("Remove", &Views::Remove)
            .Default("Item")
            .Enumerate([](Views& self) { return ItemsOf(self); });
    return table;
}

const com::MemberTable<SortField>& SortField::Members() {
    static const auto table =
        com::MemberTable<SortField>("SortField")
            .Property("FieldNo", &SortField::FieldNo,
                      [](SortField& self, const vb::Variant& value) {
                          self.setFieldNo(com::FromVariant<int16_t>(value));
                      })
            .Property("SortSeq", &SortField::SortSeq, [](SortField& self, const vb::Variant& value) {
                self.setSortSeq(com::FromVariant<int16_t>(value));
            });
    return table;
}

const com::MemberTable<SortFields>& SortFields::Members() {
    static const auto table =
        com::MemberTable<SortFields>("SortFields")
            .Method("Add",
                    [](SortFields& self, int16_t fieldNo, std::optional<int16_t> sortSeq) {
                        // Without a sort sequence the field sorts by Sort_ASC: Add(3) acts as
                        // Add(3, Sort_ASC).
                        return self.Add(fieldNo, sortSeq.value_or(Sort_ASC));
                    })
            .Method("Clear", &SortFields::Clear)
            .Method("Item", [](SortFields& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &SortFields::Count)
            .Method("Remove", &SortFields::Remove)
            .Default("Item")
            .Enumerate([](SortFields& self) { return ItemsOf(self); });
    return table;
}

const com::MemberTable<Sort>& Sort::Members() {
    // Record numbers are converted to 32 bits, unlike the 16-bit field numbers: record 40000 fits
    // here and would not fit an int16_t.
    static const auto table = com::MemberTable<Sort>("Sort").Property(
        "RecordNo", &Sort::RecordNo,
        [](Sort& self, const vb::Variant& value) { self.setRecordNo(com::FromVariant<int32_t>(value)); });
    return table;
}

// No enumerator: callers walk Sorted by position.
const com::MemberTable<Sorted>& Sorted::Members() {
    // Item is bound directly here, so its argument has the type Sorted::Item declares, where the
    // other collections take a Variant index through a lambda.
    static const auto table = com::MemberTable<Sorted>("Sorted")
                                  .Method("Add", &Sorted::Add)
                                  .Method("Clear", &Sorted::Clear)
                                  .Method("Item", &Sorted::Item)
                                  .Property("Count", &Sorted::Count)
                                  .Method("Remove", &Sorted::Remove)
                                  .Default("Item");
    return table;
}

const com::MemberTable<FilterData>& FilterData::Members() {
    static const auto table = [] {
        com::MemberTable<FilterData> t("FilterData");
        AddProperties(t, FilterData::Properties());
        return t;
    }();
    return table;
}

const com::MemberTable<Filter>& Filter::Members() {
    // All six arguments are optional, which lets a script give just the parts of a condition it
    // needs, in their places.
    static const auto table =
        com::MemberTable<Filter>("Filter")
            .Method("Add",
                    [](Filter& self, std::optional<int16_t> andOr, std::optional<std::string> parBeg,
                       std::optional<int16_t> fieldNo, std::optional<std::string> condition,
                       std::optional<std::string> value, std::optional<std::string> parEnd) {
                        // An omitted link becomes Logic_NONE and an omitted field number 0; the
                        // four texts have their own defaults. Filter::Add therefore can't tell an
                        // omitted argument from one passed with the default value.
                        return self.Add(andOr.value_or(Logic_NONE), parBeg.value_or(""), fieldNo.value_or(0),
                                        condition.value_or(""), value.value_or(""), parEnd.value_or(""));
                    })
            .Method("Clear", &Filter::Clear)
            .Method("Item", [](Filter& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Filter::Count)
            .Method("Remove", &Filter::Remove)
            .Default("Item")
            .Enumerate([](Filter& self) { return ItemsOf(self); });
    return table;
}

const com::MemberTable<SummarizedField>& SummarizedField::Members() {
    static const auto table = com::MemberTable<SummarizedField>("SummarizedField")
                                  .Property("FieldNo", &SummarizedField::FieldNo,
                                            [](SummarizedField& self, const vb::Variant& value) {
                                                self.setFieldNo(com::FromVariant<int16_t>(value));
                                            });
    return table;
}

const com::MemberTable<SummarizedFields>& SummarizedFields::Members() {
    static const auto table =
        com::MemberTable<SummarizedFields>("SummarizedFields")
            .Method("Add", &SummarizedFields::Add)
            .Method("Clear", &SummarizedFields::Clear)
            .Method("Item", [](SummarizedFields& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &SummarizedFields::Count)
            .Method("Remove", &SummarizedFields::Remove)
            .Default("Item")
            .Enumerate([](SummarizedFields& self) { return ItemsOf(self); });
    return table;
}

const com::MemberTable<Statistic>& Statistic::Members() {
    static const auto table = [] {
        com::MemberTable<Statistic> t("Statistic");
        // This same list also sets how many arguments Statistics.Add takes, so a property added to
        // it widens that call too.
        AddProperties(t, Statistic::Properties());
        return t;
    }();
    return table;
}

const com::MemberTable<Statistics>& Statistics::Members() {
    // Add takes the raw argument list instead of typed parameters, because its length follows
    // Statistic::Properties().
    static const auto table =
        com::MemberTable<Statistics>("Statistics")
            .Method("Add",
                    [](Statistics& self, com::Args& args) {
                        // Checked before any argument is read, so a call with too many adds
                        // nothing. With n properties, n arguments pass and n + 1 raise; fewer are
                        // accepted.
                        if (args.size() > Statistic::Properties().size())
                            throw vb::Error(vb::err::WrongNumberOfArguments, std::string(kErrorSource));
                        // One entry per argument passed, in call order; a short call gives a short
                        // vector, not one padded to the property count.
                        std::vector<std::optional<vb::Variant>> values;
                        // The null test has to come before IsMissing, which is called through the
                        // pointer. A gap keeps its place as nullopt, so later values don't shift:
                        // Add(5, , 7) gives 5, nullopt, 7. Present values are copied, leaving the
                        // caller's Variants untouched.
                        for (vb::Variant* arg : args)
                            values.push_back(arg && !arg->IsMissing() ? std::optional(*arg) : std::nullopt);
                        return self.Add(values);
                    })
            .Method("Clear", &Statistics::Clear)
            .Method("Item", [](Statistics& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Statistics::Count)
            .Method("Remove", &Statistics::Remove)
            .Default("Item")
            .Enumerate([](Statistics& self) { return ItemsOf(self); });
    return table;
}

}  // namespace jxaccess
