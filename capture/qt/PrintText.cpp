#include "capture/qt/PrintText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/PrintDocument.h"

namespace jxcapture::qt {
namespace {
constexpr const char* kFontFamily = "Courier";
constexpr double kFontPoints = 10;

// The lines in a fixed-width font, one page after another; false when the painter could not end.
bool PrintLines(const std::vector<std::string>& lines, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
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
    return painter.end();
}

}  // namespace

void PrintTextFile(const std::string& path) {
    std::vector<std::string> lines;
    try {
        lines = files::SplitLines(files::ReadAllBytes(path), files::LineEnds::AnyLineEnd);
    } catch (const std::exception&) {
        return;  // as the shell does with a file it cannot print
    }
    jxqt::PrintDocumentTold(
        jxaccess::RefuseOutputFile, {files::FileNameOf(path)},
        [&lines](QPrinter& printer) { return PrintLines(lines, printer); }, jxqt::kPrintTitle);
}

}  // namespace jxcapture::qt
