#pragma once
// The column header of the prioritize list: a button with the column's caption that opens a
// menu of display choices (labels, columns, sort order, nulls, filter, primary column and the
// column's statistic), and a spinner that steps through the statistics. It changes nothing
// itself: every choice is an event for the list to act on.
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <string>
#include <vector>

#include "charts/host/ControlHost.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/jxStatProps.h"

namespace jxcharts::qt {

inline constexpr const char* kRuleViolationsEntry = "Rule (Violations)";
inline constexpr const char* kRuleSymbolsEntry = "Rule (Symbols)";

// clang-format off
// The menu's top-level entries shown; stored and saved, applied when the menu opens.
#define JX_HEADER_MENU_PROPERTIES(X) \
    X(bool, ShowColumns, true, .Saved().Notifies()) \
    X(bool, ShowDisplay, true, .Saved().Notifies()) \
    X(bool, ShowSortOrder, true, .Saved().Notifies()) \
    X(bool, ShowFilter, true, .Saved().Notifies()) \
    X(bool, ShowMakePrimary, true, .Saved().Notifies()) \
    X(bool, ShowStatistics, true, .Saved().Notifies()) \
    X(bool, ShowNulls, false, .Saved().Notifies())
// clang-format on

class HeaderCtl : public QWidget, public ControlHost {
    Q_OBJECT
public:
    using Self = HeaderCtl;
    explicit HeaderCtl(QWidget* parent = nullptr);
    ~HeaderCtl() override;

    JX_PROPERTIES(JX_HEADER_MENU_PROPERTIES)
    bool ShowSpinner() const { return spinnerShown_; }
    void setShowSpinner(bool show);
    std::string Caption() const;
    void setCaption(const std::string& caption);
    // The spinner's width and 75 twips, in pixels.
    int MinWidth() const;
    const jxrep::jxStatPropsPtr& StatProps() const { return statProps_; }
    void setStatProps(jxrep::jxStatPropsPtr props);
    bool EnableMakePrimary() const;
    void setEnableMakePrimary(bool enable);
    int32_t SelectedStatistic() const { return selectedStatistic_; }
    void setSelectedStatistic(int32_t statistic);
    int32_t SortOrder() const { return sortOrder_; }
    void setSortOrder(int32_t order);
    void setColumnCount(int16_t count);
    void setDisplay(int32_t display);
    void setColumnType(int32_t type);

    com::Event<int32_t> DisplayChanged;
    com::Event<int16_t, bool&> StatChanged;
    com::Event<int16_t> ColumnCountChanged;
    com::Event<int32_t> SortOrderChanged;
    com::Event<> FilterClicked;
    com::Event<bool> ShowNullsChanged;
    com::Event<> MakePrimary;

    // The parts a user works with, for the list's tests.
    QPushButton& Button() { return *cmdHeader_; }
    QScrollBar& Spinner() { return *vScroll_; }
    QMenu& Menu() { return *mnuHeader_; }
    // The statistics entries in order, with their tags.
    const std::vector<QAction*>& StatEntries() const { return statEntries_; }
    const std::vector<int32_t>& StatTags() const { return statTags_; }
    // A menu entry by its caption ("Make Primary", "Percent", ...), nullptr when none.
    QAction* Entry(const QString& caption) const;
    void ChooseStatistic(int index);

    static const com::PropertyTable<HeaderCtl>& Persisted();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenMenu();
    void BuildStatistics();
    void LayOut();
    void CheckOnly(const std::vector<QAction*>& group, QAction* checked);

    QPushButton* cmdHeader_;
    QScrollBar* vScroll_;
    QMenu* mnuHeader_;
    QMenu* mnuDisplay_;
    QMenu* mnuColumns_;
    QMenu* mnuSortOrder_;
    QMenu* mnuStatistics_;
    QAction* mnuDisplayValues_;
    QAction* mnuDisplayPercent_;
    std::vector<QAction*> mnuColumnEntries_;
    QAction* mnuSortAsc_;
    QAction* mnuSortDesc_;
    QAction* mnuShowNulls_;
    QAction* mnuFilter_;
    QAction* mnuMakePrimary_;
    QAction* mnuSplit_;
    std::vector<QAction*> statEntries_;
    std::vector<int32_t> statTags_;
    jxrep::jxStatPropsPtr statProps_;
    int32_t selectedStatistic_ = 0;
    int32_t sortOrder_ = 0;
    int32_t columnType_ = 0;
    int checkedStatIndex_ = 0;
    int lastMouseButton_ = 0;
    bool spinnerShown_ = true;
    bool movingSpinner_ = false;
    JX_PROPERTY_FIELDS(JX_HEADER_MENU_PROPERTIES)
};

}  // namespace jxcharts::qt
