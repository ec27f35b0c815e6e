#include "capture/qt/PrintText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/Printer.h"

namespace jxcapture::qt {
namespace {
constexpr const char* kFontFamily = "Courier";
constexpr double kFontPoints = 10;
}  // namespace

void PrintTextFile(const std::string& path) {
    std::vector<std::string> lines;
    try {
        lines = files::SplitLines(files::ReadAllBytes(path), files::LineEnds::AnyLineEnd);
    } catch (const std::exception&) {
        return;  // as the shell does with a file it cannot print
    }
    QPrinter& printer = jxqt::Printer::Current().Begin(files::FileNameOf(path));
    QPainter painter;
    if (!painter.begin(&printer)) return;
    QFont font(kFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(kFontPoints);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int page = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = metrics.ascent();
    for (const std::string& line : lines) {
        if (y > page) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, QString::fromLatin1(line));
        y += metrics.lineSpacing();
    }
    painter.end();
}

}  // namespace jxcapture::qt
