#pragma once
// A printed page read back as a picture, for tests that look at where things landed on paper.
#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace jxtest {

// pdftoppm (poppler-utils) turns a PDF's page into a picture.
inline bool HasPdfToPpm() {
    return std::system("command -v pdftoppm >/dev/null 2>&1") == 0;
}

// The first page of `pdf` as pdftoppm draws it at `dpi`; null when it could not be read.
inline QImage PdfPageImage(const std::filesystem::path& pdf, int dpi) {
    const std::string stem = pdf.string() + ".sheet";
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf.string() +
                                "' '" + stem + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel near the colour.
inline QRect BoxOfColour(const QImage& image, QColor colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) <
                30)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

}  // namespace jxtest
