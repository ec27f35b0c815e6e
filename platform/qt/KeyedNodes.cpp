/*
 * Owns the nodes as a tree of unique pointers and keeps a map from key to node beside it, so both
 * must change together. A listener, when set, hears of an added node once it is linked and of a
 * removed one while it is still whole. Pointers and references to a node end when Remove or Clear
 * destroys it.
 */
#include "platform/qt/KeyedNodes.h"

#include <algorithm>

#include "platform/vb/Error.h"

namespace jxqt {

void KeyedNode::Changed() {
    if (owner_.listener_) owner_.listener_->NodeChanged(*this);
}

void KeyedNode::setKey(const std::string& key) {
    if (key == key_) return;
    // Setting the node's present key has returned already, so a match here is another node. The
    // check comes before the old key is erased, so the error leaves the node as it was.
    if (!key.empty() && owner_.Find(key)) throw vb::Error(vb::err::KeyAlreadyAssociated);
    if (!key_.empty()) owner_.keys_.erase(key_);
    key_ = key;
    if (!key_.empty()) owner_.keys_[key_] = this;
}

void KeyedNode::setText(const std::string& text) {
    text_ = text;
    Changed();
}
void KeyedNode::setTag(int32_t tag) {
    // No listener call here, unlike in setText: the tree widget does not show the tag.
    tag_ = tag;
}
void KeyedNode::setBold(bool bold) {
    bold_ = bold;
    Changed();
}
void KeyedNode::setForeColor(uint32_t color) {
    foreColor_ = color;
    Changed();
}
void KeyedNode::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    Changed();
}

KeyedNode* KeyedNode::Next() const {
    const auto& siblings = owner_.SiblingsOf(*this);
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == this) return siblings[i + 1].get();
    return nullptr;
}

KeyedNode* KeyedNode::Previous() const {
    const auto& siblings = owner_.SiblingsOf(*this);
    for (size_t i = 1; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return siblings[i - 1].get();
    return nullptr;
}

// Gives the list that owns the node: the parent's children, or the roots for a top-level node.
std::vector<std::unique_ptr<KeyedNode>>& KeyedNodes::SiblingsOf(const KeyedNode& node) {
    return node.parent_ ? node.parent_->children_ : roots_;
}

KeyedNode& KeyedNodes::Add(KeyedNode* parent, const std::string& key, const std::string& text) {
    if (!key.empty() && Find(key)) throw vb::Error(vb::err::KeyAlreadyAssociated);
    std::unique_ptr<KeyedNode> node(new KeyedNode(*this));
    node->parent_ = parent;
    node->key_ = key;
    node->text_ = text;
    // This reference stays valid below, since only the owning pointer moves into the list.
    KeyedNode& added = *node;
    (parent ? parent->children_ : roots_).push_back(std::move(node));
    if (!key.empty()) keys_[key] = &added;
    ++count_;
    if (listener_) listener_->NodeAdded(added);
    return added;
}

KeyedNode* KeyedNodes::Find(std::string_view key) const {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : found->second;
}

KeyedNode& KeyedNodes::Item(std::string_view key) const {
    KeyedNode* node = Find(key);
    if (!node) throw vb::Error(vb::err::InvalidProcedureCall);
    return *node;
}

// Drops the node and its children from the keys and the marks.
void KeyedNodes::Forget(KeyedNode& node) {
    for (auto& child : node.children_) Forget(*child);
    if (!node.key_.empty()) keys_.erase(node.key_);
    if (selected_ == &node) selected_ = nullptr;
    if (dropHighlight_ == &node) dropHighlight_ = nullptr;
    --count_;
}

void KeyedNodes::Remove(KeyedNode& node) {
    // The listener can still reach the node, its parent and its children here; after the erase
    // below the reference is dead.
    if (listener_) listener_->NodeRemoving(node);
    const KeyedNode* selected = selected_;
    const KeyedNode* highlight = dropHighlight_;
    Forget(node);
    auto& siblings = SiblingsOf(node);
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [&](const auto& sibling) { return sibling.get() == &node; }));
    // Sent last, when the marks no longer point into the removed branch; the old pointers are only
    // compared.
    if (listener_ && (selected != selected_ || highlight != dropHighlight_)) listener_->MarksChanged();
}

void KeyedNodes::Clear() {
    roots_.clear();
    keys_.clear();
    count_ = 0;
    selected_ = dropHighlight_ = nullptr;
    // One call stands for the whole tree: neither NodeRemoving nor MarksChanged is sent.
    if (listener_) listener_->NodesCleared();
}

std::vector<KeyedNode*> KeyedNodes::All() const {
    std::vector<KeyedNode*> all;
    // The lambda gets itself as an argument so that it can recurse. A root a with child b,
    // followed by a root c, gives a, b, c.
    auto walk = [&](const auto& self, const std::vector<std::unique_ptr<KeyedNode>>& nodes) -> void {
        for (const auto& node : nodes) {
            all.push_back(node.get());
            self(self, node->children_);
        }
    };
    walk(walk, roots_);
    return all;
}

void KeyedNodes::setSelectedItem(KeyedNode* node) {
    if (node == selected_) return;
    selected_ = node;
    if (listener_) listener_->MarksChanged();
}

void KeyedNodes::setDropHighlight(KeyedNode* node) {
    if (node == dropHighlight_) return;
    dropHighlight_ = node;
    if (listener_) listener_->MarksChanged();
}

}  // namespace jxqt
