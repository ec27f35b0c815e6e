#pragma once
// The comparison of two data sets: the t test of the averages and the F test of the variances,
// each with its calculated and its critical value, and two verdict lines below that the host may
// highlight. The host computes the tests, sets the numbers and texts and calls Refresh.
#include <string>

#include "charts/qt/ChartWidget.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"

class QLabel;
class QTreeWidget;

namespace jxcharts::qt {

// clang-format off
#define JX_COMPARE_STATS_PROPERTIES(X) \
    X(double, fTable, 0, ) \
    X(double, fCalc, 0, ) \
    X(double, fDiff, 0, ) \
    X(double, tDiff, 0, ) \
    X(double, tCalc, 0, ) \
    X(double, tTable, 0, ) \
    X(std::string, AveragesText, "", ) \
    X(std::string, VariationText, "", ) \
    X(bool, HighlightAverages, false, ) \
    X(bool, HighlightVariation, false, )
// clang-format on

class CompareStats : public ChartWidget, public com::BorrowedByScripts<CompareStats> {
    Q_OBJECT
public:
    using Self = CompareStats;
    explicit CompareStats(QWidget* parent = nullptr);
    ~CompareStats() override;

    static const com::MemberTable<CompareStats>& Members();
    static const com::PropertyTable<CompareStats>& Properties();

    JX_PROPERTIES(JX_COMPARE_STATS_PROPERTIES)

    void Refresh();
    float ControlHeightMax() const { return controlHeightMax_; }
    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font);

    int32_t ClientLeft() const;
    int32_t ClientTop() const;
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

    // The list and the verdict lines cell by cell where they stand, scaled to hDC's resolution
    // and shifted by (Left, Top); Width and Height change nothing.
    void PrintControl(DrawSurface& hDC, int32_t Left, int32_t Top, int32_t Width = 0, int32_t Height = 0);
    // Recorded column by column with the verdict lines under the last cell, played into the rectangle.
    void PrintControl2(DrawSurface& DestHDC, int32_t Left, int32_t Top, int32_t Width, int32_t Height);

    QTreeWidget& List() { return *lvwStats_; }
    QLabel& AveragesLabel() { return *lblAverages_; }
    QLabel& VariationLabel() { return *lblVariation_; }

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void AmbientChanged(std::string_view name) override;
    void OnResize() override;

private:
    static const com::PropertyTable<CompareStats>& Persisted();
    void ApplyFont(const StdFont& font);
    void SizeColumns();
    int HeaderHeight() const;

    JX_PROPERTY_FIELDS(JX_COMPARE_STATS_PROPERTIES)
    float controlHeightMax_ = 0;
    StdFont font_;
    QTreeWidget* lvwStats_;
    QLabel* lblAverages_;
    QLabel* lblVariation_;
};

}  // namespace jxcharts::qt
