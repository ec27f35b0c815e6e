#pragma once
// The histogram: the frequency distribution of one field's values as horizontal bars against the
// vertical value scale of a control chart, over the colour bands between the field's limits, with
// band labels, a caption, the shares of values beyond each limit, and a cursor line that reports
// the class under a dragging left button. A second field may be shown beside the first. The host
// sets what it needs and calls Refresh; no assignment redraws by itself.
#include <array>
#include <string>

#include "charts/chart_module/LibraryEnums.h"
#include "charts/chart_module/LimitChoice.h"
#include "charts/histogram/HistogramClasses.h"
#include "charts/histogram/HistogramShares.h"
#include "charts/qt/ChartPrinting.h"
#include "charts/qt/HistogramFamilyMembers.h"
#include "charts/qt/NotifyingChartWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "repository/JxRepository.h"

namespace jxcharts::qt {

// clang-format off
// Rows: type, name, value of a new control, options. ShowBandLabels is kept under a key of its own.
#define JX_HISTOGRAM_PROPERTIES(X) \
    X(bool, ShowBandLabels, true, .Notifies()) \
    X(bool, ShowCalculatedLimits, false, .Saved().Notifies()) \
    X(int32_t, BandLabelType, BLT_STRINGS, .Saved().Notifies()) \
    X(int32_t, DataFieldIndex, 1, .Saved().Notifies()) \
    X(std::string, Caption, "Histogram", .Saved().Notifies()) \
    X(int32_t, MaxFrequency, 0, .Saved().Notifies()) \
    X(int16_t, LineWidth, 1, .Saved().Accepts([](int16_t v) { return v >= 1; }).Notifies()) \
    X(int32_t, ChartOffsetTop, 0, ) \
    X(int16_t, PrimarySelection, 2, .Saved().Notifies()) \
    X(int32_t, SecondaryField, 0, ) \
    X(int16_t, SecondarySelection, 2, .Saved().Notifies())
// clang-format on

class Histogram : public NotifyingChartWidget,
                  public com::BorrowedByScripts<Histogram>,
                  public HistogramFamilyEvents {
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
    int32_t ValueCount() const { return valueCount_; }

    // Onto a printer page: Width and Height are the area's right and bottom edges, in the control's
    // pixels (0: the control's size).
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // Recorded at the control's size and played stretched into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    Picture RecordPicture();

    int32_t ClientLeft() const;
    int32_t ClientTop() const;
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

    // Paint over the picture: the class of a row's value in the highlight colour, and back.
    void HighlightBar(int32_t NewDataIndex, bool UseSecondaryField = false);
    void ClearHighlight(bool UseSecondaryField = false);

    // Its events are the family's (HistogramFamilyEvents).

    // What the last drawing left, for hosts and tests.
    int32_t ChartLeft() const { return chartLeft_; }
    int32_t ChartTop() const { return chartTop_; }
    int32_t ChartRight() const { return chartRight_; }
    int32_t ChartBottom() const { return chartBottom_; }
    double ScaleMax() const { return scaleMax_; }
    double ScaleMin() const { return scaleMin_; }
    const HistogramClasses& Classes() const { return classes_; }
    float CursorPosition() const { return cursorPosition_; }
    int32_t HighlightIndex() const { return highlightIndex_; }
    bool Printing() const { return printing_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnResize() override;

private:
    static const com::PropertyTable<Histogram>& Persisted();
    void AfterRestore();
    void LoadSampleData();
    DrawSurface& DC() const { return *drawDC_; }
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

    // Statistics, cursor and highlight (HistogramStatistics.cpp).
    void CalculateHistogramStatistics();
    void MoveCursorLine(float Y);
    bool PaintHighlight(int32_t Row, bool UseSecondaryField, bool clearing);

    JX_PROPERTY_FIELDS(JX_HISTOGRAM_PROPERTIES)
    jxrep::JxRepositoryPtr repository_;
    jxrep::jxChartColorsPtr chartColors_;
    jxrep::jxDataFieldPtr dataField_;
    jxrep::jxChartLimitsPtr fieldLimits_, primaryLimits_, secondaryLimits_;

    DrawSurface* drawDC_ = nullptr;
    bool printing_ = false;
    ChartPrinting printer_{*this, printing_, drawDC_};
    int32_t chartLeft_ = 0, chartTop_ = 0, chartRight_ = 0, chartBottom_ = 0;
    double scaleMax_ = 0, scaleMin_ = 0;
    float cursorPosition_ = 0;
    int32_t highlightIndex_ = 0;
    HistogramClasses classes_;
    LimitShares shares_;
    int32_t valueCount_ = 0;
};

}  // namespace jxcharts::qt
