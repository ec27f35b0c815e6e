#pragma once
// The forecast histogram: beside a forecast, how far each record of record range 2 lies from the
// trend fitted through that range, in sigma units, as horizontal bars over fixed colour bands at
// 1.5, 3 and 4 sigma; the confidence lines labelled in the right margin, a dotted goal line at the
// goal's distance from the trend at the current record, a cursor line that reports the bar under a
// dragging left button, and the highlight of the bar one record falls into. The host sets what it
// needs and calls Refresh; no assignment redraws by itself.
#include <string>
#include <vector>

#include "charts/forecast/ForecastEnums.h"
#include "charts/forecasthg/ZValues.h"
#include "charts/qt/HistogramFamilyWidget.h"
#include "charts/qt/MousePresence.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
// The family's rows and the chart's own: type, name, value of a new control, options.
#define JX_FORECASTHG_PROPERTIES(X) \
    JX_HISTOGRAM_FAMILY_PROPERTIES(X) \
    X(int32_t, ForecastType, ForecastType_Linear, .Saved().Notifies()) \
    X(int32_t, BandLabelType, BLT_STRINGS, .Saved().Accepts([](int32_t v) { return v == BLT_STRINGS || v == BLT_VALUES; }).Notifies()) \
    X(std::string, Caption, "ForecastHG", .Saved().Notifies()) \
    X(double, Goal, 0.0, .Saved().Notifies()) \
    X(int32_t, CurrentRecord, 1, .Saved())
// clang-format on

class ForecastHG : public HistogramFamilyWidget, public com::BorrowedByScripts<ForecastHG> {
public:
    explicit ForecastHG(QWidget* parent = nullptr);
    ~ForecastHG() override;

    // The control as scripts reach it (ForecastHGMembers.cpp): the same object on every call.
    static const com::MemberTable<ForecastHG>& Members();
    static const com::PropertyTable<ForecastHG>& Properties();

    using Self = ForecastHG;
    JX_PROPERTIES(JX_FORECASTHG_PROPERTIES)

    void Refresh() override;

    // Paint over the picture: the bar of a record's z value in the highlight colour, and back.
    void HighlightBar(int32_t NewDataIndex);
    void ClearHighlight();

    // Its events are the family's (HistogramFamilyWidget).

    // What the last drawing left, for hosts and tests.
    const TrendFit& Trend() const { return fit_; }
    int32_t HighlightedRecord() const { return highlightedRecord_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;

private:
    // Its bag keys shared with the other control of the family reach the stored values.
    friend class HistogramFamilyWidget;
    static const com::PropertyTable<ForecastHG>& Persisted();
    void AfterRestore();
    void SetPercentages(const LimitShares& shares);

    // Chart area, bands, labels, bars and goal (ForecastHGDrawing.cpp).
    void SetChartRectangle();
    void DrawColorBands(double Ratio);
    void DrawConfidenceLabels();
    // Counts and draws the bars; false when the count stopped early. zValues gets what it counted.
    bool DrawUserBars(double Ratio, std::vector<double>& zValues);
    void DrawGoalLine();

    // Highlight (ForecastHGHighlight.cpp).
    // The record's bar painted whole, or by halves in compare mode; false when it has none.
    bool PaintBar(int32_t Record, bool clearing);

    JX_PROPERTY_FIELDS(JX_FORECASTHG_PROPERTIES)
    jxrep::jxDataFieldPtr dataField_;
    jxrep::jxChartLimitsPtr zLimits_, calculatedLimits_;

    MousePresence presence_{*this, [this] { return UserMode(); }, [this] { MouseEnter.Raise(); },
                            [this] { MouseExit.Raise(); }};
    TrendFit fit_;
    int32_t highlightedRecord_ = 0;
};

}  // namespace jxcharts::qt
