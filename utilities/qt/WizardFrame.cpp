#include "utilities/qt/WizardFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>

#include "platform/fs/Path.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "utilities/CommandLine.h"

namespace jxutil::qt {
namespace {

constexpr const char* kStartFolder = "C:\\";
constexpr double kPageWidth = 6615;
constexpr double kPageHeight = 4575;
constexpr double kBoxLeft = 1680;
constexpr double kBoxWidth = 4335;
constexpr double kRowHeight = 300;

QLabel* AddBanner(QWidget& page, const QString& text, double x, double width, Qt::Alignment alignment) {
    auto* label = new QLabel(text, &page);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background: rgb(128, 128, 255);");
    QFont font("MS Sans Serif");
    font.setPointSizeF(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    jxqt::PlaceInTwips(*label, x, 240, width, 375);
    return label;
}

QPushButton* BrowseButton(QWidget& page, const char* name, double y) {
    auto* button = new QPushButton("...", &page);
    button->setObjectName(name);
    QFont font = button->font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    button->setFont(font);
    jxqt::PlaceInTwips(*button, 6120, y, 372, kRowHeight);
    return button;
}

}  // namespace

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

std::string BoxText(const QLineEdit& box) {
    return jxqt::ToAnsi(box.text());
}

std::string BoxText(const QComboBox& box) {
    return jxqt::ToAnsi(box.currentText());
}

WizardFrame::WizardFrame(const WizardLook& look)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           (look.minimiseButton ? Qt::WindowMinimizeButtonHint : Qt::Widget)),
      procedureKind_(look.procedureKind),
      procedureExtension_(look.procedureExtension),
      startFolder_(kStartFolder) {
    loading_ = true;
    setWindowTitle(QString::fromLatin1(look.caption));
    setFixedSize(jxqt::TwipsToPixels(look.width), jxqt::TwipsToPixels(look.height));
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);
    const QString title = " " + QString::fromLatin1(look.caption);
    for (int page = 1; page <= look.pages; ++page) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QString("fraStep%1").arg(page));
        jxqt::PlaceInTwips(*frame, 0, 0, kPageWidth, kPageHeight);
        AddBanner(*frame, title, 120, 5055, Qt::AlignLeft)->setObjectName("lblTitle");
        AddBanner(*frame, QString("Step %1 ").arg(page), 5160, 1335, Qt::AlignRight)
            ->setObjectName("lblStep");
        auto* help = new QLabel(frame);
        help->setObjectName("lblHelpText");
        help->setWordWrap(true);
        help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        jxqt::PlaceInTwips(*help, 120, 720, 6375, 2250);
        frame->hide();
        pages_.push_back(frame);
        help_.push_back(help);
    }

    QFrame& first = fraStep(1);
    const QString kind = QString::fromLatin1(procedureKind_);
    optNew_ = new QRadioButton("Create a New " + kind + " Procedure", &first);
    optNew_->setObjectName("optNew" + kind);
    jxqt::PlaceInTwips(*optNew_, 240, 3000, 5775, kRowHeight);
    optOld_ = new QRadioButton("Load an Existing " + kind + " Procedure", &first);
    optOld_->setObjectName("optOld" + kind);
    jxqt::PlaceInTwips(*optOld_, 240, 3330, 5775, kRowHeight);
    procedure_ = new QLineEdit(&first);
    procedure_->setObjectName("txtINIfilename");
    jxqt::PlaceInTwips(*procedure_, kBoxLeft, 3690, kBoxWidth, kRowHeight);
    procedureBrowse_ = BrowseButton(first, "cmdINIbrowse", 3690);
    optNew_->setChecked(true);
    ChooseProcedureKind();
    connect(optNew_, &QRadioButton::clicked, this, [this] { ChooseProcedureKind(); });
    connect(optOld_, &QRadioButton::clicked, this, [this] {
        ChooseProcedureKind();
        procedure_->setFocus();
        procedure_->deselect();
        procedure_->end(false);
    });
    connect(procedureBrowse_, &QPushButton::clicked, this, [this] {
        const std::string chosen = OpenFile(ProcedureTitle("Open").c_str(), ProcedureFilter().c_str(), true);
        if (!chosen.empty()) procedure_->setText(jxqt::FromAnsi(chosen));
    });

    auto addButton = [this](const char* name, const char* caption, double x) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        jxqt::PlaceInTwips(*button, x, 4680, 1215, 375);
        return button;
    };
    close_ = addButton("cmdClose", "Close", 120);
    prev_ = addButton("cmdPrev", "Previous", 1680);
    next_ = addButton("cmdNext", "Next", 3000);
    connect(close_, &QPushButton::clicked, this, [this] { QuitEngine(); });
    connect(prev_, &QPushButton::clicked, this, [this] {
        if (page_ > 1) --page_;
        ShowStep();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        if (NextFrom(page_)) {
            ++page_;
            ShowStep();
        }
    });
    move(jxqt::CentredPosition(size(), nullptr));
    loading_ = false;
}

std::string WizardFrame::ProcedureTitle(const char* verb) const {
    return std::string(verb) + " " + procedureKind_ + " File";
}

std::string WizardFrame::ProcedureFilter() const {
    const std::string extension = procedureExtension_;
    return std::string(procedureKind_) + " Files (*." + extension + ")|*." + extension;
}

void WizardFrame::ChooseProcedureKind() {
    const bool old = optOld_->isChecked();
    QPalette palette = procedure_->palette();
    palette.setColor(QPalette::Base, old ? QApplication::palette().color(QPalette::Base)
                                         : QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    procedure_->setPalette(palette);
    procedure_->setEnabled(old);
    procedureBrowse_->setEnabled(old);
}

void WizardFrame::ShowStep() {
    for (QFrame* page : pages_) page->hide();
    fraStep(page_).show();
    const int last = static_cast<int>(pages_.size());
    prev_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < last);
    if (page_ == last) lblHelpText(last).setText(jxqt::FromAnsi(Summary()));
}

void WizardFrame::setHelpText(int page, const std::vector<std::string>& lines) {
    lblHelpText(page).setText(jxqt::FromAnsi(JoinLines(lines)));
}

std::string WizardFrame::OpenFile(const char* title, const char* filter, bool mustExist) {
    ui::FileDialogRequest request = DialogRequest(title, filter);
    request.mustExist = mustExist;
    return Chosen(ui::GetOpenFileName(request));
}

std::string WizardFrame::SaveFile(const char* title, const char* filter, bool overwritePrompt) {
    ui::FileDialogRequest request = DialogRequest(title, filter);
    request.mustExist = false;
    request.overwritePrompt = overwritePrompt;
    return Chosen(ui::GetSaveFileName(request));
}

ui::FileDialogRequest WizardFrame::DialogRequest(const char* title, const char* filter) const {
    ui::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialDir = files::NativePath(startFolder_);
    return request;
}

std::string WizardFrame::Chosen(const std::optional<std::string>& chosen) {
    if (!chosen || chosen->empty()) return {};
    setStartFolderOf(*chosen);
    return *chosen;
}

void WizardFrame::setStartFolderOf(const std::string& path) {
    startFolder_ = files::FolderOf(path);
}

bool WizardFrame::LoadProcedureFile(const std::function<bool(const std::string&)>& read,
                                    const std::function<void()>& show) {
    const std::string file = BoxText(*procedure_);
    if (!read(file)) {
        Warn(kNoProcedure);
        procedure_->setFocus();
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStartFolderOf(file);
    loading_ = true;
    show();
    loading_ = false;
    QApplication::restoreOverrideCursor();
    return true;
}

void WizardFrame::Warn(const std::string& text) {
    ui::MsgBox(text, ui::vbExclamation, kProgramName);
}

void WizardFrame::RunDisabled(const std::function<void()>& run, const std::function<void()>& report) {
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        run();
        QApplication::restoreOverrideCursor();
        report();
    } catch (const vb::Error& e) {
        QApplication::restoreOverrideCursor();
        ui::MsgBox("Error " + std::to_string(e.Number()) + ": " + e.Description(), ui::vbCritical,
                   e.Source());
    }
    setEnabled(true);
}

void WizardFrame::AddFieldRow(int page, double y, const char* label, QWidget& box) {
    QFrame& frame = fraStep(page);
    auto* caption = new QLabel(label, &frame);
    jxqt::PlaceInTwips(*caption, 120, y, 1455, kRowHeight);
    box.setParent(&frame);
    jxqt::PlaceInTwips(box, kBoxLeft, y, kBoxWidth, kRowHeight);
}

QPushButton* WizardFrame::AddBrowseRow(int page, double y, const char* label, QWidget& box,
                                       const char* browseName) {
    AddFieldRow(page, y, label, box);
    return BrowseButton(fraStep(page), browseName, y);
}

QPushButton* WizardFrame::AddPageButton(int page, double x, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, &fraStep(page));
    button->setObjectName(name);
    jxqt::PlaceInTwips(*button, x, 3960, 1215, 375);
    return button;
}

void WizardFrame::Unload() {
    unloading_ = true;
    close();
}

void WizardFrame::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!unloading_) QuitEngine();
}

}  // namespace jxutil::qt
