/*
 * Builds and edits the popup's tree in memory. The Add methods create an object, fill it, put it
 * in their collection and return it shared with that collection. Items also enter a per-thread
 * table of weak references when added, which lets FindByIdentity turn a number back into a live
 * item; the destructor takes the entry out again.
 */
#include "popup/PopupModel.h"

#include <unordered_map>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace popup {
namespace {

// Set once this thread's identity table is gone, so that items outliving it (in other
// thread-local objects) skip it.
thread_local bool identitiesGone = false;

// Identity numbers of the live items of this thread (the model is used on one thread).
struct Identities {
    uint64_t next = 1;
    std::unordered_map<uint64_t, std::weak_ptr<PopupItem>> live;
    ~Identities() { identitiesGone = true; }
};
// Built on the thread's first use and destroyed when the thread ends, so each thread has its own
// table and counter.
Identities& ThreadIdentities() {
    thread_local Identities identities;
    return identities;
}

}  // namespace

std::shared_ptr<PopupData> PopupValues::Add(std::string_view value, std::string_view sKey) {
    auto data = std::make_shared<PopupData>();
    data->setValue(std::string(value));
    values_.Add(data, sKey);
    return data;
}

std::shared_ptr<PopupField> PopupFields::Add(std::string_view fieldName, int16_t fieldLength,
                                             int16_t initialIndex, int16_t startCharPos,
                                             std::string_view key) {
    auto field = std::make_shared<PopupField>();
    field->setKey(std::string(key));
    // Count is read before the field goes in, hence the + 1: the first field gets 1.
    field->setIndex(fields_.Count() + 1);
    field->setName(std::string(fieldName));
    field->setFieldLength(fieldLength);
    field->setStartCharPos(startCharPos);
    field->setInitialIndex(initialIndex);
    fields_.Add(field, key);
    return field;
}

std::string PopupLevel::QuestionText() const {
    return Question_.IsObject() ? std::string() : vb::CStr(Question_);
}

std::shared_ptr<PopupLevel> PopupLevels::Add(const vb::Variant& question, int16_t intialIndex,
                                             std::string_view key, std::string_view sKey) {
    auto level = std::make_shared<PopupLevel>();
    level->setKey(std::string(key));
    level->setQuestion(question);
    level->setIntialIndex(intialIndex);
    levels_.Add(level, sKey);
    return level;
}

PopupItem::PopupItem() : identity_(ThreadIdentities().next++) {}

PopupItem::~PopupItem() {
    // Erasing by number does nothing for an item that never went through PopupItems::Add.
    if (!identitiesGone) ThreadIdentities().live.erase(identity_);
}

const std::shared_ptr<PopupValues>& PopupItem::Values() {
    return CreatedOnRead(values_);
}

const std::shared_ptr<PopupItems>& PopupItem::Children() {
    return CreatedOnRead(children_);
}

std::shared_ptr<PopupItem> PopupItem::FindByIdentity(uint64_t identity) {
    const auto& live = ThreadIdentities().live;
    const auto found = live.find(identity);
    return found == live.end() ? nullptr : found->second.lock();
}

std::shared_ptr<PopupItem> PopupItems::Add(std::string_view popupKey) {
    auto item = std::make_shared<PopupItem>();
    item->setPopupKey(std::string(popupKey));
    // Kept apart from PopupKey, which can be set later while the collection still holds the item
    // under the old key.
    item->addedKey_ = item->PopupKey();
    // A duplicate key raises here, before the item gets an index or an entry in the identity
    // table.
    items_.Add(item, popupKey);
    item->setIndex(items_.Count());
    ThreadIdentities().live[item->IdentityNumber()] = item;
    return item;
}

std::shared_ptr<PopupItem> PopupItems::Item(const vb::Variant& indexKey) const {
    try {
        return items_.Item(indexKey);
    } catch (const vb::Error&) {
        return nullptr;
    }
}

bool PopupItems::RemoveItem(const PopupItem& item) {
    int32_t position = 0;
    for (const auto& held : items_) {
        ++position;
        // Compares addresses, so items with equal keys are not confused. The loop must end after
        // the removal, which changes the list being walked.
        if (held.get() == &item) {
            items_.Remove(vb::Variant(position));
            return true;
        }
    }
    return false;
}

void PopupItems::Rekey() {
    std::vector<std::shared_ptr<PopupItem>> held;
    for (const auto& item : items_) held.push_back(item);
    // Filled aside so that a duplicate leaves the list as it was: with keys "01" and "02",
    // changing the second to "01" raises on the second Add, before items_ or any addedKey_
    // changes.
    jxrep::TypedCollection<PopupItem> rekeyed;
    for (const auto& item : held) rekeyed.Add(item, item->PopupKey());
    items_ = std::move(rekeyed);
    for (const auto& item : held) item->addedKey_ = item->PopupKey();
}

void PopupItems::Clear() {
    while (items_.Count() > 0) items_.Remove(vb::Variant(int32_t{1}));
}

}  // namespace popup
