/*
 * Fills a keyed, 1-based list of navigation entries and publishes both the list and its entries to
 * scripts by name. Add builds an entry completely, stores it in the typed collection and then
 * stamps it with its position, which the navigation control later uses to find the entry's row and
 * its neighbours. The member tables route script calls to the same C++ methods, so scripts and the
 * host work on the same objects.
 */
#include "charts/navigation/NavigationItems.h"

namespace jxcharts {

NavigationItemPtr NavigationItems::Add(const std::string& Key, const std::string& Caption, double BaseValue,
                                       int16_t RelativeIndex) {
    auto item = std::make_shared<NavigationItem>();
    item->setKey(Key);
    item->setCaption(Caption);
    item->setBaseValue(BaseValue);
    item->setRelativeIndex(RelativeIndex);
    items_.Add(item, Key);
    // Count already includes the new entry here, so the third one added gets 3. The Add above
    // raises on a duplicate key, so an entry refused there is never numbered.
    item->setCollectionIndex(static_cast<int16_t>(Count()));
    return item;
}

const com::MemberTable<NavigationItem>& NavigationItem::Members() {
    static const auto table =
        com::MemberTable<NavigationItem>("NavigationItem")
            .Property("Key", &NavigationItem::Key, &NavigationItem::setKey)
            .Property("BaseValue", &NavigationItem::BaseValue, &NavigationItem::setBaseValue)
            .Property("Caption", &NavigationItem::Caption, &NavigationItem::setCaption)
            .Property("CollectionIndex", &NavigationItem::CollectionIndex,
                      &NavigationItem::setCollectionIndex)
            .Property("RelativeIndex", &NavigationItem::RelativeIndex, &NavigationItem::setRelativeIndex)
            .Property("BaseValueColor", &NavigationItem::BaseValueColor, &NavigationItem::setBaseValueColor);
    return table;
}

const com::MemberTable<NavigationItems>& NavigationItems::Members() {
    static const auto table = com::MemberTable<NavigationItems>("NavigationItems")
                                  .Method("Add",
                                          [](NavigationItems& self, std::optional<std::string> key,
                                             std::optional<std::string> caption, std::optional<double> base,
                                             std::optional<int16_t> relative) {
                                              // An argument that a script leaves out arrives empty
                                              // and gets the default of the C++ declaration; a
                                              // plain member pointer would not carry those
                                              // defaults.
                                              return self.Add(key.value_or(""), caption.value_or(""),
                                                              base.value_or(0), relative.value_or(0));
                                          })
                                  .Property("Item", &NavigationItems::Item)
                                  .Default("Item")
                                  .Property("Count", &NavigationItems::Count)
                                  .Method("Remove", &NavigationItems::Remove)
                                  .Method("Clear", &NavigationItems::Clear)
                                  .Enumerate([](NavigationItems& self) {
                                      // The loop gets a list built at this moment, in collection
                                      // order.
                                      std::vector<vb::Variant> items;
                                      for (const NavigationItemPtr& item : self)
                                          items.emplace_back(vb::ObjectPtr(item));
                                      return items;
                                  });
    return table;
}

}  // namespace jxcharts
