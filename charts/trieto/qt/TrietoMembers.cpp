// The Trieto list's members and events for scripts, in the order of its interface.
#include <optional>

#include "charts/qt/ControlMembers.h"
#include "charts/trieto/qt/Trieto.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

const com::PropertyTable<Trieto>& Trieto::Properties() {
    using C = Trieto;
    static const com::PropertyTable<C> table{
        C::DataFieldIndexProperty(),
        C::BarColorProperty(),
        C::ForeColorProperty(),
        C::BackColorProperty(),
        C::AttrUnitsProperty(),
        C::AttrWeightProperty(),
        C::AttrDowntimeProperty(),
        C::ShowPercentsProperty(),
        com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled),
        com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle),
        com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr),
        com::Accessed<vb::Variant, C>("Value", &C::Value, nullptr),
    };
    return table;
}

const com::MemberTable<Trieto>& Trieto::Members() {
    using C = Trieto;
    static const auto table =
        jxrep::ScriptMembers<C>("Trieto")
            .Property("Repository", &C::Repository, &C::setRepository)
            .Plain("DataFieldIndex", "BarColor", "ForeColor", "BackColor", "AttrUnits", "AttrWeight",
                   "AttrDowntime", "ShowPercents", "Enabled")
            .Property("Font", &C::Font, SetFontUnlessNothing<C>)
            .Plain("BorderStyle", "hwnd", "Value")
            .Method("Refresh", &C::Refresh)
            .Method(
                "PrintReport",
                [](C& c, bool setup, std::optional<int32_t> orientation, std::optional<std::string> docName) {
                    c.PrintReport(setup, orientation.value_or(1), docName.value_or(""));
                })
            .Method("CopyReport", &C::CopyReport)
            .Table()
            .Event("Filter", &C::Filter)
            .Event("FieldChanged", &C::FieldChanged)
            .Event("UnitsFieldChanged", &C::UnitsFieldChanged)
            .Event("WeightFieldChanged", &C::WeightFieldChanged)
            .Event("ValueChanged", &C::ValueChanged);
    return table;
}

}  // namespace jxcharts::qt
