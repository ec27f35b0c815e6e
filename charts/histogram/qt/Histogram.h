#pragma once
// The histogram: the frequency distribution of one field's values as horizontal bars against the
// vertical value scale of a control chart, over the colour bands between the field's limits, with
// band labels, a caption, the shares of values beyond each limit, and a cursor line that reports
// the class under a dragging left button. A second field may be shown beside the first. The host
// sets what it needs and calls Refresh; no assignment redraws by itself.
#include <array>
#include <string>

#include "charts/qt/HistogramFamilyWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
// The family's rows and the chart's own: type, name, value of a new control, options.
#define JX_HISTOGRAM_PROPERTIES(X) \
    JX_HISTOGRAM_FAMILY_PROPERTIES(X) \
    X(int32_t, BandLabelType, BLT_STRINGS, .Saved().Notifies()) \
    X(std::string, Caption, "Histogram", .Saved().Notifies()) \
    X(int32_t, ChartOffsetTop, 0, ) \
    X(int16_t, PrimarySelection, 2, .Saved().Notifies()) \
    X(int32_t, SecondaryField, 0, ) \
    X(int16_t, SecondarySelection, 2, .Saved().Notifies())
// clang-format on

class Histogram : public HistogramFamilyWidget, public com::BorrowedByScripts<Histogram> {
public:
    explicit Histogram(QWidget* parent = nullptr);
    ~Histogram() override;

    // The control as scripts reach it (HistogramMembers.cpp): the same object on every call.
    static const com::MemberTable<Histogram>& Members();
    static const com::PropertyTable<Histogram>& Properties();

    using Self = Histogram;
    JX_PROPERTIES(JX_HISTOGRAM_PROPERTIES)

    int32_t PrimaryField() const { return DataFieldIndex_; }
    void setPrimaryField(int32_t value) { DataFieldIndex_ = value; }

    void Refresh() override;
    int32_t ValueCount() const { return valueCount_; }

    // Paint over the picture: the class of a row's value in the highlight colour, and back.
    void HighlightBar(int32_t NewDataIndex, bool UseSecondaryField = false);
    void ClearHighlight(bool UseSecondaryField = false);

    // Its events are the family's (HistogramFamilyWidget).

    // What the last drawing left, for hosts and tests.
    int32_t HighlightIndex() const { return highlightIndex_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

private:
    // Its bag keys shared with the other control of the family reach the stored values.
    friend class HistogramFamilyWidget;
    static const com::PropertyTable<Histogram>& Persisted();
    void AfterRestore();
    double NullValue() const { return repository_->NullValue(); }

    // Chart area, caption, bands and labels (HistogramArea.cpp).
    void SetChartRectangle();
    void DrawCaption();
    float GetRecordPosition(int32_t Index) const;
    void DrawColorBands(double Ratio, int32_t StartIndex, int32_t EndIndex, double ScaleMin,
                        const jxrep::jxChartColorsPtr& Colors, const jxrep::jxChartLimits& CalcLimits);
    void DrawBandLabels(double Ratio, double ScaleMin, const jxrep::jxChartLimits& CalcLimits);
    void DrawBandLabel(const std::string& Text, int32_t X, int32_t Y);

    // Bars, spread markers and count axis (HistogramBars.cpp).
    void DrawUserBars(double Ratio);
    void DrawSpreadMarkers(double Ratio, int32_t margin);
    void DrawCountAxis(float origin, double step);
    double CountEnd(double origin) const;

    // Statistics and highlight (HistogramStatistics.cpp).
    void CalculateHistogramStatistics();
    bool PaintHighlight(int32_t Row, bool UseSecondaryField, bool clearing);

    JX_PROPERTY_FIELDS(JX_HISTOGRAM_PROPERTIES)
    jxrep::jxDataFieldPtr dataField_;
    jxrep::jxChartLimitsPtr fieldLimits_, primaryLimits_, secondaryLimits_;
    int32_t highlightIndex_ = 0;
    int32_t valueCount_ = 0;
};

}  // namespace jxcharts::qt
