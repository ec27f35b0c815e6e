/*
 * Drives the popup classes by member name through the dispatch layer, as a script would. The
 * classes are registered first, so that CreateObject can find them by name; the objects it reaches
 * are then read, filled and made to raise the errors a script would see.
 */
#include <gtest/gtest.h>

#include "platform/com/ClassFactory.h"
#include "platform/com/Dispatch.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"

namespace {

TEST(PopupMembers, ScriptsCreateAndWalkThePopup) {
    popup::RegisterPopupClasses();
    const com::DispatchPtr popupObject = com::CreateObject("JXPopup.PopupClass");
    ASSERT_NE(popupObject, nullptr);
    EXPECT_EQ(popupObject->TypeName(), "PopupClass");
    com::SetProperty(*popupObject, "Title", vb::Variant("  Colours "));
    EXPECT_EQ(vb::CStr(com::GetProperty(*popupObject, "Title")), "Colours");
    com::SetProperty(*popupObject, "DataSource", vb::Variant("SHADES"));
    com::SetProperty(*popupObject, "Levels", vb::Variant(int16_t{2}));
    // The name is found regardless of case.
    EXPECT_EQ(vb::CInt(com::GetProperty(*popupObject, "levels")), 2);

    const com::DispatchPtr items = com::RequireDispatch(com::GetProperty(*popupObject, "PopupItems"));
    // Both reads give the same object, so what is added through one reference is seen through the
    // other.
    EXPECT_EQ(items, com::RequireDispatch(com::GetProperty(*popupObject, "PopupItems")));
    const com::DispatchPtr item = com::RequireDispatch(com::CallMethod(*items, "Add", {vb::Variant("  01")}));
    EXPECT_EQ(vb::CLng(com::GetProperty(*item, "Index")), 1);
    const com::DispatchPtr values = com::RequireDispatch(com::GetProperty(*item, "PopupValues"));
    com::CallMethod(*values, "Add", {vb::Variant("Red")});
    // An empty name calls the default member, here the access to an item by its position.
    const com::DispatchPtr data =
        com::RequireDispatch(com::GetProperty(*values, "", {vb::Variant(int32_t{1})}));
    EXPECT_EQ(vb::CStr(com::GetProperty(*data, "Value")), "Red");
    // A missing item answers Nothing; a duplicate key raises 457.
    EXPECT_EQ(com::AsDispatch(com::GetProperty(*items, "Item", {vb::Variant("  09")})), nullptr);
    try {
        com::CallMethod(*items, "Add", {vb::Variant("  01")});
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 457);
    }
    // Level is set only inside the library.
    try {
        com::SetProperty(*item, "Level", vb::Variant(int16_t{2}));
        FAIL();
    } catch (const vb::Error& e) {
        // 383 is the error for setting a read-only property.
        EXPECT_EQ(e.Number(), 383);
    }
    // The refused duplicate has left the collection with its one item.
    EXPECT_EQ(items->NewEnum().size(), 1u);
    EXPECT_NE(com::CreateObject("JXPopup.PopupItems"), nullptr);
}

}  // namespace
