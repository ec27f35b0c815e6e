#pragma once
// Drawing into files: a PDF of the picture's own page size (one page per NewPage; a print goes
// through the process printer instead) and an SVG picture, the form in which the system writes a
// chart's metafile.
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>
#include <memory>

#include "charts/qt/QtSurfaces.h"
#include "charts/surface/Picture.h"

namespace jxcharts::qt {

class PdfDocument {
public:
    // Pages of size pixels at dpi pixels per inch; the surface draws in those pixels.
    PdfDocument(const QString& path, Size size, int32_t dpi);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // False when the file cannot be written; the surface then draws nowhere.
    bool IsOpen() const { return open_; }
    DrawSurface& Surface() { return *surface_; }
    void NewPage();
    // Ends the document; answers whether it was written.
    bool Finish();

private:
    QPdfWriter writer_;
    QString path_;
    QPainter painter_;
    std::unique_ptr<QtPainterSurface> surface_;
    bool open_ = false;
};

class SvgDocument {
public:
    SvgDocument(const QString& path, Size size, int32_t dpi = 96);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    bool IsOpen() const { return open_; }
    DrawSurface& Surface() { return *surface_; }
    bool Finish();

private:
    QSvgGenerator generator_;
    QPainter painter_;
    std::unique_ptr<QtPainterSurface> surface_;
    bool open_ = false;
};

// Writes the picture as an SVG file of its own frame size.
bool WritePictureSvg(const Picture& picture, const QString& path);

}  // namespace jxcharts::qt
