/*
 * Converts a chart font to the font dialog's form and the choice back again, and turns point sizes
 * into pixel heights for a window's screen.
 */
#include "viewer/shell/qt/FontDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/Ui.h"
#include "platform/vb/Rounding.h"

namespace viewer::qt {
namespace {

constexpr size_t kLongestFaceName = 31;

// Falls back to the primary screen without a window, and to 96 when there is no screen at all.
double LogicalDpiY(const QWidget* window) {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

std::optional<jxcharts::StdFont> ShowFontDialog(QWidget*, const std::string& caption,
                                                const jxcharts::StdFont& font) {
    ui::FontChoice initial;
    initial.name = font.Name.substr(0, kLongestFaceName);
    initial.size = vb::RoundHalfEven(font.Size);
    initial.bold = font.Bold;
    initial.italic = font.Italic;
    const std::optional<ui::FontChoice> chosen = ui::ChooseFont(initial, caption);
    if (!chosen) return std::nullopt;
    // Starts from a new font, so nothing but the four fields set below comes from the dialog.
    jxcharts::StdFont result;
    result.Name = chosen->name;
    // The dialog reports tenths of a point.
    result.Size = vb::RoundHalfEven(chosen->size * 10) / 10;
    result.Bold = chosen->bold;
    result.Italic = chosen->italic;
    return result;
}

int PointsToLogicalHeight(const QWidget* window, double points) {
    // Negative as in Windows font heights, where the sign means character height, not cell height.
    // 10 points at 96 dots per inch: 13.33, so -13.
    return -static_cast<int>(vb::RoundHalfEven(points * LogicalDpiY(window) / 72));
}

}  // namespace viewer::qt
