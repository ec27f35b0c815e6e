/*
 * Shows the utility menu as four stacked frames and opens the chosen operation's wizard in its
 * place. The buttons act through the shared program object, which is looked up at the moment of
 * the click. The exit button and a close by the user both lead to UtilClass::Quit, whereas Unload
 * marks the close as the program's own so that Quit is not called.
 */
#include "utilities/qt/frmJXutil.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Units.h"
#include "utilities/CommandLine.h"
#include "utilities/UtilClass.h"

namespace jxutil::qt {
namespace {

constexpr double kWidth = 6975;
// Exactly four frames: 4 * 855 = 3420. A further frame or another frame height needs a new value
// here.
constexpr double kHeight = 3420;
constexpr double kFrameHeight = 855;
constexpr double kButtonLeft = 120;
constexpr double kButtonWidth = 2055;
constexpr double kButtonHeight = 495;
// The label starts one margin after the button, at 120 + 2055 + 120 = 2295 twips, and AddFrame
// leaves it 6975 - 2295 - 120 = 4560 in width.
constexpr double kLabelLeft = kButtonLeft + kButtonWidth + 120;

constexpr const char* kExportLabel =
    "Export Jexline data into various standard file formats including CSV, Excel, MS Access, LOG and "
    "Jexline.";
constexpr const char* kMoveLabel = "Move/archive Jexline data from one application to another.";
constexpr const char* kReorgLabel =
    "Reorg Jexline application, removing all deleted records and recalculating all fields.";
constexpr const char* kExitLabel = "Exit the Jexline Utility program";

// The program's entry object; a menu shown by a test without one acts on nothing.
UtilClass* Utilities() {
    return ProgramUtilities().get();
}

// Hides the menu and shows the operation's wizard. A wizard that could not be shown brings the
// menu back, so the program never runs on without a visible window.
template <typename Operation>
void OpenWizard(Operation& (UtilClass::*operation)()) {
    UtilClass* utilities = Utilities();
    if (!utilities) return;
    utilities->Hide();
    Operation& wizard = (utilities->*operation)();
    // Must be false for a wizard opened from the menu: closing it brings the menu back, while a
    // wizard run directly has no menu to return to.
    wizard.RunDirect = false;
    wizard.Show();
    if (!wizard.Visible()) utilities->Show();
}

// Places one menu row and returns its button for the caller to connect. The order counts from 0
// and the object names from 1: order 2 gives Frame3 and Label3 at 2 * 855 = 1710 twips. The button
// is centred in the row, (855 - 495) / 2 = 180 twips from its top. Qt's parent links own the
// widgets, so nothing is deleted by hand.
QPushButton* AddFrame(QWidget& menu, int order, const char* name, const char* caption, const char* text) {
    auto* frame = new QFrame(&menu);
    frame->setObjectName(QString("Frame%1").arg(order + 1));
    frame->setFrameShape(QFrame::StyledPanel);
    jxqt::PlaceInTwips(*frame, 0, order * kFrameHeight, kWidth, kFrameHeight);
    auto* button = new QPushButton(QString::fromLatin1(caption), frame);
    button->setObjectName(name);
    jxqt::PlaceInTwips(*button, kButtonLeft, (kFrameHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
    auto* label = new QLabel(QString::fromLatin1(text), frame);
    label->setObjectName(QString("Label%1").arg(order + 1));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    jxqt::PlaceInTwips(*label, kLabelLeft, 0, kWidth - kLabelLeft - kButtonLeft, kFrameHeight);
    return button;
}

}  // namespace

// Each arg() fills the lowest placeholder still left, so the calls must stay in the order name,
// major, minor, revision.
QString MenuCaption() {
    return QString("%1 v%2.%3.%4")
        .arg(QString::fromLatin1(kProgramName))
        .arg(JX_VERSION_MAJOR)
        .arg(JX_VERSION_MINOR)
        .arg(JX_VERSION_REVISION);
}

frmJXutil::frmJXutil()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName("frmJXutil");
    setWindowTitle(MenuCaption());
    setFixedSize(jxqt::TwipsToPixels(kWidth), jxqt::TwipsToPixels(kHeight));
    export_ = AddFrame(*this, 0, "cmdExport", "EXPORT", kExportLabel);
    move_ = AddFrame(*this, 1, "cmdMove", "MOVE", kMoveLabel);
    reorg_ = AddFrame(*this, 2, "cmdReorg", "REORG", kReorgLabel);
    exit_ = AddFrame(*this, 3, "cmdExit", "EXIT", kExitLabel);
    connect(export_, &QPushButton::clicked, this, [] { OpenWizard(&UtilClass::Export); });
    connect(move_, &QPushButton::clicked, this, [] { OpenWizard(&UtilClass::Move); });
    connect(reorg_, &QPushButton::clicked, this, [] { OpenWizard(&UtilClass::Reorg); });
    connect(exit_, &QPushButton::clicked, this, [] {
        if (UtilClass* utilities = Utilities()) utilities->Quit();
    });
    // Centring uses size(), so it has to follow setFixedSize.
    move(jxqt::CentredPosition(size(), nullptr));
}

// The flag is set first because close() calls closeEvent before it returns.
void frmJXutil::Unload() {
    unloading_ = true;
    close();
}

// The base class handles the event in both cases; only a close that did not come from Unload goes
// on to end the program.
void frmJXutil::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (unloading_) return;
    if (UtilClass* utilities = Utilities()) utilities->Quit();
}

}  // namespace jxutil::qt
