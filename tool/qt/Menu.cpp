/*
 * Forwards a script's menu calls to one frmJXmenu window that is built with the object and lives
 * as long as it does. Items, selection and caption are kept by that window, so they can be set
 * before Display and read after it. Only the two colours are held here, and they reach the window
 * when Display passes them on.
 */
#include "tool/qt/Menu.h"

#include "platform/qt/Text.h"
#include "platform/vb/Conversions.h"
#include "tool/qt/frmJXmenu.h"

namespace jxtool::qt {

Menu::Menu() : window_(std::make_unique<frmJXmenu>()) {}

// Defaulted here, where frmJXmenu is a complete type, because unique_ptr needs that to delete it.
Menu::~Menu() = default;

const com::MemberTable<Menu>& Menu::Members() {
    using C = Menu;
    static const auto table = com::MemberTable<C>("Menu")
                                  .Property("BackColor", &C::BackColor, &C::setBackColor)
                                  .Property("MenuColor", &C::MenuColor, &C::setMenuColor)
                                  .Property("Selection", &C::Selection, &C::setSelection)
                                  .Property("Caption", &C::Caption, &C::setCaption)
                                  .Method("AddItem", &C::AddItem)
                                  .Method("RemoveItems", &C::RemoveItems)
                                  .Method("Display", &C::Display);
    return table;
}

int32_t Menu::Selection() const {
    return window_->Selection();
}

void Menu::setSelection(int32_t value) {
    window_->setSelection(value);
}

std::string Menu::Caption() const {
    return jxqt::ToAnsi(window_->windowTitle());
}

void Menu::setCaption(const vb::Variant& value) {
    window_->setWindowTitle(jxqt::FromAnsi(vb::CStr(value)));
}

void Menu::AddItem(const std::string& Caption) {
    window_->AddItem(Caption);
}

void Menu::RemoveItems() {
    window_->RemoveItems();
}

// A colour changed after construction takes effect at the next Display.
void Menu::Display() {
    window_->ShowMenu(static_cast<uint32_t>(backColor_), static_cast<uint32_t>(menuColor_));
}

}  // namespace jxtool::qt
