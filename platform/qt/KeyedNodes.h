#pragma once
// The nodes of a keyed tree without a widget: each node has a key unique in its tree (or none),
// a text, a whole-number tag, bold, a text colour and an expanded state, children and siblings;
// the tree has a selected node and a drop-highlight node. A listener (the tree widget) follows
// every change. Texts are in the system's single-byte encoding.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jxqt {

class KeyedNodes;

class KeyedNode {
public:
    const std::string& Key() const { return key_; }
    // A key another node of the tree has raises error 457.
    void setKey(const std::string& key);
    const std::string& Text() const { return text_; }
    void setText(const std::string& text);
    int32_t Tag() const { return tag_; }
    void setTag(int32_t tag);
    bool Bold() const { return bold_; }
    void setBold(bool bold);
    // Blue-green-red, black by default.
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t color);
    bool Expanded() const { return expanded_; }
    void setExpanded(bool expanded);

    KeyedNode* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<KeyedNode>>& Children() const { return children_; }
    KeyedNode* Next() const;
    KeyedNode* Previous() const;

private:
    friend class KeyedNodes;
    explicit KeyedNode(KeyedNodes& owner) : owner_(owner) {}
    void Changed();

    KeyedNodes& owner_;
    KeyedNode* parent_ = nullptr;
    std::vector<std::unique_ptr<KeyedNode>> children_;
    std::string key_;
    std::string text_;
    int32_t tag_ = 0;
    bool bold_ = false;
    uint32_t foreColor_ = 0;
    bool expanded_ = false;
};

class KeyedNodes {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void NodeAdded(KeyedNode& node) = 0;
        virtual void NodeRemoving(KeyedNode& node) = 0;
        virtual void NodeChanged(KeyedNode& node) = 0;
        virtual void NodesCleared() = 0;
        virtual void MarksChanged() = 0;  // the selected or the drop-highlight node
    };

    KeyedNodes() = default;
    KeyedNodes(const KeyedNodes&) = delete;
    KeyedNodes& operator=(const KeyedNodes&) = delete;

    // Adds a node at the end of the children of `parent` (top level when null).
    KeyedNode& Add(KeyedNode* parent, const std::string& key, const std::string& text);
    // A key no node has raises error 5; Find answers null instead.
    KeyedNode& Item(std::string_view key) const;
    KeyedNode* Find(std::string_view key) const;
    // Removes the node with its children.
    void Remove(KeyedNode& node);
    void Clear();
    int Count() const { return count_; }
    const std::vector<std::unique_ptr<KeyedNode>>& Roots() const { return roots_; }
    // Every node, each before its children.
    std::vector<KeyedNode*> All() const;

    KeyedNode* SelectedItem() const { return selected_; }
    void setSelectedItem(KeyedNode* node);
    KeyedNode* DropHighlight() const { return dropHighlight_; }
    void setDropHighlight(KeyedNode* node);

    void setListener(Listener* listener) { listener_ = listener; }

private:
    friend class KeyedNode;
    void Forget(KeyedNode& node);
    std::vector<std::unique_ptr<KeyedNode>>& SiblingsOf(const KeyedNode& node);

    std::vector<std::unique_ptr<KeyedNode>> roots_;
    std::map<std::string, KeyedNode*, std::less<>> keys_;
    int count_ = 0;
    KeyedNode* selected_ = nullptr;
    KeyedNode* dropHighlight_ = nullptr;
    Listener* listener_ = nullptr;
};

}  // namespace jxqt
