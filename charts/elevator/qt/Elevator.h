#pragma once
// The elevator: where one position lies in a field's distribution. The left half shows a bar
// filled from the bottom to the share of values below the position, with the average and median
// of selection 2 across it and the shares written at its ends; the right half is a list of
// statistics that the host fills row by row. The host draws the bar with the arguments of the
// histogram's cursor event.
#include <QTreeWidget>
#include <string>

#include "charts/chart_module/LibraryEnums.h"
#include "charts/qt/NotifyingChartWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
#define JX_ELEVATOR_PROPERTIES(X) \
    X(int32_t, DataFieldIndex, 1, .Saved().Notifies())
// clang-format on

class Elevator : public NotifyingChartWidget, public com::BorrowedByScripts<Elevator> {
public:
    explicit Elevator(QWidget* parent = nullptr);
    ~Elevator() override;

    static const com::MemberTable<Elevator>& Members();
    static const com::PropertyTable<Elevator>& Properties();

    using Self = Elevator;
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_ELEVATOR_PROPERTIES)

    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }

    void AddStat(const std::string& Stat, double Value, double PercentAbove, double PercentBelow);
    // Every column as wide as its contents and header; the last one is not stretched.
    void AutoSizeColumns();
    void ClearStats();
    void DrawElevatorBar(int16_t BarIndex, int32_t Frequency, double Position, double PercentAbove,
                         double PercentBelow, double ScaleMax, double ScaleMin);

    QTreeWidget& lvwStats() { return *stats_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void OnResize() override;

private:
    static const com::PropertyTable<Elevator>& Persisted();

    JX_PROPERTY_FIELDS(JX_ELEVATOR_PROPERTIES)
    jxrep::JxRepositoryPtr repository_;
    QTreeWidget* stats_;
};

}  // namespace jxcharts::qt
