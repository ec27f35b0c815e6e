// The properties of JXaccess by script name, in interface order. Types come from the members
// themselves, so each line only names the property.
#include <type_traits>
#include <utility>

#include "engine/JXaccess.h"

namespace jxaccess {
namespace {

// The type a getter of JXaccess returns.
#define JX_VALUE(name) std::decay_t<decltype(std::declval<const JXaccess&>().name())>

#define JX_PROPERTY(script, name)                           \
    com::Accessed<JX_VALUE(name), JXaccess, TemplateForm>(  \
        script, [](const JXaccess& a) { return a.name(); }, \
        [](JXaccess& a, JX_VALUE(name) v) { a.set##name(std::move(v)); })
#define JX_READ_ONLY(script, name)                         \
    com::Accessed<JX_VALUE(name), JXaccess, TemplateForm>( \
        script, [](const JXaccess& a) { return a.name(); }, nullptr)
#define JX_DATE(script, name)                        \
    com::Accessed<vb::Date, JXaccess, TemplateForm>( \
        script, [](const JXaccess& a) { return vb::Date{a.name()}; }, nullptr)

template <class Collection>
std::shared_ptr<Collection> CollectionOf(const vb::Variant& v) {
    if (v.IsObject() && !v.AsObject())
        throw vb::Error(vb::err::ObjectVariableNotSet, std::string(kErrorSource));
    auto collection = std::dynamic_pointer_cast<Collection>(v.AsObject());
    if (!collection) throw vb::Error(vb::err::TypeMismatch, std::string(kErrorSource));
    return collection;
}

#define JX_COLLECTION(script, member)                                                              \
    [] {                                                                                           \
        Property<JXaccess> p;                                                                      \
        p.name = script;                                                                           \
        p.get = [](const JXaccess& a) {                                                            \
            return vb::Variant(vb::ObjectPtr(const_cast<JXaccess&>(a).member()));                  \
        };                                                                                         \
        p.let = [](JXaccess& a, const vb::Variant& v) { a.set##member(CollectionOf<member>(v)); }; \
        return p;                                                                                  \
    }()

const PropertyTable<JXaccess>& Table() {
    static const PropertyTable<JXaccess> table{
        JX_PROPERTY("CalcStatistics", CalcStatistics),
        JX_COLLECTION("Fields", Fields),
        JX_COLLECTION("Views", Views),
        JX_COLLECTION("SortFields", SortFields),
        JX_COLLECTION("Sorted", Sorted),
        JX_COLLECTION("Filter", Filter),
        JX_COLLECTION("Statistics", Statistics),
        JX_COLLECTION("SummarizedFields", SummarizedFields),
        JX_COLLECTION("Rules", Rules),
        JX_READ_ONLY("Filename", Filename),
        JX_READ_ONLY("FilePath", FilePath),
        JX_PROPERTY("Title", Title),
        JX_PROPERTY("Version", Version),
        JX_PROPERTY("LockVar", LockVar),
        JX_PROPERTY("History", History),
        JX_PROPERTY("Xaxis", Xaxis),
        JX_PROPERTY("Annotate1", Annotate1),
        JX_PROPERTY("Annotate2", Annotate2),
        JX_PROPERTY("PreProcess", PreProcess),
        JX_PROPERTY("LogFile", LogFile),
        JX_PROPERTY("PostProcess", PostProcess),
        JX_PROPERTY("AutoNumber", AutoNumber),
        JX_PROPERTY("DefaultView", DefaultView),
        JX_PROPERTY("LimitPercent", LimitPercent),
        JX_PROPERTY("LimitMin", LimitMin),
        JX_PROPERTY("LimitMax", LimitMax),
        JX_PROPERTY("SecLevel", SecLevel),
        JX_PROPERTY("SecVariable", SecVariable),
        JX_PROPERTY("AttrUnits", AttrUnits),
        JX_PROPERTY("AttrUnitsDesc", AttrUnitsDesc),
        JX_PROPERTY("AttrFreqDesc", AttrFreqDesc),
        JX_PROPERTY("AttrWeight", AttrWeight),
        JX_PROPERTY("AttrWeightDesc", AttrWeightDesc),
        JX_PROPERTY("AttrDowntime", AttrDowntime),
        JX_PROPERTY("AttrNormal", AttrNormal),
        JX_PROPERTY("AttrNormalDesc", AttrNormalDesc),
        JX_PROPERTY("AttrInterval", AttrInterval),
        JX_PROPERTY("AttrIntervalTime", AttrIntervalTime),
        JX_PROPERTY("AttrIntervalDesc", AttrIntervalDesc),
        JX_PROPERTY("AttrKeys", AttrKeys),
        JX_PROPERTY("HelpFile", HelpFile),
        JX_READ_ONLY("FileExists", FileExists),
        JX_PROPERTY("RecordLen", RecordLen),
        JX_READ_ONLY("RecordCount", RecordCount),
        JX_READ_ONLY("RecordNo", RecordNo),
        JX_READ_ONLY("BOF", Bof),
        JX_READ_ONLY("EOF", Eof),
        JX_DATE("JXTdateTime", JXTdateTime),
        JX_DATE("JXDdateTime", JXDdateTime),
        JX_READ_ONLY("SummarizedEOF", SummarizedEOF),
        JX_PROPERTY("SummarizedInterval", SummarizedInterval),
        JX_PROPERTY("SummarizedStartTime", SummarizedStartTime),
        JX_PROPERTY("SummarizedDayBeginsPlusMinus", SummarizedDayBeginsPlusMinus),
        JX_PROPERTY("SummarizedShiftDuration", SummarizedShiftDuration),
        JX_PROPERTY("SummarizedDayBegins", SummarizedDayBegins),
        JX_PROPERTY("SummarizedWeekBegins", SummarizedWeekBegins),
        JX_PROPERTY("SummarizedYearBegins", SummarizedYearBegins),
        JX_PROPERTY("SummarizedIncludeNulls", SummarizedIncludeNulls),
        JX_PROPERTY("OpenMode", OpenMode),
        JX_PROPERTY("Deleted", Deleted),
        JX_READ_ONLY("RulesFilename", RulesFilename),
        JX_PROPERTY("FlushBuffers", FlushBuffers),
        JX_READ_ONLY("SummarizedBegPtr", SummarizedBegPtr),
        JX_READ_ONLY("SummarizedEndPtr", SummarizedEndPtr),
        JX_PROPERTY("CheckDatesBeforeWrite", CheckDatesBeforeWrite),
        JX_READ_ONLY("BegDateRecord", BegDateRecord),
        JX_READ_ONLY("EndDateRecord", EndDateRecord),
    };
    return table;
}

#undef JX_VALUE
#undef JX_PROPERTY
#undef JX_READ_ONLY
#undef JX_DATE
#undef JX_COLLECTION

}  // namespace

const PropertyTable<JXaccess>& JXaccess::Properties() {
    return Table();
}

vb::Variant JXaccess::GetProperty(std::string_view name) const {
    return RaisingAsEngine([&] { return Properties().Get(*this, name); });
}

void JXaccess::LetProperty(std::string_view name, const vb::Variant& value) {
    RaisingAsEngine([&] { Properties().Let(*this, name, value); });
}

}  // namespace jxaccess
