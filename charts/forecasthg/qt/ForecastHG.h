#pragma once
// The forecast histogram: beside a forecast, how far each record of record range 2 lies from the
// trend fitted through that range, in sigma units, as horizontal bars over fixed colour bands at
// 1.5, 3 and 4 sigma; the confidence lines labelled in the right margin, a dotted goal line at the
// goal's distance from the trend at the current record, a cursor line that reports the bar under a
// dragging left button, and the highlight of the bar one record falls into. The host sets what it
// needs and calls Refresh; no assignment redraws by itself.
#include <string>
#include <vector>

#include "charts/chart_module/LibraryEnums.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/forecast/ForecastEnums.h"
#include "charts/forecasthg/ZValues.h"
#include "charts/qt/ChartPrinting.h"
#include "charts/qt/HistogramFamilyMembers.h"
#include "charts/qt/MousePresence.h"
#include "charts/qt/NotifyingChartWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
// Rows: type, name, value of a new control, options. ShowBandLabels is kept under a key of its own.
#define JX_FORECASTHG_PROPERTIES(X) \
    X(int32_t, ForecastType, ForecastType_Linear, .Saved().Notifies()) \
    X(bool, ShowBandLabels, true, .Notifies()) \
    X(bool, ShowCalculatedLimits, false, .Saved().Notifies()) \
    X(int32_t, BandLabelType, BLT_STRINGS, .Saved().Accepts([](int32_t v) { return v == BLT_STRINGS || v == BLT_VALUES; }).Notifies()) \
    X(int32_t, DataFieldIndex, 1, .Saved().Notifies()) \
    X(std::string, Caption, "ForecastHG", .Saved().Notifies()) \
    X(int32_t, MaxFrequency, 0, .Saved().Notifies()) \
    X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies()) \
    X(double, Goal, 0.0, .Saved().Notifies()) \
    X(int32_t, CurrentRecord, 1, .Saved())
// clang-format on

class ForecastHG : public NotifyingChartWidget,
                   public com::BorrowedByScripts<ForecastHG>,
                   public HistogramFamilyEvents {
public:
    explicit ForecastHG(QWidget* parent = nullptr);
    ~ForecastHG() override;

    // The control as scripts reach it (ForecastHGMembers.cpp): the same object on every call.
    static const com::MemberTable<ForecastHG>& Members();
    static const com::PropertyTable<ForecastHG>& Properties();

    using Self = ForecastHG;
    JX_PROPERTIES(JX_FORECASTHG_PROPERTIES)

    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    void setRepository(jxrep::JxRepositoryPtr value) { repository_ = std::move(value); }
    const jxrep::jxChartColorsPtr& ChartColors() const { return chartColors_; }
    void setChartColors(jxrep::jxChartColorsPtr value) { chartColors_ = std::move(value); }

    void Refresh();
    // Index 1 and 2: start and end of record range 2; 3 and 4: of record range 3.
    int32_t GetTibIndex(const vb::Variant& Index) const;
    int16_t BarCount() const { return classes_.BarCount; }
    double GetFrequency(int16_t BarIndex, bool bCompare = false) const;
    double PercentAbove(LimitName name) const { return shares_.AboveOf(name); }
    double PercentBelow(LimitName name) const { return shares_.BelowOf(name); }

    // Onto a printer page: Width and Height are the area's right and bottom edges, in the control's
    // pixels (0: the control's size).
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // Recorded at the control's size on its background and played stretched into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    Picture RecordPicture();

    int32_t ClientLeft() const;
    int32_t ClientTop() const;
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

    // Paint over the picture: the bar of a record's z value in the highlight colour, and back.
    void HighlightBar(int32_t NewDataIndex);
    void ClearHighlight();

    // Its events are the family's (HistogramFamilyEvents).

    // What the last drawing left, for hosts and tests.
    int32_t ChartLeft() const { return chartLeft_; }
    int32_t ChartTop() const { return chartTop_; }
    int32_t ChartRight() const { return chartRight_; }
    int32_t ChartBottom() const { return chartBottom_; }
    double ChartScaleMax() const { return scaleMax_; }
    double ChartScaleMin() const { return scaleMin_; }
    const TrendFit& Trend() const { return fit_; }
    const HistogramClasses& Classes() const { return classes_; }
    float CursorY() const { return cursorY_; }
    int32_t HighlightedRecord() const { return highlightedRecord_; }
    bool Printing() const { return printing_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnResize() override;

private:
    static const com::PropertyTable<ForecastHG>& Persisted();
    void AfterRestore();
    DrawSurface& DC() const { return *drawDC_; }
    double Position(double Ratio, double z) const;
    void SetPercentages(const LimitShares& shares);

    // Chart area, bands, labels, bars and goal (ForecastHGDrawing.cpp).
    void SetChartRectangle();
    void DrawColorBands(double Ratio);
    void DrawConfidenceLabels();
    // Counts and draws the bars; false when the count stopped early. zValues gets what it counted.
    bool DrawUserBars(double Ratio, std::vector<double>& zValues);
    void DrawGoalLine();

    // Cursor and highlight (ForecastHGCursor.cpp).
    void MoveCursor(float Y);
    void DrawCursorLine(float Y);
    // The record's bar painted whole, or by halves in compare mode; false when it has none.
    bool PaintBar(int32_t Record, bool clearing);

    JX_PROPERTY_FIELDS(JX_FORECASTHG_PROPERTIES)
    jxrep::JxRepositoryPtr repository_;
    jxrep::jxChartColorsPtr chartColors_;
    jxrep::jxDataFieldPtr dataField_;
    jxrep::jxChartLimitsPtr zLimits_, calculatedLimits_;

    DrawSurface* drawDC_ = nullptr;
    bool printing_ = false;
    ChartPrinting printer_{*this, printing_, drawDC_};
    MousePresence presence_{*this, [this] { return UserMode(); }, [this] { MouseEnter.Raise(); },
                            [this] { MouseExit.Raise(); }};
    int32_t chartLeft_ = 0, chartTop_ = 0, chartRight_ = 0, chartBottom_ = 0;
    double scaleMax_ = 0, scaleMin_ = 0;
    TrendFit fit_;
    HistogramClasses classes_;
    LimitShares shares_;
    float cursorY_ = 0;
    int32_t highlightedRecord_ = 0;
};

}  // namespace jxcharts::qt
