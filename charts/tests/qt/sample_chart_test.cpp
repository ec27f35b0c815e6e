// The control chart of the sample application's main variable, read through the selection
// engine as the viewer reads it, on the offscreen platform.
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>

#include "QtTestSupport.h"
#include "charts/control_chart/qt/ControlChart.h"
#include "charts/host/ControlSite.h"
#include "charts/qt/PrintTargets.h"
#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"

namespace jxcharts::qt {
namespace {

TEST(SampleApplication, ControlChartOfTheDiameter) {
    testing::App();
    jxtest::TempFolder temp;
    // The engine works on a copy in the temporary folder. The three files share one base name,
    // which is passed to setFilename() without an extension.
    for (const char* ext : {".jxt", ".jxd", ".jxi"})
        std::filesystem::copy_file(std::string(JX_SAMPLES) + "/Line1" + ext,
                                   temp / (std::string("Line1") + ext));

    // The view state outlasts a single test, so it is reset both before the selection and at the
    // end.
    jxselect::ResetViewStateForTesting();
    auto select = jxselect::JXselect::Create();
    select->setFilename((temp / "Line1").string());
    select->Initialize(false);
    auto repository = std::make_shared<jxrep::JxRepository>();
    select->Refresh(repository, false);
    ASSERT_EQ(repository->RecordCount(), 100);  // the default view: the template's last HISTORY records

    // Fields are numbered from 1, so 0 means not found; the assertion stops the test before 0 is
    // used as an index.
    int16_t diameter = 0;
    for (int16_t i = 1; i <= repository->Fields()->Count(); ++i)
        if (repository->Fields()->Item(vb::Variant(i))->FieldName() == "Diameter") diameter = i;
    ASSERT_GT(diameter, 0);
    repository->CalcStatistics(diameter, 1);

    ControlContainer container;
    ControlChart chart;
    container.Attach(chart);
    chart.InitNew();
    chart.setRepository(repository);
    chart.setDataFieldIndex(diameter);
    chart.resize(800, 420);
    chart.show();
    chart.Refresh();
    jxtesting::Screenshot(chart, "sample_control_chart.png");

    const QString pdfPath = testing::OutputPath("sample_control_chart.pdf");
    {
        // The block ends the document's life before the file is read back below, and Finish() must
        // succeed first.
        PdfDocument pdf(pdfPath, {2500, 1250}, 600);
        ASSERT_TRUE(pdf.IsOpen());
        chart.PrintControl(pdf.Surface(), 0, 0);
        ASSERT_TRUE(pdf.Finish());
    }
    QFile file(pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line end in the pattern keeps the /Type /Pages entry of the page tree from being counted
    // as a page.
    EXPECT_EQ(file.readAll().count("/Type /Page\n") + 0, 1);
    container.Detach(chart);
    jxselect::ResetViewStateForTesting();
}

}  // namespace
}  // namespace jxcharts::qt
