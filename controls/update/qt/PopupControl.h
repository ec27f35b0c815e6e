#pragma once
// The popup picker: one level of a popup set at a time as a tree, under the chain of the levels
// already answered. Choosing an item at the answer level reports its key and text through
// OnSelectedAnswer, after asking for a free text when its code is 99.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "controls/update/PopupClass.h"
#include "platform/com/Properties.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace jxupdate::qt {

class frmPopup99;

inline constexpr const char* kPopupTitle = "Popup";

class PopupControl : public QWidget, public jxcharts::ControlHost {
    Q_OBJECT
public:
    using Self = PopupControl;
    explicit PopupControl(QWidget* parent = nullptr);
    ~PopupControl() override;

    int16_t Level = 0;
    std::string Answer, AnswerKey;
    std::string SourcePath, SourceFile;
    std::string DefaultKey, DefaultText;
    int16_t PopupLength = 0, PopupCompData = 0, PopupKeyID = 0;
    bool PopupUpperCase = false;

    bool KeyPrefix() const { return keyPrefix_; }
    void setKeyPrefix(bool on);
    std::string PopupTitle() const;
    const jxcharts::StdFont& Font() const { return font_; }
    void setFont(const jxcharts::StdFont& font);

    void OpenPopup(const std::string& folder = {}, const std::string& file = {});
    // What double-click, Enter and F10 do with the selected node.
    void ChooseSelected();

    QTreeWidget* Tree() const { return tree_; }
    // The free-text dialog, kept while the picker lives.
    frmPopup99& Popup99();
    void UnloadPopup99();
    // The path entry of level k (1-based), "" outside it.
    std::string PathEntry(int k) const;

    static const com::PropertyTable<PopupControl>& Persisted();

signals:
    void OnSelectedAnswer(const std::string& key, const std::string& text, bool cancel);

protected:
    void ReadProperties(const jxcharts::PropertyBag& bag) override;
    void WriteProperties(jxcharts::PropertyBag& bag) const override;
    void InitProperties() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        std::string key;  // compact key
        std::string text;
    };
    // The items of a level, read before the tree changes, so that a failed read leaves it as it was.
    std::vector<Item> ReadLevel(const std::string& pattern) const;
    void ShowLevel(const std::vector<Item>& items, const std::string& select);
    // A move to another level: on a storage error the tree, the level and the path stay as they were.
    bool MoveToLevel(int16_t level, const std::string& pattern, const std::string& select);
    std::string LevelPattern(const std::string& compactKey) const;
    std::string HeaderText(int k) const;
    std::string Description(const QTreeWidgetItem& node) const;
    int IndexOf(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* NodeWithKey(const std::string& key) const;
    void Search(char typed);
    void EscapeUp();

    QTreeWidget* tree_;
    std::unique_ptr<popuplookup::PopupClass> reader_;
    std::vector<std::string> path_;        // entry 0 unused
    std::vector<QTreeWidgetItem*> nodes_;  // in node order: headers, then items
    std::unique_ptr<frmPopup99> popup99_;
    bool keyPrefix_ = false;
    jxcharts::StdFont font_;
};

}  // namespace jxupdate::qt
