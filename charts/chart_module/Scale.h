#pragma once
// Chart arithmetic shared by every chart control: values and record indexes to drawing
// coordinates and back, the vertical scale of a field, chartable fields, limit number masks and
// the default record ranges.
#include <cstdint>
#include <string>

#include "charts/surface/Geometry.h"
#include "repository/JxRepository.h"

namespace jxcharts {

// Drawing units per value unit; 0 when the span is not positive.
double GetScaleRatio(double ExtentA, double ExtentB, double SpanHigh, double SpanLow);
double GetScalePosition(double Ratio, double Value, double Base, float Offset);
double GetPointSpacing(float Start, float End, int32_t Count);
// The x of record Index among Count records spread over rect's Left + Margin .. Right - Margin.
float GetIndexPosition(int32_t Index, int32_t Count, int32_t Margin, const Rect& rect);
// The 1-based bar under Pos, not limited to 1..Count; 0 when the span is not positive.
int32_t GetBarIndexAt(double Start, double Margin1, double End, double Margin2, double Pos, int32_t Count);

// The scale ends of a field from its data range, its limits, two extra values and its own
// maximum and minimum, widened by 5% of the span at each end.
void GetScaleMaxMin(const jxrep::jxDataFieldPtr& Field, const jxrep::jxChartLimitsPtr& OwnLimits,
                    const jxrep::jxChartLimitsPtr& CalcLimits, double ExtraHigh, double ExtraLow,
                    double DataMax, double DataMin, double& ScaleMax, double& ScaleMin);

int32_t GetMidIndex(int32_t A, int32_t B);

// Gives the record ranges that are not set their defaults for a chart of that selection.
void SetTibIndexes(const jxrep::JxRepositoryPtr& Repository, int16_t SelectionIndex);

bool IsNumericField(int32_t FieldType);
bool IsChartable(int32_t FieldType, const jxrep::jxChartLimitsPtr& Limits);
// Calculates the statistics of the field's selection when they are stale. A calculation the
// repository cannot finish leaves them stale and gives false: the chart leaves the field out, as
// the refresh that met the same failure first has reported it.
bool CalculateStaleStatistics(jxrep::JxRepository& Repository, int32_t FieldIndex, int16_t Selection);

// A number mask of Width characters with Decimals decimals ("##0.00"), or "".
std::string GetFormatString(int32_t Width, int16_t Decimals);

}  // namespace jxcharts
