// JXXLTOJX: turns the active worksheet of a workbook into a new application.
#include <QApplication>
#include <QFileInfo>

#include "import/xltojx/WorkbookArgument.h"
#include "import/xltojx/qt/DesktopLocale.h"
#include "import/xltojx/qt/ImporterWindow.h"
#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtDialogs.h"
#include "platform/ui/Ui.h"

namespace {

inline constexpr const char* kOpenTitle = "Open Excel Workbook";
inline constexpr const char* kOpenFilter = "Excel Workbook (*.xlsx)|*.xlsx";

}  // namespace

// The command line wins; the file dialog appears only when it names no workbook. A cancelled
// dialog and a window that does not start both return 0, so neither counts as a failure.
static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    jxqt::InstallWindowLayer();
    std::vector<std::string> arguments;
    // mid(1) drops the program's own name. The rest goes to WorkbookArgument as a list, because an
    // unquoted path with blanks arrives in pieces and is joined there.
    for (const QString& argument : app.arguments().mid(1)) arguments.push_back(argument.toStdString());
    std::string path = xltojx::WorkbookArgument(arguments);
    if (path.empty()) {
        ui::FileDialogRequest request;
        request.title = kOpenTitle;
        request.filter = kOpenFilter;
        const std::optional<std::string> chosen = ui::GetOpenFileName(request);
        if (!chosen || chosen->empty()) return 0;
        path = *chosen;
    }
    xltojx::qt::WindowSetup setup;
    setup.programFolder = QCoreApplication::applicationDirPath().toStdString();
    setup.baseName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    xltojx::qt::JXXLTOJX window(setup);
    // The locale goes in before Start, so that texts laid out from the workbook already follow the
    // desktop's decimal sign and date order.
    window.State().Locale = xltojx::qt::DesktopLocale();
    // The source is a local of Run, so it stays alive until RunUntilClosed returns.
    xltojx::WorkbookFileSource source(path);
    if (!window.Start(source)) return 0;
    return jxqt::RunUntilClosed(window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"JXXLTOJX", "[<workbook.xlsx>]", ui::AbsoluteWholeLine}, argc, argv,
                                    Run);
}
