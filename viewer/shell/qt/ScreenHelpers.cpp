/*
 * Connects the viewer to the desktop folder, clipboard, printer and screen metrics. Both print
 * functions share one page routine, which lays out the header, footer and picture rectangle and
 * then calls back to paint the picture itself. Text measured for the page uses the painter's own
 * font, so the centring matches what is drawn.
 */
#include "viewer/shell/qt/ScreenHelpers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/fs/Path.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/DesktopEntry.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "viewer/shell/ColorHelpers.h"

namespace viewer::qt {

std::string GetSpecialFolder(uint64_t, int32_t folder) {
    // Both numbers give the same folder; the owner argument is not used.
    if (folder != CSIDL_DESKTOP && folder != CSIDL_DESKTOPDIRECTORY) return {};
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty()) return {};
    return files::WithTrailingSeparator(jxqt::ToAnsi(desktop));
}

bool CreateDesktopShortcut(const std::string& target, const std::string& workingFolder,
                           const std::string& arguments, const std::string& name) {
    const std::string desktop = GetSpecialFolder(0, CSIDL_DESKTOPDIRECTORY);
    if (desktop.empty()) return false;
    // The arguments go in as a single list entry, so a text with spaces is not split here.
    return jxqt::WriteDesktopEntry(desktop, {name, target, {arguments}, workingFolder});
}

int32_t GetGridBackColor() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Depth 0 stands for having no screen.
    return GridBackColorForDepth(screen ? screen->depth() : 0);
}

void CopyWindowToClipboard(QWidget& window) {
    // grab() renders the widget and its children itself, so other windows lying over it do not
    // appear in the picture.
    jxqt::SetClipboardImage(window.grab().toImage());
}

Pixels PixelsOf(const QImage& picture) {
    // This format holds each pixel as one 32-bit value with alpha 0xFF, which lets the rows below
    // be read as QRgb. A null picture stays null and gives 0 x 0 with no pixels.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Pixels pixels{rgb.width(), rgb.height(), {}};
    pixels.argb.reserve(static_cast<size_t>(rgb.width()) * static_cast<size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        pixels.argb.insert(pixels.argb.end(), row, row + rgb.width());
    }
    return pixels;
}

namespace {

using PaintPicture = std::function<void(QPainter& painter, const QRect& place)>;

// Draws header, footer and picture in that order, so the picture would cover a text it overlaps.
// Empty texts are skipped. The result is empty when painting cannot begin or end.
std::optional<PrintedPicture> PrintPicturePage(QSize picture, int16_t orientation, const std::string& header,
                                               const std::string& footer, const std::string& documentName,
                                               const PaintPicture& paint) {
    // Declared before the painter so that it is destroyed after it, also on the early returns.
    const std::unique_ptr<QPdfWriter> writer = jxqt::Printer::Current().BeginPdf(documentName, orientation);
    QPainter painter;
    if (!painter.begin(writer.get())) return std::nullopt;
    // The painter's origin is the corner of the printable area, so its size is enough for the
    // layout.
    const QSize page = writer->pageLayout().paintRectPixels(writer->resolution()).size();
    const PageRect place = PictureOnPage(page.width(), page.height(), picture.width(), picture.height());
    if (!header.empty()) {
        const int32_t x = CentredTextX(page.width(), GetTextWidth(painter, header));
        // drawText takes the baseline, so the ascent is added to put the top of the text at the
        // page's top edge.
        painter.drawText(QPoint(x, painter.fontMetrics().ascent()), jxqt::FromAnsi(header));
    }
    if (!footer.empty()) {
        const int32_t x = CentredTextX(page.width(), GetTextWidth(painter, footer));
        // With a page height of 1000, a text height of 20 and an ascent of 16, the top is 980 and
        // the baseline 996.
        const int32_t top = page.height() - GetTextHeight(painter, footer);
        painter.drawText(QPoint(x, top + painter.fontMetrics().ascent()), jxqt::FromAnsi(footer));
    }
    paint(painter, QRect(place.x, place.y, place.width, place.height));
    // Ending the painter finishes the document, so a failure here counts as a page not written.
    if (!painter.end()) return std::nullopt;
    return PrintedPicture{page, place};
}

}  // namespace

std::optional<PrintedPicture> PrintImage(const QImage& picture, int16_t orientation,
                                         const std::string& header, const std::string& footer,
                                         const std::string& documentName) {
    return PrintPicturePage(picture.size(), orientation, header, footer, documentName,
                            [&picture](QPainter& painter, const QRect& place) {
                                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                                painter.drawImage(place, picture);
                            });
}

std::optional<PrintedPicture> PrintWindow(QWidget& window, int16_t orientation, const std::string& header,
                                          const std::string& footer, const std::string& documentName) {
    // Taken once, so the layout and the scale below work from the same size.
    const QSize size = window.size();
    return PrintPicturePage(size, orientation, header, footer, documentName,
                            [&window, size](QPainter& painter, const QRect& place) {
                                // The scale below would divide by zero; the header and footer are
                                // already on the page by now.
                                if (size.isEmpty()) return;
                                painter.save();
                                // Moves the origin to the picture's corner first, so the scale
                                // applies from there. A 400 x 300 window in a 2000 x 1500
                                // rectangle is scaled by 5 both ways.
                                painter.translate(place.topLeft());
                                painter.scale(place.width() / static_cast<double>(size.width()),
                                              place.height() / static_cast<double>(size.height()));
                                window.render(&painter, QPoint(), QRegion(),
                                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
                                painter.restore();
                            });
}

int32_t GetTextWidth(const QPainter& device, const std::string& text) {
    return device.fontMetrics().horizontalAdvance(jxqt::FromAnsi(text));
}

int32_t GetTextHeight(const QPainter& device, const std::string& text) {
    (void)text;  // the extent of any text is the font's height
    return device.fontMetrics().height();
}

TextMeasure TwipsMeasure(const QWidget& window) {
    // Metrics and resolution are copied into the returned function, so it may outlive the window
    // but does not follow a later change of font. A text 40 pixels wide at 96 dots per inch
    // measures 600 twips.
    const QFontMetrics metrics = window.fontMetrics();
    const double dpi = window.logicalDpiX();
    return [metrics, dpi](const std::string& text) {
        return jxqt::PixelsToTwips(metrics.horizontalAdvance(jxqt::FromAnsi(text)), dpi);
    };
}

}  // namespace viewer::qt
