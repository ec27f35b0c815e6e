/*
 * Builds the run-time prompt and the splash window as Qt dialogs and registers them, with the
 * wizard and the view picker, as the engine's window callbacks. InstallSelectWindows does the
 * registering, so it has to run before the engine needs a window. The prompt is modal: ShowPrompt
 * fills it from the loaded settings, and its buttons write the answer back into the InputDialog
 * before it closes. The splash is modeless and stays until its owner destroys it. Places and sizes
 * are given in twips and converted to pixels.
 */
#include "select/qt/SelectWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "dialogs/qt/OpenDialog.h"
#include "platform/qt/Banner.h"
#include "platform/qt/Pacifier.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowProgress.h"
#include "select/InputDialog.h"
#include "select/ProgressWindow.h"
#include "select/ViewPicker.h"
#include "select/WizardFlow.h"
#include "select/qt/frmPickView.h"
#include "select/qt/frmSelect.h"

namespace jxselect::qt {
namespace {

// Points at a local variable of ShowPrompt, so it is set just for the time the window runs.
QDialog* g_prompt = nullptr;

// The drop-down fills itself from the data file the first time it opens in a showing.
class ValueBox : public QComboBox {
public:
    ValueBox(InputDialog& dialog, QWidget* parent) : QComboBox(parent), dialog_(dialog) { setEditable(true); }
    void showPopup() override {
        // An empty list is the sign that nothing has been loaded yet; if ListValues answers
        // nothing, the next opening asks again.
        if (count() == 0) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Adding the first item to an empty combo box makes it current and overwrites the edit
            // text, so what the user typed is kept and put back.
            const QString typed = currentText();
            for (const std::string& v : dialog_.ListValues()) addItem(jxqt::FromAnsi(v));
            setEditText(typed);
            QApplication::restoreOverrideCursor();
        }
        QComboBox::showPopup();
    }

private:
    // Held by reference: the InputDialog has to outlive the box.
    InputDialog& dialog_;
};

// Esc presses the Cancel button when it is shown, and does nothing otherwise; only the close box
// closes the window without an answer.
class PromptWindow : public QDialog {
public:
    PromptWindow()
        : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint) {}
    // Set by ShowPrompt once the button exists; the Esc handling tests it for null.
    QPushButton* cancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            // isVisibleTo asks whether the button would show with its window, which is what the
            // showCancel setting decides.
            if (cancel && cancel->isVisibleTo(this)) cancel->click();
            // Accepted without reaching QDialog, whose own handling of Esc would reject the
            // window.
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

// Runs the prompt at the given place in twips and returns when it is closed. The result travels
// through the dialog object: OK calls Confirm with the text, Cancel calls Dismiss, and the close
// box calls neither.
void ShowPrompt(InputDialog& dialog, float x, float y) {
    const InputDialog::Settings& settings = dialog.Loaded();
    PromptWindow window;
    window.setObjectName("frmInputDialog");
    window.setWindowTitle(jxqt::FromAnsi(settings.title));
    window.setFixedSize(jxqt::TwipsToPixels(InputDialog::kWidth), jxqt::TwipsToPixels(dialog.Height()));
    window.move(jxqt::TwipsToPixels(x), jxqt::TwipsToPixels(y));

    auto* prompt = new QLabel(jxqt::FromAnsi(settings.prompt), &window);
    prompt->setObjectName("lblPrompt");
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jxqt::PlaceInTwips(*prompt, 120, 120, 4095, 975);
    auto* ok = new QPushButton("OK", &window);
    ok->setObjectName("cmdOk");
    ok->setDefault(true);
    jxqt::PlaceInTwips(*ok, 4440, 120, 855, 375);
    auto* cancel = new QPushButton("Cancel", &window);
    cancel->setObjectName("cmdCancel");
    cancel->setVisible(settings.showCancel);
    window.cancel = cancel;
    jxqt::PlaceInTwips(*cancel, 4440, 600, 855, 375);
    auto* input = new ValueBox(dialog, &window);
    input->setObjectName("cboInput");
    input->setEditText(jxqt::FromAnsi(settings.defaultText));
    jxqt::PlaceInTwips(*input, 120, 1320, 5175, 315);
    auto* options = new QGroupBox("Options", &window);
    options->setObjectName("fraOptions");
    options->setVisible(settings.showOptions);
    jxqt::PlaceInTwips(*options, 120, 1800, 5175, 735);
    auto* included = new QRadioButton("Include values", options);
    included->setObjectName("optIncluded");
    jxqt::PlaceInTwips(*included, 120, 240, 2535, 375);
    auto* excluded = new QRadioButton("Exclude values", options);
    excluded->setObjectName("optExcluded");
    jxqt::PlaceInTwips(*excluded, 2520, 240, 2535, 375);
    (settings.excluded ? excluded : included)->setChecked(true);

    // The handlers capture locals by reference, which holds because RunModal returns before those
    // locals are destroyed.
    QObject::connect(ok, &QPushButton::clicked, &window, [&] {
        dialog.Confirm(jxqt::ToAnsi(input->currentText()));
        window.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &window, [&] {
        dialog.Dismiss();
        window.reject();
    });
    // The choice is written to the dialog at the click, without waiting for OK. The clicked signal
    // is not sent by setChecked, so the initial state does not come back as an answer.
    QObject::connect(excluded, &QRadioButton::clicked, &window, [&] { dialog.setExcluded(true); });
    QObject::connect(included, &QRadioButton::clicked, &window, [&] { dialog.setExcluded(false); });

    g_prompt = &window;
    jxqt::RunModal(window);
    g_prompt = nullptr;
}

// Modeless; a close the user asks for is refused, the code closes it by destroying it.
class SplashWindow : public QDialog {
public:
    SplashWindow() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool) {
        setObjectName("frmSplash");
        setStyleSheet("QDialog { background: white; }");
        setFixedSize(jxqt::TwipsToPixels(6000), jxqt::TwipsToPixels(2160));
        auto* banner = new QLabel(this);
        banner->setObjectName("Image1");
        jxqt::PlaceInTwips(*banner, 0, 0, 6000, 960);
        banner->setPixmap(jxqt::SuiteBanner(banner->size()));
        label_ = new QLabel(this);
        label_->setObjectName("lblAppName");
        label_->setAlignment(Qt::AlignCenter);
        // The label lies over the lower part of the banner, which has to show through behind the
        // name.
        label_->setAttribute(Qt::WA_TranslucentBackground);
        QFont font = label_->font();
        font.setPointSizeF(13.5);
        font.setBold(true);
        label_->setFont(font);
        jxqt::PlaceInTwips(*label_, 4440, 480, 1455, 375);
        progress_ = new jxqt::JxPacifier(this);
        progress_->setObjectName("PacifierControl1");
        // Matches the white of the style sheet, so the progress control blends into the window.
        progress_->setBackColor(kWhite);
        QFont small("MS Sans Serif");
        small.setPointSizeF(8.25);
        progress_->setFont(small);
        jxqt::PlaceInTwips(*progress_, 0, 960, 6015, 1095);
        if (const QScreen* screen = QApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            // Centred on the primary screen, whose origin need not be 0: on a screen 1920 wide at
            // x 0, a window 400 wide starts at 760.
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
    // QDialog sends both Esc and a close request through reject. Since this one leaves the window
    // visible, the close event is ignored.
    void reject() override {}

    static constexpr uint32_t kWhite = 0xFFFFFF;
    QLabel* label_;
    jxqt::JxPacifier* progress_;
};

// The import's choice of the other application.
std::string PickOtherApplication() {
    // The settings have to be in place before ShowOpen, and the file name is read after it
    // returns.
    jxdlg::qt::OpenDialog dialog;
    dialog.setflags(jxdlg::JxDlg_Templates);
    dialog.setWindowCaption(std::string(ViewPicker::kCaption));
    dialog.setAppTitle(jxqt::ToAnsi(QApplication::applicationName()));
    dialog.setInitialPath("");
    dialog.ShowOpen();
    return dialog.FileName();
}

}  // namespace

// The pointer is good just while the prompt runs; a caller must not keep it beyond that.
QDialog* OpenPromptWindow() {
    return g_prompt;
}

// Needs the QApplication to exist, as the screen is measured here as well.
void InstallSelectWindows() {
    SetInputDialogWindow(ShowPrompt);
    // A factory rather than a window: each call makes a new splash and passes its ownership to the
    // caller.
    jxqt::InstallWindowProgress([] { return std::make_unique<SplashWindow>(); });
    SetOtherApplicationPicker(PickOtherApplication);
    InstallWizardWindow();
    // The parent is looked up when the picker opens, so it belongs to whichever modal window is
    // active at that moment.
    SetViewPickerWindow(
        [](ViewPicker& picker) { DisplayPickView(picker, QApplication::activeModalWidget()); });
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const double dpi = jxqt::ScreenDpi();
        // Measured once, at installation. A twip is 1/1440 inch, so 1920 pixels at 96 dpi make
        // 28800. Without a primary screen no size is set.
        SetScreenSize({static_cast<int32_t>(jxqt::PixelsToTwips(screen->geometry().width(), dpi)),
                       static_cast<int32_t>(jxqt::PixelsToTwips(screen->geometry().height(), dpi))});
    }
}

}  // namespace jxselect::qt
