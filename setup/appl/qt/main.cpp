// jxAppl: the application editor the setup hub starts with "@" and a folder or a template.
#include <QApplication>
#include <QStringList>

#include "platform/qt/Install.h"
#include "platform/qt/Text.h"
#include "platform/trace/Trace.h"
#include "platform/ui/GuardedMain.h"
#include "setup/appl/qt/ApplStart.h"

static int Run(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("JX Setup Applications"));
    trace::SetProgramName("jxAppl");
    jxqt::InstallWindowLayer();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::unique_ptr<jxappl::ApplEditor> editor =
        jxappl::Main(jxqt::ToAnsi(arguments.join(QLatin1Char(' '))));
    if (!editor) return 0;
    return QApplication::exec();
}

int main(int argc, char** argv) {
    return ui::GuardedMain("jxAppl", [&] { return Run(argc, argv); });
}
