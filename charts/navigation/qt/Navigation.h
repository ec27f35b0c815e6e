#pragma once
// A drop-down list of entries between a left and a right arrow: the host fills NavigationItems,
// calls Refresh, and hears ItemChanged when the user picks an entry or steps with the arrows
// (wrapping round at both ends).
#include <QComboBox>

#include "charts/navigation/NavigationItems.h"
#include "charts/qt/ChartWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"

namespace jxcharts::qt {

class ArrowBox;

class Navigation : public ChartWidget, public com::BorrowedByScripts<Navigation> {
    Q_OBJECT
public:
    explicit Navigation(QWidget* parent = nullptr);
    ~Navigation() override;

    // Members and events of the control as scripts reach it through Object() (NavigationMembers.cpp).
    static const com::MemberTable<Navigation>& Members();
    // Its value properties in interface order, for the member table.
    static const com::PropertyTable<Navigation>& Properties();
    // The widget's window id.
    int32_t hwnd() const;

    const StdFont& Font() const { return ChartWidget::Font(); }
    void setFont(const StdFont& font);
    // Created empty the first time it is read while none is held.
    const NavigationItemsPtr& NavigationItems();
    void setNavigationItems(NavigationItemsPtr items) { items_ = std::move(items); }
    const NavigationItemPtr& SelectedItem() const { return selected_; }
    void setSelectedItem(NavigationItemPtr item);
    // Rebuilds the list from the items.
    void Refresh();
    bool ShowVariableNumber() const { return showVariableNumber_; }
    void setShowVariableNumber(bool value);
    bool ShowBaseValue() const { return showBaseValue_; }
    void setShowBaseValue(bool value);
    bool Enabled() const { return ChartWidget::Enabled(); }
    void setEnabled(bool value);
    Color ComboBackColor() const { return comboBackColor_; }
    void setComboBackColor(Color color);
    Color ComboForeColor() const { return comboForeColor_; }
    void setComboForeColor(Color color);
    int32_t DropDownWidth() const { return 0; }

    com::Event<const NavigationItemPtr&> ItemChanged;

    // What the user does: picks the entry at a 1-based position of the list, clicks an arrow.
    void PickEntry(int position);
    void ClickLeft();
    void ClickRight();

    QComboBox& ComboBox() { return *combo_; }
    bool ArrowsEnabled() const;

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void OnResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static const com::PropertyTable<Navigation>& Persisted();
    void SetArrowsEnabled(bool enabled);
    void ApplyComboColors();
    void ApplyBackColor(Color color);
    void StepTo(int32_t position);

    QComboBox* combo_;
    ArrowBox* left_;
    ArrowBox* right_;
    NavigationItemsPtr items_;
    NavigationItemPtr selected_;
    bool showVariableNumber_ = true;
    bool showBaseValue_ = false;
    Color comboBackColor_ = static_cast<Color>(0x80000005);
    Color comboForeColor_ = static_cast<Color>(0x80000008);
};

}  // namespace jxcharts::qt
