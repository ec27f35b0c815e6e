/*
 * Shows a lookup set as a tree with one level of answers open at a time. nodes_ starts with Level
 * nested headers, followed by that level's items, so an index up to Level means a header and a
 * higher one an item. path_[k] keeps the answer chosen at level k as key and description, and the
 * headers are built from it. OpenPopup has to run first to set up reader_ and path_; after that
 * ChooseSelected goes down a level, goes back to a header or emits OnSelectedAnswer, moving
 * through MoveToLevel, ReadLevel and ShowLevel.
 */
#include "controls/update/qt/PopupControl.h"

#include <QKeyEvent>
#include <QTreeWidget>

#include "charts/qt/QtPainting.h"
#include "controls/update/qt/frmPopup99.h"
#include "platform/fs/File.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxupdate::qt {
namespace {

constexpr const char* kNodePrefix = "K";
constexpr const char* kOtherCode = "99";
constexpr int kKeyRole = Qt::UserRole;

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// A path entry holds "<compact key> - <description>".
std::string KeyPart(const std::string& entry) {
    // The cut drops the blank before the first dash: in "0102 - Blue" the dash is at 5, so four
    // characters, "0102", remain. A key must therefore hold no dash, while a description may.
    const size_t dash = entry.find('-');
    if (dash == std::string::npos) return {};
    return WithoutBlanks(entry.substr(0, dash > 0 ? dash - 1 : 0));
}

std::string TextPart(const std::string& entry) {
    const size_t dash = entry.find('-');
    if (dash == std::string::npos) return entry;
    return dash + 2 < entry.size() ? entry.substr(dash + 2) : std::string();
}

// The key still carries the prefix, which gives the first header a key of its own, "K";
// ChooseSelected strips it with substr(1).
std::string NodeKey(const QTreeWidgetItem& node) {
    return jxqt::ToAnsi(node.data(0, kKeyRole).toString());
}

std::string NodeText(const QTreeWidgetItem& node) {
    return jxqt::ToAnsi(node.text(0));
}

}  // namespace

PopupControl::PopupControl(QWidget* parent) : QWidget(parent), tree_(new QTreeWidget(this)) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->installEventFilter(this);
    tree_->setGeometry(rect());
    // ChooseSelected works on the tree's current item, not on the item the signal carries.
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseSelected(); });
}

PopupControl::~PopupControl() {
    if (reader_) reader_->ClosePopup();
}

const com::PropertyTable<PopupControl>& PopupControl::Persisted() {
    static const auto table = [] {
        com::PropertyTable<PopupControl> t;
        t.Key<bool>(
            "KeyPrefix", [](const Self& c) { return c.keyPrefix_; },
            [](Self& c, bool v) { c.keyPrefix_ = v; }, false);
        return t;
    }();
    return table;
}

void PopupControl::InitProperties() {
    keyPrefix_ = false;
}

void PopupControl::ReadProperties(const jxcharts::PropertyBag& bag) {
    Persisted().Read(*this, bag);
}

void PopupControl::WriteProperties(jxcharts::PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void PopupControl::setKeyPrefix(bool on) {
    keyPrefix_ = on;
    PropertyChanged("KeyPrefix");
}

std::string PopupControl::PopupTitle() const {
    return reader_ ? reader_->PopupTitle() : std::string();
}

void PopupControl::setFont(const jxcharts::StdFont& font) {
    font_ = font;
    tree_->setFont(jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(font, 96)));
    PropertyChanged("Font");
}

void PopupControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tree_->setGeometry(rect());
}

frmPopup99& PopupControl::Popup99() {
    // Created at first use and kept for later ones; after UnloadPopup99 the next call makes a new
    // dialog.
    if (!popup99_) popup99_ = std::make_unique<frmPopup99>(this);
    return *popup99_;
}

void PopupControl::UnloadPopup99() {
    popup99_.reset();
}

std::string PopupControl::PathEntry(int k) const {
    return k >= 1 && static_cast<size_t>(k) < path_.size() ? path_[static_cast<size_t>(k)] : std::string();
}

void PopupControl::OpenPopup(const std::string& folder, const std::string& file) {
    tree_->clear();
    nodes_.clear();
    if (!folder.empty()) SourcePath = folder;
    if (!file.empty()) SourceFile = file;
    // The set is three files whose names differ in the last character: "parts.d" gives the base
    // "parts." and the checks look for parts.t, parts.d and parts.i. The folder is joined as it
    // stands, so it must end with its separator.
    const std::string base =
        SourcePath + (SourceFile.empty() ? std::string() : SourceFile.substr(0, SourceFile.size() - 1));
    for (const char* letter : {"t", "d", "i"}) {
        if (files::exists(base + letter)) continue;
        ui::MsgBox("Popup file '" + base + letter + "' not found!", ui::vbExclamation, kPopupTitle);
        emit OnSelectedAnswer("", "", true);
        return;
    }
    // reader_ is replaced only after the new set has opened, so an exception before that leaves
    // the former reader in place.
    auto reader = std::make_unique<popuplookup::PopupClass>();
    reader->setPopupPath(SourcePath);
    reader->setDataSource(SourceFile);
    reader->setPopupCompData(PopupCompData);
    reader->OpenPopup("");
    reader_ = std::move(reader);
    const int levels = reader_->MaxLevels();
    path_.assign(static_cast<size_t>(levels) + 1, std::string());
    // Each level takes two characters of a key, so "010203" opens at level 3 if the set has that
    // many.
    Level =
        DefaultKey.empty() ? 1 : static_cast<int16_t>(std::clamp<size_t>(DefaultKey.size() / 2, 1, levels));
    // Only the levels above get a path entry: for "010203" these are "01" and "0102". The full key
    // is selected in ShowLevel instead.
    for (int k = 1; k < Level; ++k) {
        const std::string key = DefaultKey.substr(0, static_cast<size_t>(2 * k));
        path_[static_cast<size_t>(k)] = key + " - " + reader_->Lookup(key);
    }
    std::string pattern;
    if (!DefaultKey.empty()) {
        pattern = LevelPattern(DefaultKey);
    } else if (levels > 1) {
        pattern = "  ";
    }
    ShowLevel(ReadLevel(pattern), DefaultKey);
    tree_->setFocus();
}

// The pattern is a padded key without its last two places, so it finds the answers that share the
// given key's parent. With three levels "0102" is shortened to "01", padded to six and cut to
// four: "01" and two blanks. A row key of "01  02" begins with that, and ReadLevel packs it to
// "0102".
std::string PopupControl::LevelPattern(const std::string& compactKey) const {
    const size_t width = static_cast<size_t>(2 * (reader_ ? reader_->MaxLevels() : 1));
    std::string pattern =
        compactKey.size() >= 2 ? compactKey.substr(0, compactKey.size() - 2) : std::string();
    pattern.resize(width, ' ');
    return pattern.substr(0, width >= 2 ? width - 2 : 0);
}

std::vector<PopupControl::Item> PopupControl::ReadLevel(const std::string& pattern) const {
    std::vector<Item> items;
    if (!reader_ || !reader_->DatabasePopup()) return items;
    const size_t column = static_cast<size_t>(std::max<int16_t>(0, PopupCompData));
    for (const auto& row : reader_->DatabasePopup()->RowsWithKeyBeginning(pattern)) {
        const std::string key = WithoutBlanks(row.empty() ? std::string() : row[0]);
        const std::string description = column < row.size() ? row[column] : std::string();
        const std::string code = key.size() >= 2 ? key.substr(key.size() - 2) : key;
        items.push_back({key, keyPrefix_ ? code + " - " + description : description});
    }
    return items;
}

std::string PopupControl::HeaderText(int k) const {
    std::string text = reader_->Questions(static_cast<int16_t>(k));
    const std::string entry = PathEntry(k);
    if (entry.empty()) return text;
    const std::string key = KeyPart(entry);
    if (keyPrefix_)
        return text + " " + (key.size() >= 2 ? key.substr(key.size() - 2) : key) + " - " + TextPart(entry);
    return text + " " + TextPart(entry);
}

void PopupControl::ShowLevel(const std::vector<Item>& items, const std::string& select) {
    tree_->clear();
    nodes_.clear();
    QTreeWidgetItem* header = nullptr;
    for (int k = 1; k <= Level; ++k) {
        auto* node = header ? new QTreeWidgetItem(header) : new QTreeWidgetItem(tree_);
        // Header k carries the key of the answer one level up, so header 2 after "01" is "K01" and
        // header 1 just "K".
        const std::string key = k == 1 ? std::string() : KeyPart(PathEntry(k - 1));
        node->setData(0, kKeyRole, jxqt::FromAnsi(kNodePrefix + key));
        node->setText(0, jxqt::FromAnsi(HeaderText(k)));
        node->setToolTip(0, node->text(0));
        node->setForeground(0, QColor(0, 0, 255));
        node->setExpanded(true);
        nodes_.push_back(node);
        header = node;
    }
    for (const Item& item : items) {
        // An item hangs under the header whose key is its own less two characters: "0102" goes
        // under "K01". If there is none, the innermost header takes it.
        const std::string parentKey =
            item.key.size() >= 3 ? item.key.substr(0, item.key.size() - 2) : std::string();
        QTreeWidgetItem* parent = NodeWithKey(kNodePrefix + parentKey);
        auto* node = new QTreeWidgetItem(parent ? parent : header);
        node->setData(0, kKeyRole, jxqt::FromAnsi(kNodePrefix + item.key));
        node->setText(0, jxqt::FromAnsi(item.text));
        node->setToolTip(0, node->text(0));
        nodes_.push_back(node);
    }
    if (header) header->setExpanded(true);
    QTreeWidgetItem* chosen = select.empty() ? nullptr : NodeWithKey(kNodePrefix + select);
    // A key that names no item, and a level without items: the first item, else the level's header.
    if (!chosen || IndexOf(chosen) <= Level)
        chosen = nodes_.size() > static_cast<size_t>(Level) ? nodes_[static_cast<size_t>(Level)] : header;
    if (chosen) {
        tree_->setCurrentItem(chosen);
        chosen->setSelected(true);
        tree_->scrollToItem(chosen);
    }
    tree_->viewport()->update();
}

bool PopupControl::MoveToLevel(int16_t level, const std::string& pattern, const std::string& select) {
    const int16_t oldLevel = Level;
    try {
        // Reading comes before Level changes, so a vb::Error in the read leaves the tree as it
        // was. The false result tells ChooseSelected to restore path_.
        const std::vector<Item> items = ReadLevel(pattern);
        Level = level;
        ShowLevel(items, select);
        return true;
    } catch (const vb::Error& e) {
        Level = oldLevel;
        ui::MsgBox(e.Description(), ui::vbExclamation, kPopupTitle);
        return false;
    }
}

int PopupControl::IndexOf(const QTreeWidgetItem* node) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == node) return static_cast<int>(i) + 1;
    return 0;
}

QTreeWidgetItem* PopupControl::NodeWithKey(const std::string& key) const {
    for (QTreeWidgetItem* node : nodes_)
        if (NodeKey(*node) == key) return node;
    return nullptr;
}

std::string PopupControl::Description(const QTreeWidgetItem& node) const {
    return keyPrefix_ ? TextPart(NodeText(node)) : NodeText(node);
}

void PopupControl::ChooseSelected() {
    QTreeWidgetItem* node = tree_->currentItem();
    const int index = IndexOf(node);
    if (!node || index == 0 || !reader_) return;
    if (index > Level) {
        const std::string key = WithoutBlanks(NodeKey(*node).substr(1));
        std::string description = Description(*node);
        const std::vector<std::string> pathBefore = path_;
        // The path is set before the move because ShowLevel builds the new headers from it;
        // pathBefore undoes it if the move fails.
        path_[static_cast<size_t>(Level)] = key + " - " + description;
        // A deeper answer level than the set has ends at its last level.
        if (Level < PopupKeyID && Level < reader_->MaxLevels()) {
            // The two blanks stand for the next level's code, which LevelPattern cuts off again.
            if (!MoveToLevel(static_cast<int16_t>(Level + 1), LevelPattern(key + "  "), ""))
                path_ = pathBefore;
            return;
        }
        if (key.size() >= 2 && key.substr(key.size() - 2) == kOtherCode) {
            frmPopup99& dialog = Popup99();
            dialog.PopupKey = key;
            dialog.PopupText = key == DefaultKey ? vb::Trim(DefaultText) : description;
            dialog.PopupCaption = kPopupTitle;
            dialog.PopupPrompt = reader_->Questions(PopupKeyID);
            dialog.PopupLength = PopupLength;
            dialog.PopupUpperCase = PopupUpperCase;
            dialog.Load();
            jxqt::RunModal(dialog);
            if (dialog.PopupCancel) return;
            description = dialog.PopupText;
        }
        std::string text;
        // Cut first, then trimmed: "Dark blue" with a length of 5 becomes "Dark". A PopupLength of
        // 0 or less answers with the key and an empty text.
        if (PopupLength > 0) text = vb::RTrim(description.substr(0, static_cast<size_t>(PopupLength)));
        if (PopupUpperCase) text = vb::UCase(text);
        emit OnSelectedAnswer(key, text, false);
        return;
    }
    const std::string headerKey = NodeKey(*node).substr(1);
    // The earlier answer is taken before its path entry is cleared, so it can be selected again.
    // With PopupKeyID 3, choosing header 2 from level 3 after "01" and "0102" clears entries 2 and
    // 3 and shows the answers under "01" with "0102" selected.
    const std::string select = KeyPart(PathEntry(index));
    const std::vector<std::string> pathBefore = path_;
    for (int k = index; k <= PopupKeyID && static_cast<size_t>(k) < path_.size(); ++k)
        path_[static_cast<size_t>(k)].clear();
    // Header k stands for the answers below its parent: its own key with a level added.
    if (!MoveToLevel(static_cast<int16_t>(index), LevelPattern(headerKey + "  "), select)) path_ = pathBefore;
}

void PopupControl::EscapeUp() {
    QTreeWidgetItem* node = tree_->currentItem();
    // An item's parent is its level's header and the grandparent is the header one level up; at
    // level 1 there is none and the key does nothing.
    if (!node || !node->parent() || !node->parent()->parent()) return;
    tree_->setCurrentItem(node->parent()->parent());
    ChooseSelected();
}

void PopupControl::Search(char typed) {
    const size_t first = static_cast<size_t>(Level);
    if (nodes_.size() <= first) return;
    const int selected = IndexOf(tree_->currentItem());
    // The search starts after the current item and wraps round, testing that item last, so typing
    // the same character steps through the matches. With items at 1 to 4 and the one at 2
    // selected, the order is 3, 4, 1, 2.
    const size_t start = selected > Level ? static_cast<size_t>(selected - 1) : first;
    const size_t count = nodes_.size() - first;
    for (size_t step = 1; step <= count; ++step) {
        const size_t at = first + (start - first + step) % count;
        const std::string description = Description(*nodes_[at]);
        if (!description.empty() && vb::UCase(description.substr(0, 1)) == std::string(1, typed)) {
            tree_->setCurrentItem(nodes_[at]);
            nodes_[at]->setSelected(true);
            tree_->scrollToItem(nodes_[at]);
            return;
        }
    }
}

bool PopupControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tree_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Delete:
        // An empty key with false for the last argument is an answer of nothing, unlike the true
        // that OpenPopup sends when a file is missing.
        case Qt::Key_Backspace: emit OnSelectedAnswer("", "", false); return true;
        case Qt::Key_F10:
        case Qt::Key_Return:
        case Qt::Key_Enter: ChooseSelected(); return true;
        case Qt::Key_Escape: EscapeUp(); return true;
        default: break;
    }
    const QString text = key->text().toUpper();
    if (text.size() == 1) {
        const char c = static_cast<char>(text[0].toLatin1());
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            Search(c);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace jxupdate::qt
