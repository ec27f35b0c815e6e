// The popup editor's layout in twips (both views, the level buttons' staircase) and its printing.
#include <QFontMetrics>
#include <QPrinter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "engine/MemberTargets.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "popup/qt/PopupControlEdit.h"

namespace popup::qt {
namespace {

inline constexpr std::string_view kPrintFailed =
    "Print Job Failed. Please make sure your printer is online and working.";
inline constexpr int kPrintMargin = 720;
inline constexpr double kMargin = 50;
inline constexpr double kImportHeight = 600;
inline constexpr double kImportButtonWidth = 1800;
inline constexpr double kButtonHeight = 315;
inline constexpr double kDesignButtonWidth = 800;
inline constexpr double kTitleFrameHeight = 800;
inline constexpr double kStepWidth = 2700;
inline constexpr double kStepHeight = 330;
// Each level button sits 250 further right and 365 lower than the one before. The drop exceeds the
// button height of 315, which leaves 50 between neighbours.
inline constexpr double kStairRight = 250;
inline constexpr double kStairDown = 365;

void Start(std::string_view procedure) {
    trace::DebugPrint(popup::kEditorModule, procedure, "Start");
}

// Runs one layout step; a failing step leaves the others to run.
template <class Step>
void Step_(Step step) {
    try {
        step();
    } catch (...) {
    }
}

double Left(const QWidget& w) {
    return jxqt::PixelsToTwips(w.x());
}
double Top(const QWidget& w) {
    return jxqt::PixelsToTwips(w.y());
}
double Width(const QWidget& w) {
    return jxqt::PixelsToTwips(w.width());
}
double Height(const QWidget& w) {
    return jxqt::PixelsToTwips(w.height());
}

// A grid at the right of a column of buttons stacked from 100,315 in its frame.
void LayoutButtonColumn(QWidget& frame, const std::vector<QWidget*>& buttons, QWidget& grid) {
    // The buttons stack without gaps: two of them start at 315 and 630, four go on to 945 and
    // 1260.
    double top = kButtonHeight;
    for (QWidget* button : buttons) {
        jxqt::PlaceInTwips(*button, 100, top, kDesignButtonWidth, kButtonHeight);
        top += kButtonHeight;
    }
    // With the 800 wide buttons this is 1000, so the grid keeps 100 free between itself and the
    // buttons and another 100 at the frame's right edge.
    const double left = 100 + kDesignButtonWidth + 100;
    jxqt::PlaceInTwips(grid, left, kButtonHeight, Width(frame) - left - 100, Height(frame) - 400);
}

// "F<k> - <question>" with trailing blanks that move its centred text towards the button's left
// edge. Measured in the button's own (bold) font within the room its style leaves for text, so the
// padded caption is never cut.
std::string PaddedCaption(const std::string& caption, const QPushButton& button, double buttonWidth) {
    const QFontMetrics metrics(button.font());
    const int frame = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                      button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // The room is in twips while the style's metrics are in pixels, so both sides of the frame are
    // converted before they are taken off.
    const double room = buttonWidth - 20 - jxqt::PixelsToTwips(2 * frame);
    const auto wider = [&](int spaces) {
        const QString text = jxqt::FromAnsi(caption + std::string(static_cast<size_t>(spaces), ' '));
        return jxqt::PixelsToTwips(metrics.horizontalAdvance(text)) > room;
    };
    // The width grows with every blank, so the first count that is wider is found by halving.
    constexpr int kMostBlanks = 1 << 16;
    // Doubling finds an upper bound, then halving finds the first count that is too wide. If that
    // count is 21, high goes from 16 to 32, the middles tried are 16, 24, 20, 22 and 21, and low
    // ends at 21.
    int low = 1, high = 16;
    while (high < kMostBlanks && !wider(high)) high *= 2;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (wider(middle))
            high = middle;
        else
            low = middle + 1;
    }
    const int spaces = low;
    // One blank fewer than the first overflow still fits, and one more is dropped as slack: an
    // overflow at 21 gives 19 blanks. At 1 or 2 nothing is left to add and the bare caption is
    // returned.
    return spaces <= 2 ? caption : caption + std::string(static_cast<size_t>(spaces - 2), ' ');
}

}  // namespace

// Places the controls from the outside in. Later steps read back the positions and sizes that
// earlier ones set, so the order matters: tab strip, import frame, data frame, button frame, data
// grid, then the design frame.
void PopupControlEdit::ResizeControls() {
    Start("ResizeControls");
    Step_([&] {
        jxqt::PlaceInTwips(*tbsJXPopup, kMargin, kMargin, jxqt::PixelsToTwips(width()) - 2 * kMargin,
                           jxqt::PixelsToTwips(height()) - 2 * kMargin);
    });
    const double tabRow = jxqt::PixelsToTwips(tbsJXPopup->TabRowHeight());
    Step_([&] {
        jxqt::PlaceInTwips(*fraImportExport, Left(*tbsJXPopup) + kMargin, Top(*tbsJXPopup) + tabRow + kMargin,
                           Width(*tbsJXPopup) - 100, kImportHeight);
        // Taking three button widths off and halving the rest gives the outer margins, which
        // leaves exactly one button width between the two buttons.
        const double left = (Width(*fraImportExport) - 3 * kImportButtonWidth) / 2;
        const double top = (kImportHeight - kButtonHeight) / 2;
        jxqt::PlaceInTwips(*cmdImport, left, top, kImportButtonWidth, kButtonHeight);
        jxqt::PlaceInTwips(*cmdExport, Width(*fraImportExport) - left - kImportButtonWidth, top,
                           kImportButtonWidth, kButtonHeight);
    });
    Step_([&] {
        jxqt::PlaceInTwips(
            *FraDataMode, Left(*fraImportExport), Top(*fraImportExport) + Height(*fraImportExport) + kMargin,
            Width(*fraImportExport), Height(*tbsJXPopup) - 200 - tabRow - Height(*fraImportExport));
    });
    // Must run before the grid is placed, because the height of fraButtons depends on the number
    // of levels and the grid takes what remains above it.
    Step_([&] { ResizeButtonFrame(); });
    Step_([&] {
        // The grid starts at 100 and ends 200 above the button frame, which itself is aligned to
        // the bottom of FraDataMode.
        jxqt::PlaceInTwips(*DataGrid, 100, 100, Width(*FraDataMode) - 200,
                           Height(*FraDataMode) - 100 - Height(*fraButtons) - 200);
    });
    Step_([&] {
        // The design frame takes the same rectangle as the data frame. Which of them is seen is
        // decided by the show and hide methods of the two views.
        jxqt::PlaceInTwips(*fraDesignMode, Left(*FraDataMode), Top(*FraDataMode), Width(*FraDataMode),
                           Height(*FraDataMode));
        fraDesignMode->raise();
        LayoutDesignFrame(Width(*fraDesignMode), Height(*fraDesignMode));
    });
    Step_([&] { FitFieldGridColumns(); });
}

void PopupControlEdit::LayoutDesignFrame(double width, double height) {
    jxqt::PlaceInTwips(*fraPopupTitle, 25, 0, width - 50, kTitleFrameHeight);
    jxqt::PlaceInTwips(*txtTitle, 350, 315, Width(*fraPopupTitle) - 700, 315);
    // The levels and fields frames get equal heights, with 150 left free at the bottom. For a
    // height of 6800 each gets 2925, and the fields frame ends at 6650.
    const double levelsHeight = (height - kTitleFrameHeight) / 2 - 75;
    jxqt::PlaceInTwips(*fraQuestionLevels, 25, kTitleFrameHeight, width - 50, levelsHeight);
    jxqt::PlaceInTwips(*fraPopupFields, 25, kTitleFrameHeight + levelsHeight, width - 50,
                       height - kTitleFrameHeight - levelsHeight - 150);
    LayoutButtonColumn(*fraQuestionLevels, {cmdAddLevels, cmdDeleteLevels}, *grdLevels);
    LayoutButtonColumn(*fraPopupFields, {cmdAddField, cmdDeleteField, cmdUp, cmdDown}, *grdFields);
}

// Sizes the button frame for the current number of levels, rebuilds the level buttons when that
// number has changed, and then places and captions them as a staircase between the label and the
// step controls.
void PopupControlEdit::ResizeButtonFrame() {
    Start("ResizeButtonFrame");
    popup::PopupClass& current = popup::CurrentPopup();
    const int levels = std::max<int>(0, current.Levels());
    // Three levels give 3 * 365 + 300 = 1395.
    const double frameHeight = levels * kStairDown + 300;
    jxqt::PlaceInTwips(*fraButtons, 100, Height(*FraDataMode) - frameHeight, Width(*FraDataMode) - 200,
                       frameHeight);
    lblAdd->adjustSize();
    jxqt::PlaceInTwips(*lblAdd, 100, 250, Width(*lblAdd), Height(*lblAdd));
    jxqt::PlaceInTwips(*fraStepDelete, Width(*fraButtons) - kStepWidth - 50, 150, kStepWidth, kStepHeight);
    jxqt::PlaceInTwips(*lblStep, 0, 30, 500, kButtonHeight);
    jxqt::PlaceInTwips(*cboStep, 550, 0, 900, kButtonHeight);
    jxqt::PlaceInTwips(*cmdDelete, 1550, 0, 1100, kButtonHeight);
    const double labelRight = Left(*lblAdd) + Width(*lblAdd);
    // This width is shared by all level buttons. The first ends 50 short of fraStepDelete; the
    // others reach further right but start at 565 or lower, below that frame's bottom edge at 480.
    const double b = Width(*fraButtons) - (kStepWidth + 200 + labelRight);
    // At least one button is kept, even for a popup without levels.
    const size_t count = static_cast<size_t>(std::max(levels, 1));
    if (cmdAdd.size() != count) {
        // A changed count drops all buttons but the first and builds the others anew, so button k
        // keeps standing at index k - 1.
        while (cmdAdd.size() > 1) {
            delete cmdAdd.back();
            cmdAdd.pop_back();
        }
        while (cmdAdd.size() < count) {
            const int k = static_cast<int>(cmdAdd.size()) + 1;
            auto* button = new QPushButton(fraButtons);
            button->setObjectName("cmdAdd" + QString::number(k));
            QFont bold = font();
            bold.setBold(true);
            button->setFont(bold);
            // k is captured by value, so the click reports the level this button was made for.
            connect(button, &QPushButton::clicked, this, [this, k] { ClickLevelButton(k); });
            cmdAdd.push_back(button);
        }
    }
    for (size_t i = 0; i < cmdAdd.size(); ++i) {
        QPushButton& button = *cmdAdd[i];
        jxqt::PlaceInTwips(button, labelRight + 100 + kStairRight * static_cast<double>(i),
                           200 + kStairDown * static_cast<double>(i), b, kButtonHeight);
        button.setVisible(true);
        // Without levels there is no question to read, yet the loop above still places and shows
        // the one button.
        if (levels >= 1) {
            const int k = static_cast<int>(i) + 1;
            const auto question = current.LevelList()->Item(vb::Variant(int32_t{k}))->QuestionText();
            button.setText(
                jxqt::FromAnsi(PaddedCaption("F" + std::to_string(k) + " - " + question, button, b)));
        }
    }
}

void PopupControlEdit::PrintPopupData() {
    PrintTo(true);
}

// Prints the data grid and answers true if it was printed. A cancelled job answers false without a
// message; any other ending shows the failure message and answers false.
bool PopupControlEdit::PrintTo(bool showDialog) {
    // Declared outside the try block, so after an exception the checks below still have an outcome
    // to look at, in its initial state.
    jxqt::PrintOutcome outcome;
    try {
        const std::string title = popup::CurrentPopup().Title();
        outcome = jxqt::PrintDocument(
            jxaccess::RefuseOutputFile, {title, this, showDialog}, [&](QPrinter& printer) {
                jxgrid::PrintSettings settings;
                settings.documentName = title;
                // The grid follows the page orientation of the printer it is handed rather than a
                // setting of its own.
                settings.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                                           ? jxgrid::gridLandscape
                                           : jxgrid::gridPortrait;
                settings.marginLeft = settings.marginTop = settings.marginRight = settings.marginBottom =
                    kPrintMargin;
                return DataGrid->PrintGrid(settings, printer);
            });
    } catch (...) {
        // Every failure of the print job ends in the one message below.
    }
    if (outcome.Printed()) return true;
    // Tested before the message, since a cancel is the user's choice and not a failed print.
    if (outcome.ending == jxqt::PrintOutcome::Ending::Cancelled) return false;
    // The reason follows the message, when the print told one.
    ui::MsgBox(std::string(kPrintFailed) + (outcome.failure.empty() ? "" : "\n\n" + outcome.failure),
               ui::vbOKOnly);
    return false;
}

}  // namespace popup::qt
