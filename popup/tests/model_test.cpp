/*
 * Checks the object model of a popup in memory: its collections, the links between items, the
 * selection, and the operations that change keys or remove levels. Some tests add items by their
 * stored keys, others let Build make the tree from compact ones. Lookups take either a position,
 * counted from 1, or a stored key, and each collection holds just the children of one item.
 */
#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/tests/PopupFixtures.h"

namespace {

using popuptest::Build;
using popuptest::ErrorOf;

TEST(PopupModel, FreshCollectionsAreEmptyAndTheSameOnEveryRead) {
    popup::PopupClass popup;
    EXPECT_EQ(popup.Items()->Count(), 0);
    // The addresses are compared: a caller may hold on to a collection, so a read must not hand
    // out a new one.
    EXPECT_EQ(popup.Items().get(), popup.Items().get());
    EXPECT_EQ(popup.LevelList().get(), popup.LevelList().get());
    EXPECT_EQ(popup.Fields().get(), popup.Fields().get());
    EXPECT_EQ(popup.Values().get(), popup.Values().get());
    const auto item = popup.Items()->Add("  01");
    EXPECT_EQ(item->Children()->Count(), 0);
    EXPECT_EQ(item->Children().get(), item->Children().get());
    EXPECT_EQ(item->Values().get(), item->Values().get());
}

TEST(PopupModel, TitleTrimmedAndDataSourceNamesTheSet) {
    popup::PopupClass popup;
    popup.setTitle("  Colours ");
    EXPECT_EQ(popup.Title(), "Colours");
    popup.setDataSource("SHADES");
    EXPECT_EQ(popup.TableFile(), "SHADES.YPD");
    EXPECT_EQ(popup.TemplateFile(), "SHADES.YPT");
    EXPECT_EQ(popup.IndexFile(), "SHADES.YPI");
    EXPECT_EQ(popup.SettingsFile(), "SHADES.INF");
    // The data source alone gives no name for the work table.
    EXPECT_EQ(popup.WorkTableFile(), "");
}

TEST(PopupModel, CollectionsAnswerAndRaiseAsTheirKindDoes) {
    popup::PopupClass popup;
    auto& items = *popup.Items();
    const auto first = items.Add("  01");
    const auto second = items.Add("  02");
    EXPECT_EQ(first->Index(), 1);
    EXPECT_EQ(second->Index(), 2);
    EXPECT_EQ(ErrorOf([&] { items.Add("  01"); }), 457);
    // The refused duplicate must not have changed the collection.
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(vb::Variant(int32_t{3})), nullptr);
    EXPECT_EQ(items.Item(vb::Variant("  09")), nullptr);
    EXPECT_EQ(items.Item(vb::Variant("  02")), second);
    // Items answer null for a missing entry, but removing one raises an error, and so does reading
    // a missing field, level or value. Callers therefore test an item for null and catch errors
    // from the others.
    EXPECT_NE(ErrorOf([&] { items.Remove(vb::Variant(int32_t{5})); }), 0);
    EXPECT_NE(ErrorOf([&] { popup.Fields()->Item(vb::Variant(int32_t{1})); }), 0);
    EXPECT_NE(ErrorOf([&] { popup.LevelList()->Item(vb::Variant("x")); }), 0);
    EXPECT_NE(ErrorOf([&] { first->Values()->Item(vb::Variant(int32_t{1})); }), 0);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
}

TEST(PopupModel, ParentDoesNotKeepAnItemAlive) {
    std::weak_ptr<popup::PopupItem> parent;
    std::shared_ptr<popup::PopupItem> child;
    {
        popup::PopupClass popup;
        const auto top = popup.Items()->Add("  01");
        child = top->Children()->Add("0101");
        // The parent link must not own its target. As the parent owns its children, an owning link
        // back would form a cycle and neither would ever be freed.
        child->SetParent(top);
        parent = top;
    }
    // The child is still held out here, but its parent went with the popup, so the link now reads
    // as null.
    EXPECT_TRUE(parent.expired());
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST(PopupModel, SelectedItemByIdentityNumber) {
    popup::PopupClass popup;
    const auto item = popup.Items()->Add("  01");
    popup.SetSelectedItem(std::to_string(item->IdentityNumber()));
    EXPECT_EQ(popup.SelectedItem(), item);
    const uint64_t gone = item->IdentityNumber();
    popup.Items()->Clear();
    // Removed from the tree but still held by the caller: not an item of this popup.
    popup.SetSelectedItem(std::to_string(gone));
    EXPECT_EQ(popup.SelectedItem(), nullptr);
    popup::PopupClass other;
    // This item is alive, but it belongs to another popup and so cannot be selected here.
    const auto elsewhere = other.Items()->Add("  01");
    popup.SetSelectedItem(std::to_string(elsewhere->IdentityNumber()));
    EXPECT_EQ(popup.SelectedItem(), nullptr);
    // Text that is no number selects nothing and raises no error.
    popup.SetSelectedItem("not a number");
    EXPECT_EQ(popup.SelectedItem(), nullptr);
}

TEST(PopupModel, ModifyKeyRenumbersTheSubtreeKeepingCollectionKeys) {
    popup::PopupClass popup;
    Build(popup, "T", {"A", "B", "C"}, {{"Text", 10}},
          {{"01", {"a"}}, {"0103", {"b"}}, {"010301", {"c"}}, {"010302", {"d"}}});
    const auto item = popup.Items()->Item(vb::Variant("    01"))->Children()->Item(vb::Variant("01  03"));
    // The pair of level 2 changes from 03 to 07 in the item and in the items below it, so 010301
    // becomes 010701.
    popup.ModifyKey("07", *item, 2);
    EXPECT_EQ(item->PopupKey(), "01  07");
    const auto& children = *item->Children();
    EXPECT_EQ(children.Item(vb::Variant(int32_t{1}))->PopupKey(), "010701");
    EXPECT_EQ(children.Item(vb::Variant(int32_t{2}))->PopupKey(), "010702");
    // The collection still finds the child under the key it was added with. After a renumbering, a
    // lookup by the new key would miss, so the lines above go by position.
    EXPECT_NE(children.Item(vb::Variant("010301")), nullptr);
}

TEST(PopupModel, DeleteLevelRemovesThatLevelAndBelow) {
    popup::PopupClass popup;
    Build(popup, "T", {"A", "B", "C"}, {{"Text", 10}},
          {{"01", {"a"}},
           {"0101", {"b"}},
           {"010101", {"c"}},
           {"02", {"d"}},
           {"0201", {"e"}},
           {"020101", {"f"}}});
    // Level 1 is an exception: both top items stay, and the loop below finds their children still
    // in place.
    popup.deleteLevel(1, *popup.Items());
    EXPECT_EQ(popup.Items()->Count(), 2);
    popup.deleteLevel(3, *popup.Items());
    for (const auto& top : *popup.Items()) {
        ASSERT_EQ(top->Children()->Count(), 1);
        // Deleting level 3 empties the collections under the items of level 2 and leaves those
        // items themselves.
        EXPECT_EQ(top->Children()->Item(vb::Variant(int32_t{1}))->Children()->Count(), 0);
    }
}

}  // namespace
