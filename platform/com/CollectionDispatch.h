#pragma once
// The language's Collection as scripts call it (Add, Item as the default member, Count, Remove, Clear,
// For Each), for collections that C++ code hands to scripts.
#include <memory>

#include "platform/com/MemberTable.h"
#include "platform/vb/Collection.h"

namespace com {

class CollectionDispatch : public Dispatchable<CollectionDispatch> {
public:
    explicit CollectionDispatch(std::shared_ptr<vb::Collection> collection)
        : collection_(std::move(collection)) {}
    static const MemberTable<CollectionDispatch>& Members();

    const std::shared_ptr<vb::Collection>& collection() const { return collection_; }

private:
    std::shared_ptr<vb::Collection> collection_;
};

}  // namespace com
