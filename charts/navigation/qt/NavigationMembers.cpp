// The navigation control's members and event for scripts, in the order of its interface.
#include "charts/navigation/qt/Navigation.h"
#include "charts/qt/ControlMembers.h"
#include "repository/ScriptMembers.h"

namespace jxcharts::qt {

using N = Navigation;

// These entries go through the public setters, so a script's assignment also calls
// PropertyChanged, while Persisted writes some fields directly. An entry with a null setter can
// only be read.
const com::PropertyTable<Navigation>& Navigation::Properties() {
    static const com::PropertyTable<N> table{
        com::Accessed<bool, N>("ShowVariableNumber", &N::ShowVariableNumber, &N::setShowVariableNumber),
        com::Accessed<bool, N>("ShowBaseValue", &N::ShowBaseValue, &N::setShowBaseValue),
        com::Accessed<bool, N>("Enabled", &N::Enabled, &N::setEnabled),
        com::Accessed<Color, N>("ComboBackColor", &N::ComboBackColor, &N::setComboBackColor),
        com::Accessed<Color, N>("ComboForeColor", &N::ComboForeColor, &N::setComboForeColor),
        com::Accessed<int32_t, N>("hwnd", &N::hwnd, nullptr),
        com::Accessed<int32_t, N>("DropDownWidth", &N::DropDownWidth, nullptr),
    };
    return table;
}

// Object-valued members, the method and the event are named one by one; the plain values come from
// Properties, so a new plain property belongs in that table. The result is built at the first call
// and then shared.
const com::MemberTable<Navigation>& Navigation::Members() {
    static const auto table = jxrep::ScriptMembers<N>("Navigation")
                                  .Property("Font", &N::Font, SetFontUnlessNothing<N>)
                                  .Property("NavigationItems", &N::NavigationItems, &N::setNavigationItems)
                                  .Property("SelectedItem", &N::SelectedItem, &N::setSelectedItem)
                                  .Method("Refresh", &N::Refresh)
                                  .AllPlain()
                                  .Table()
                                  .Event("ItemChanged", &N::ItemChanged);
    return table;
}

// winId creates the native window if the widget has none yet. The cast keeps the low 32 bits of a
// pointer-sized id.
int32_t Navigation::hwnd() const {
    return static_cast<int32_t>(winId());
}

}  // namespace jxcharts::qt
