#include "platform/qt/ShellOpen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/Text.h"

namespace jxqt {
namespace {

bool IsWebAddress(const std::string& file) {
    for (const char* scheme : {"http://", "https://", "mailto:", "ftp://"})
        if (files::StartsWithIgnoreCase(file, scheme)) return true;
    return false;
}

bool EndsWithIgnoreCase(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           files::EqualsIgnoreCase(std::string_view(text).substr(text.size() - tail.size()), tail);
}

bool IsRunnable(const std::string& path) {
    if (EndsWithIgnoreCase(path, ".desktop")) return true;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

constexpr const char* kOpener = "xdg-open";
// The opener's exit code for a file that does not exist; 3 (no tool for the file's type), 4 (the
// tool failed) and any other code but 0 mean that nothing opened it.
constexpr int kOpenerNoFile = 2;

constexpr const char* kNoProgramTitle = "Open With";

int OutcomeOfExit(int code) {
    if (code == 0) return ui::kShellOpened;
    return code == kOpenerNoFile ? ui::kShellFileNotFound : ui::kShellNoAssociation;
}

// The opener runs apart from this program, as a program started from the desktop does: in its own
// session, with nothing to read or write and no descriptor of ours.
void Detach() {
    ::setsid();
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
}

int OpenWithQt(const QUrl& url) {
    return QDesktopServices::openUrl(url) ? ui::kShellOpened : ui::kShellNoAssociation;
}

}  // namespace

bool StartOpener(const std::string& target, OpenerEnd ended) {
    QCoreApplication* application = QCoreApplication::instance();
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kOpener));
    if (!application || program.isEmpty()) return false;
    auto* opener = new QProcess(application);
    opener->setProgram(program);
    opener->setArguments({FromAnsi(target)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->setChildProcessModifier(Detach);
    // An opener still running when the application goes is ended with it; nobody hears of that.
    const auto report = [opener, ended = std::move(ended)](std::optional<int> outcome) {
        opener->deleteLater();
        if (!QCoreApplication::closingDown()) ended(outcome);
    };
    QObject::connect(opener, &QProcess::finished, opener, [report](int code, QProcess::ExitStatus status) {
        report(status == QProcess::NormalExit ? OutcomeOfExit(code) : ui::kShellNoAssociation);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [report](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) report(std::nullopt);
    });
    opener->start();
    return true;
}

ShellTarget ResolveShellTarget(const ui::ShellOpenRequest& request) {
    ShellTarget target;
    if (request.file.empty()) {
        target.refusal = ui::kShellFileNotFound;
        return target;
    }
    if (IsWebAddress(request.file)) {
        target.url = request.file;
        return target;
    }
    std::string name = files::IsAbsolute(request.file) || request.folder.empty()
                           ? request.file
                           : files::WithTrailingSeparator(request.folder) + request.file;
    target.path = files::resolve(name);
    if (!files::exists(target.path)) {
        std::string folder = files::FolderOf(name);
        target.refusal = folder.empty() || files::isFolder(files::resolve(folder)) ? ui::kShellFileNotFound
                                                                                   : ui::kShellPathNotFound;
    } else if (IsRunnable(target.path)) {
        target.refusal = ui::kShellNoAssociation;
    }
    return target;
}

int OpenWithDesktop(const ui::ShellOpenRequest& request) {
    ShellTarget target = ResolveShellTarget(request);
    if (target.refusal != 0) return target.refusal;
    const QUrl url =
        target.url.empty() ? QUrl::fromLocalFile(FromAnsi(target.path)) : QUrl(FromAnsi(target.url));
    // The opener may run the file's program in the foreground: its outcome comes while the windows
    // go on, and is told to the user when no program took the file.
    const auto told = [file = request.file, url](std::optional<int> outcome) {
        if (!outcome) outcome = OpenWithQt(url);
        if (*outcome == ui::kShellNoAssociation) ShowNoProgramFor(file);
    };
    if (StartOpener(target.url.empty() ? target.path : target.url, told)) return ui::kShellOpened;
    return OpenWithQt(url);
}

void ShowNoProgramFor(const std::string& file) {
    ui::MsgBox(
        "No program is associated with the file '" + file +
            "'. Choose a program for this type of file in the desktop's settings, then open the file again.",
        ui::vbExclamation, kNoProgramTitle);
}

bool OpenHelpFile(const ui::HelpRequest& request) {
    if (request.command == ui::HelpCommand::close) return true;
    if (request.file.empty()) return false;
    if (!files::exists(files::resolve(request.file))) {
        ui::MsgBox("The help file \"" + request.file + "\" could not be found.",
                   ui::vbOKOnly | ui::vbExclamation, "Help");
        return false;
    }
    ui::ShellOpenRequest open;
    open.file = request.file;
    const int outcome = ui::ShellOpen(open);
    if (outcome == ui::kShellNoAssociation) ShowNoProgramFor(request.file);
    // The shell's codes above 32 mean it opened the file.
    return outcome > 32;
}

}  // namespace jxqt
