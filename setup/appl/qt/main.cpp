// jxAppl: the application editor the setup hub starts with "@" and a folder or a template.
#include <QApplication>
#include <QStringList>

#include "platform/qt/Install.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/trace/Trace.h"
#include "setup/appl/qt/ApplStart.h"

namespace {

// "@" and a relative folder or template becomes "@" and that path from the start folder.
ui::Arguments AbsoluteStartCommand(const ui::Arguments& arguments, const std::string& startFolder) {
    const ui::Arguments line = ui::AbsoluteWholeLine(arguments, "");
    if (line.empty() || !line.front().starts_with('@') || line.front().size() == 1) return line;
    return {"@" + ui::AbsoluteFrom(startFolder, line.front().substr(1))};
}

}  // namespace

static int Run(int& argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("JX Setup Applications"));
    trace::SetProgramName("jxAppl");
    jxqt::InstallWindowLayer();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::unique_ptr<jxappl::qt::ApplEditor> editor =
        jxappl::qt::Main(jxqt::ToAnsi(arguments.join(QLatin1Char(' '))));
    if (!editor) return 0;
    return jxqt::RunUntilClosed(*editor->window);
}

int main(int argc, char** argv) {
    return jxqt::StartWindowProgram({"jxAppl", "@[<folder>/ | <template.jxt>]", AbsoluteStartCommand}, argc,
                                    argv, Run);
}
