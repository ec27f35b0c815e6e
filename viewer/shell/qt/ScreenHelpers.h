#pragma once
// The viewer's helpers that need the screen, the clipboard, the printer or the desktop.
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "viewer/shell/Bitmap.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/PrintPlacement.h"

class QPainter;
class QWidget;

namespace viewer::qt {

inline constexpr int32_t CSIDL_DESKTOP = 0;
inline constexpr int32_t CSIDL_DESKTOPDIRECTORY = 0x10;

// The desktop folder with a separator at its end for the two desktop numbers; "" for any other.
std::string GetSpecialFolder(uint64_t owner, int32_t folder);
// A desktop launcher named `name` that starts `target` with `arguments` (one argument) in
// `workingFolder`; False when it could not be made. Never a message.
bool CreateDesktopShortcut(const std::string& target, const std::string& workingFolder,
                           const std::string& arguments, const std::string& name);
// The log sheet's background for the screen's colour depth.
int32_t GetGridBackColor();
// The window as it looks now, put on the clipboard as a picture.
void CopyWindowToClipboard(QWidget& window);
Pixels PixelsOf(const QImage& picture);
// Where a printed picture went: the page's printable size and the picture's rectangle on it, in
// device pixels.
struct PrintedPicture {
    QSize page;
    PageRect place;
};
// One page on the process printer at the orientation (1 portrait, 2 landscape): the picture at its
// own proportions as large as fits inside 90 % of the page each way, centred, the header centred at
// the top, the footer centred at the bottom. The document's name names the output file when no
// print dialog chose one. Nothing when the page could not be written.
std::optional<PrintedPicture> PrintImage(const QImage& picture, int16_t orientation,
                                         const std::string& header, const std::string& footer,
                                         const std::string& documentName);
// The same page with the window drawn at the printer's resolution: its texts stay text.
std::optional<PrintedPicture> PrintWindow(QWidget& window, int16_t orientation, const std::string& header,
                                          const std::string& footer, const std::string& documentName);
int32_t GetTextWidth(const QPainter& device, const std::string& text);
int32_t GetTextHeight(const QPainter& device, const std::string& text);
// Text widths in the window's font, in twips.
TextMeasure TwipsMeasure(const QWidget& window);

}  // namespace viewer::qt
