/*
 * Declares a scriptable menu object that holds two colour values itself and leaves items,
 * selection, caption and display to the window it owns.
 */
#pragma once
// JXtool.Menu: a modal pop-up menu of large coloured buttons that returns the chosen item's number.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool::qt {

class frmJXmenu;

inline constexpr const char* kMenuProgId = "JXtool.Menu";

class Menu : public com::Dispatchable<Menu> {
public:
    Menu();
    ~Menu() override;
    static const com::MemberTable<Menu>& Members();

    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t value) { backColor_ = value; }
    int32_t MenuColor() const { return menuColor_; }
    void setMenuColor(int32_t value) { menuColor_ = value; }
    int32_t Selection() const;
    void setSelection(int32_t value);
    std::string Caption() const;
    void setCaption(const vb::Variant& value);
    void AddItem(const std::string& Caption);
    void RemoveItems();
    void Display();

    // The window exists from construction on, so no null check is needed; the reference must not
    // outlive the Menu.
    frmJXmenu& Window() const { return *window_; }

private:
    int32_t backColor_ = 16777152;
    int32_t menuColor_ = 16776960;
    std::unique_ptr<frmJXmenu> window_;
};

}  // namespace jxtool::qt
