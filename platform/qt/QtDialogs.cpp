/*
 * Answers the ui layer's questions with Qt dialogs and decides whether there is anyone to ask.
 * InstallQtDialogs puts the Ask functions and ShowMessage behind the hooks; they turn a request
 * into a Qt dialog, run it, and translate the result back into the ui layer's codes and strings. A
 * cancelled Ask function returns nullopt, which keeps it apart from an empty answer. Building the
 * message and file dialogs is separate from running them, so a dialog can be had without being
 * shown.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/fs/Path.h"
#include "platform/qt/Colors.h"
#include "platform/qt/PrinterDialog.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"

namespace jxqt {
namespace {

QMessageBox::StandardButton ToQtButton(int answer) {
    switch (answer) {
        case ui::vbOK: return QMessageBox::Ok;
        case ui::vbCancel: return QMessageBox::Cancel;
        case ui::vbAbort: return QMessageBox::Abort;
        case ui::vbRetry: return QMessageBox::Retry;
        case ui::vbIgnore: return QMessageBox::Ignore;
        case ui::vbYes: return QMessageBox::Yes;
        default: return QMessageBox::No;
    }
}

QMessageBox::Icon ToQtIcon(int style) {
    // The icon is a number held in these bits, not a set of flags: 48 is a code of its own
    // although it equals 16 + 32. Style 52 (48 + 4) masks to 48 and shows the warning icon,
    // whatever buttons the 4 asks for.
    switch (style & 0x70) {
        case ui::vbCritical: return QMessageBox::Critical;
        case ui::vbQuestion: return QMessageBox::Question;
        case ui::vbExclamation: return QMessageBox::Warning;
        case ui::vbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

int ShowMessage(const std::string& prompt, int style, const std::string& title, const ui::HelpRequest* help) {
    const std::unique_ptr<QMessageBox> made = MakeMessageBox(prompt, style, title, help);
    QMessageBox& box = *made;
    std::vector<int> answers = ui::ButtonsOf(style);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Buttons are compared by pointer to get from the clicked one back to its answer code. Help is
    // not among the answers and cannot match.
    for (int a : answers)
        if (clicked == box.button(ToQtButton(a))) return a;
    // Reached when no answer button was clicked: a box with one button answers that button, a box
    // with several answers Cancel.
    return answers.size() == 1 ? answers.front() : ui::vbCancel;
}

std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                   const std::string& def) {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), FromAnsi(title), FromAnsi(prompt),
                                         QLineEdit::Normal, FromAnsi(def), &ok);
    // The flag, not the text, tells a cancel: an empty text that was confirmed is returned as "".
    if (!ok) return std::nullopt;
    return ToAnsi(text);
}

void ReportFilter(const QFileDialog& dialog, const ui::FileDialogRequest& r) {
    // The caller counts filters from 1, so the second one is reported as 2; a filter not found in
    // the list (-1) becomes 0. A null pointer means the caller does not want to know.
    if (r.chosenFilter)
        *r.chosenFilter = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

std::optional<std::string> AskFile(const ui::FileDialogRequest& r, bool save) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(r, save);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    // Reported only after acceptance, so a cancel leaves the caller's filter variable untouched.
    ReportFilter(*dialog, r);
    return ToAnsi(dialog->selectedFiles().front());
}

std::optional<std::vector<std::string>> AskFiles(const ui::FileDialogRequest& r) {
    const std::unique_ptr<QFileDialog> dialog = MakeFileDialog(r, false);
    // Replaces the mode MakeFileDialog set, which allows one file only; whatever the request's
    // mustExist says, the files picked here have to exist.
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    ReportFilter(*dialog, r);
    std::vector<std::string> paths;
    for (const QString& file : dialog->selectedFiles()) paths.push_back(ToAnsi(file));
    return paths;
}

std::optional<std::string> AskFolder(const ui::FolderBrowseRequest& r) {
    // The owner is a window id. One that matches no widget of this program gives null, and the
    // active window takes its place.
    QWidget* owner = r.owner ? QWidget::find(static_cast<WId>(r.owner)) : nullptr;
    QString folder =
        QFileDialog::getExistingDirectory(owner ? owner : QApplication::activeWindow(), FromAnsi(r.title),
                                          FromAnsi(files::resolve(r.startFolder)));
    if (folder.isEmpty()) return std::nullopt;
    return ToAnsi(folder);
}

std::optional<int32_t> AskColor(int32_t initial) {
    QColor c = QColorDialog::getColor(ToQColor(static_cast<uint32_t>(initial)), QApplication::activeWindow());
    // Qt returns an invalid colour when the dialog is cancelled.
    if (!c.isValid()) return std::nullopt;
    return static_cast<int32_t>(FromQColor(c));
}

std::optional<ui::FontChoice> AskFont(const ui::FontChoice& initial, const std::string& caption) {
    QFont font(FromAnsi(initial.name));
    font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikethrough);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow(), FromAnsi(caption));
    if (!ok) return std::nullopt;
    // Starts from the caller's choice, so anything the dialog does not set is carried over.
    ui::FontChoice result = initial;
    result.name = ToAnsi(chosen.family());
    result.size = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    result.strikethrough = chosen.strikeOut();
    return result;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& prompt, int style, const std::string& title,
                                            const ui::HelpRequest* help) {
    auto box = std::make_unique<QMessageBox>(ToQtIcon(style), FromAnsi(title.empty() ? "Jexline" : title),
                                             FromAnsi(prompt));
    std::vector<int> answers = ui::ButtonsOf(style);
    for (int a : answers) box->addButton(ToQtButton(a));
    // Help is offered where asked; it closes nothing, and shows the caller's help file when named.
    if (style & ui::vbMsgBoxHelpButton) {
        QPushButton* button = box->addButton(QMessageBox::Help);
        // Removes the box's own handler, which would close it. This has to come before the connect
        // below, or the help handler would be removed too. That handler holds a copy of the
        // request, because the box may outlive the one pointed to.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        if (help)
            QObject::connect(button, &QAbstractButton::clicked, [request = *help] { ui::ShowHelp(request); });
    }
    box->setDefaultButton(ToQtButton(ui::DefaultAnswer(style)));
    // Closing the box answers Cancel where there is one, else the only button.
    int escape = answers.size() == 1 ? answers.front() : ui::vbCancel;
    // Yes/No holds no Cancel, so no escape button is set there and Qt's own rule decides what
    // closing does.
    if (std::find(answers.begin(), answers.end(), escape) != answers.end())
        box->setEscapeButton(ToQtButton(escape));
    return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const ui::FileDialogRequest& r, bool save) {
    QWidget* owner = r.owner ? QWidget::find(static_cast<WId>(r.owner)) : nullptr;
    auto dialog =
        std::make_unique<QFileDialog>(owner ? owner : QApplication::activeWindow(), FromAnsi(r.title),
                                      FromAnsi(r.initialDir), QString::fromStdString(ToQtFilter(r.filter)));
    // Qt's own dialog, so that it can be placed (and confirms an overwrite, declining returns to it).
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save dialog has to accept names that do not exist yet, so mustExist counts only when
    // opening.
    dialog->setFileMode(save || !r.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !r.overwritePrompt);
    if (!r.defaultExt.empty()) dialog->setDefaultSuffix(FromAnsi(r.defaultExt));
    if (!r.fileName.empty()) dialog->selectFile(FromAnsi(r.fileName));
    QStringList filters = dialog->nameFilters();
    // Counted from 1 as well; an index outside the list, such as 0, leaves Qt's own selection.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
        dialog->selectNameFilter(filters[r.filterIndex - 1]);
    // The size has to be settled before the move, since centring is worked out from it.
    dialog->adjustSize();
    dialog->move(CentredPosition(dialog->size(), r.centreOnOwner ? owner : nullptr));
    return dialog;
}

QPoint CentredPosition(QSize size, const QWidget* owner) {
    QRect area;
    if (owner) {
        area = owner->frameGeometry();
    } else if (const QScreen* screen = QApplication::primaryScreen()) {
        area = screen->geometry();
    }
    // The area's corner is added because an owner or screen need not start at 0,0. A 400 x 300
    // window on a 1920 x 1080 screen at 0,0 goes to 760,390.
    return {area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2};
}

bool HasDisplay() {
    // Before the application object exists the answer is no, so InstallQtDialogs has to run after
    // it is built to install more than doEvents.
    if (!qGuiApp) return false;
    QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

int RunUntilClosed(QWidget& window) {
    if (!HasDisplay()) {
        window.close();
        return 0;
    }
    return QApplication::exec();
}

void InstallQtDialogs() {
    ui::Hooks hooks;
    hooks.doEvents = [] { QCoreApplication::processEvents(); };
    if (HasDisplay()) {
        // Qt shows no one its queue of window-system events: on a display input may always wait.
        hooks.inputWaiting = [] { return true; };
        hooks.msgBox = ShowMessage;
        hooks.inputBox = AskText;
        hooks.openFile = [](const ui::FileDialogRequest& r) { return AskFile(r, false); };
        hooks.saveFile = [](const ui::FileDialogRequest& r) { return AskFile(r, true); };
        hooks.openFiles = AskFiles;
        hooks.browseForFolder = AskFolder;
        hooks.chooseColor = AskColor;
        hooks.chooseFont = AskFont;
        hooks.shellOpen = OpenWithDesktop;
        hooks.showHelp = OpenHelpFile;
        hooks.printerDialog = AskPrinter;
    }
    ui::InstallHooks(std::move(hooks));
}

std::string ToQtFilter(const std::string& filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = filter.find('|', start);
        // The piece after the last bar is added too, so an empty filter yields one empty part, no
        // pair, and "" as the result.
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::string out;
    // Parts are taken as description and pattern; a last description without a pattern is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns)
            if (c == ';') c = ' ';
        std::string entry = parts[i];
        // Qt reads the patterns from the brackets, separated by spaces. "Text|*.txt;*.log" becomes
        // "Text (*.txt *.log)"; in "Text (all)|*.txt" everything from the bracket on is replaced,
        // giving "Text (*.txt)".
        if (entry.find('(') == std::string::npos)
            entry += " (" + patterns + ")";
        else
            entry = entry.substr(0, entry.find('(')) + "(" + patterns + ")";
        if (!out.empty()) out += ";;";
        out += entry;
    }
    return out;
}

}  // namespace jxqt
