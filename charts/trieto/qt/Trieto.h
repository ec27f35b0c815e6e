#pragma once
// The Trieto list: one field of a repository broken down by value, with frequency, units and
// weight, their shares and bars and the mean time between the records of each value, in a grid
// whose header holds the field lists, sorts on a click of its arrows and offers show/hide
// filters on the value cells. Prints and copies its report.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "charts/trieto/Pareto.h"
#include "charts/trieto/TrietoBreakdown.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"
#include "repository/JxRepository.h"

class QPrinter;

namespace jxcharts::qt {

inline constexpr int32_t kTrietoBarColor = 0xC0C000;

// clang-format off
#define JX_TRIETO_PROPERTIES(X) \
    X(int32_t, DataFieldIndex, 0, .Saved().Notifies()) \
    X(int32_t, BarColor, kTrietoBarColor, .Saved().Notifies()) \
    X(int32_t, ForeColor, 0x000000, .Saved().Notifies()) \
    X(int32_t, BackColor, 0xFFFFFF, .Saved().Notifies()) \
    X(int32_t, AttrUnits, 0, .Saved().Notifies()) \
    X(int32_t, AttrWeight, 0, .Saved().Notifies()) \
    X(int32_t, AttrDowntime, 0, .Notifies()) \
    X(bool, ShowPercents, false, .Saved().Notifies())
// clang-format on

class Trieto : public QWidget, public ControlHost, public com::BorrowedByScripts<Trieto> {
    Q_OBJECT
public:
    using Self = Trieto;
    explicit Trieto(QWidget* parent = nullptr);
    ~Trieto() override;

    JX_PROPERTIES(JX_TRIETO_PROPERTIES)
    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font);
    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t style);
    int32_t hwnd() const { return static_cast<int32_t>(winId()); }
    const vb::Variant& Value() const { return currentValue_; }

    void Refresh();
    // On the process printer, or on one the caller set up; false when nothing printed.
    bool PrintReport(bool Setup, int32_t Orientation = 1, const std::string& DocName = "");
    void CopyReport();

    // Events, in the order hosts bind them.
    com::Event<int32_t, vb::Variant, bool> Filter;
    com::Event<int32_t> FieldChanged;
    com::Event<int32_t> UnitsFieldChanged;
    com::Event<int32_t> WeightFieldChanged;
    com::Event<vb::Variant> ValueChanged;

    // For tests and the host's screen: the parts a user works with.
    jxgrid::Grid& Grid() { return *grid_; }
    QComboBox& FieldList(int q) { return *cboVariable_.at(static_cast<size_t>(q - 1)); }
    QLineEdit& FrequencyBox() { return *txtFrequency_; }
    QMenu& FilterMenu() { return *mnuFilter_; }
    QAction& ShowFilterAction() { return *mnuShowFilter_; }
    QAction& HideFilterAction() { return *mnuHideFilter_; }
    int32_t SortColumn() const { return sortColumn_; }
    int32_t SortOrder() const { return sortOrder_; }
    bool Loading() const { return loading_; }
    // A press then a release at a point of the grid's viewport, as the user's click there.
    void ClickGridAt(QPoint at, int button = 1);

    static const com::PropertyTable<Trieto>& Properties();
    static const com::PropertyTable<Trieto>& Persisted();
    static const com::MemberTable<Trieto>& Members();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TrietoFields Fields() const;
    void BuildBreakdown(bool full);
    void LoadFieldLists();
    void SizeColumns();
    void PlaceHeaderEditors();
    void PlaceFieldList(int q);
    void ShowSortHeader();
    void SizeDropDown(QComboBox& list);
    void HeaderClick();
    void EnterCell();
    void GridMouseUp(int button, int x, int y);
    void ListChosen(int q);
    void ApplyFont(const StdFont& font);
    void ClearCells();

    jxgrid::Grid* grid_;
    std::array<QComboBox*, 3> cboVariable_{};
    QLineEdit* txtFrequency_;
    QMenu* mnuFilter_;
    QAction* mnuShowFilter_;
    QAction* mnuHideFilter_;
    std::shared_ptr<vb::Object> imgSortAsc_;
    std::shared_ptr<vb::Object> imgSortDes_;

    jxrep::JxRepositoryPtr repository_;
    std::unique_ptr<Pareto> paretoList_;
    TrietoTimes times_;
    StdFont font_;
    int16_t borderStyle_ = 0;
    int32_t sortColumn_ = 1;
    int32_t sortOrder_ = 0;
    vb::Variant currentValue_;
    int mouseDownX_ = 0;
    int mouseDownY_ = 0;
    int mouseDownButton_ = 0;
    bool loading_ = false;
    JX_PROPERTY_FIELDS(JX_TRIETO_PROPERTIES)
};

}  // namespace jxcharts::qt
