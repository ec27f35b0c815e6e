#pragma once
// Script members every chart control shares, for its tables: the surface properties (colours,
// enabled state, border, window id, client rectangle) and the Font assignment. A control places
// them by name among its own (jxrep::ScriptMembers::Plain).
#include <initializer_list>
#include <optional>
#include <string_view>

#include "charts/host/StdFont.h"
#include "platform/com/Properties.h"

namespace jxcharts::qt {

// C's setters are its own, which tell the container; C has hwnd() and ClientLeft() .. ClientHeight().
template <class C>
void AddSurfaceProperties(com::PropertyTable<C>& table) {
    table.Add(com::Accessed<Color, C>("BackColor", &C::BackColor, &C::setBackColor))
        .Add(com::Accessed<Color, C>("ForeColor", &C::ForeColor, &C::setForeColor))
        .Add(com::Accessed<bool, C>("Enabled", &C::Enabled, &C::setEnabled))
        .Add(com::Accessed<int16_t, C>("BorderStyle", &C::BorderStyle, &C::setBorderStyle))
        .Add(com::Accessed<int32_t, C>("hwnd", &C::hwnd, nullptr))
        .Add(com::Accessed<int32_t, C>("ClientLeft", &C::ClientLeft, nullptr))
        .Add(com::Accessed<int32_t, C>("ClientTop", &C::ClientTop, nullptr))
        .Add(com::Accessed<int32_t, C>("ClientWidth", &C::ClientWidth, nullptr))
        .Add(com::Accessed<int32_t, C>("ClientHeight", &C::ClientHeight, nullptr));
}

// The Font setter for a member table: a font assigned as Nothing (JScript: null) is ignored.
template <class C>
inline constexpr auto SetFontUnlessNothing = [](C& control, const vb::Variant& font) {
    if (font.IsNull() || (font.IsObject() && !font.AsObject())) return;
    control.setFont(FontOf(font));
};

// PrintControl and PrintControl2 for a member table: scripts have no device contexts to name, the
// window layer prints through surfaces it owns.
template <class C>
inline constexpr auto RefusePrintToHandle =
    [](C&, int32_t, int32_t, int32_t, std::optional<int32_t>, std::optional<int32_t>) {
        throw vb::Error(vb::err::InvalidProcedureCall);
    };

}  // namespace jxcharts::qt
