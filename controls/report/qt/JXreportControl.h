#pragma once
// The report control: one grid filling it that holds one report at a time, and the outputs of
// that grid (printout, CSV file, clipboard text, HTML table). The reports are written into the
// grid's cell model, so they build and export whether or not the control is shown.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "charts/host/ControlHost.h"
#include "charts/host/StdFont.h"
#include "controls/report/GridOutput.h"
#include "controls/report/RelationshipReport.h"
#include "controls/report/ReportSheet.h"
#include "platform/com/BorrowedObject.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "platform/qt/grid/Grid.h"

class QPrinter;

namespace jxreport::qt {

inline constexpr const char* kProgId = "prgJXreport.JXreportControl";
inline constexpr int kDesignWidthTwips = 7395;
inline constexpr int kDesignHeightTwips = 4800;

class JXreportControl : public QWidget,
                        public jxcharts::ControlHost,
                        public com::BorrowedByScripts<JXreportControl> {
    Q_OBJECT
public:
    using Self = JXreportControl;
    explicit JXreportControl(QWidget* parent = nullptr);
    ~JXreportControl() override;

    // The interface, in slot order.
    std::string GenerateHTML() const;
    void ShowReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect);
    void ShowComparisonReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect, int32_t PrimaryField,
                              int32_t PrimarySelection, int32_t SecondaryField, int32_t SecondarySelection);
    void ShowSummaryReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect);
    // On the process printer; false when nothing printed (no report, dialog cancelled, file not written).
    bool PrintReport(bool Setup, int32_t Orientation = 1, const std::string& DocName = "");
    void ExportReport(const std::string& Filename, const std::string& ExportType = "PRINTER",
                      const std::string& DocName = "");
    void CopyReport();
    int32_t GetGridWindow() const;
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    std::string UcaseReplace(const std::string& Istr, const std::string& FromStr,
                             const std::string& ToStr) const;
    const jxcharts::StdFont& Font() const { return font_; }
    void setFont(const jxcharts::StdFont& font);
    void ShowRelationshipReport(jxrep::JxRepository& JXrep, jxselect::JXselect& JXselect);

    // Printing onto a printer the caller set up (the one the user chose, a PDF file in tests).
    void WriteCSV(const std::string& Path, ExportOpenType Mode);

    int32_t ReportKind() const { return state_.ReportKind; }
    int32_t TitleRowCount() const { return state_.TitleRowCount; }
    int32_t TableRowCount() const { return state_.TableRowCount; }
    std::pair<int, int> LastTipCell() const { return lastTipCell_; }
    const std::vector<RelationshipResult>& RelationshipResults() const { return relationshipResults_; }

    jxgrid::Grid& Grid() { return *grid_; }
    const ReportSheet& Sheet() const { return sheet_; }

    static const com::PropertyTable<JXreportControl>& Persisted();
    // Scripts see the interface in slot order.
    static const com::PropertyTable<JXreportControl>& Properties();
    static const com::MemberTable<JXreportControl>& Members();

protected:
    void InitProperties() override;
    void ReadProperties(const jxcharts::PropertyBag& bag) override;
    void WriteProperties(jxcharts::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Before a report: the sheet follows the control's font; after it: the grid shows the sheet.
    void BeginReport();
    void EndReport();
    void ApplyFont(const jxcharts::StdFont& font);
    void ShowTip(jxgrid::Grid::Hit hit);

    jxgrid::Grid* grid_;
    ReportSheet sheet_;
    ReportState state_;
    std::pair<int, int> lastTipCell_{0, 0};
    std::vector<RelationshipResult> relationshipResults_;
    jxcharts::StdFont font_;
};

}  // namespace jxreport::qt
