/*
 * Keeps a QPainter open on a PDF writer or SVG generator and lends it out as a drawing surface
 * until Finish ends it. Finish can succeed once: it clears open_ first, so a later call, such as
 * the destructor's, does nothing and answers false.
 */
#include "charts/qt/PrintTargets.h"

#include <QFileInfo>
#include <QPageSize>

namespace jxcharts::qt {

PdfDocument::PdfDocument(const QString& path, Size size, int32_t dpi) : writer_(path), path_(path) {
    writer_.setResolution(dpi);
    // Page sizes are given in points, 72 to the inch: 960 pixels at 96 dpi make 720 points.
    // ExactMatch keeps Qt from taking a nearby standard size instead.
    writer_.setPageLayout(QPageLayout(QPageSize(QSizeF(size.cx * 72.0 / dpi, size.cy * 72.0 / dpi),
                                                QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    open_ = painter_.begin(&writer_);
    // Made even when begin failed, since Surface() dereferences it; drawing on an inactive painter
    // is skipped.
    surface_ = std::make_unique<QtPainterSurface>(painter_);
}

PdfDocument::~PdfDocument() {
    Finish();
}

void PdfDocument::NewPage() {
    if (open_) writer_.newPage();
}

bool PdfDocument::Finish() {
    if (!open_) return false;
    open_ = false;
    return painter_.end() && QFileInfo(path_).size() > 0;
}

SvgDocument::SvgDocument(const QString& path, Size size, int32_t dpi) {
    generator_.setFileName(path);
    generator_.setSize(QSize(size.cx, size.cy));
    generator_.setViewBox(QRect(0, 0, size.cx, size.cy));
    generator_.setResolution(dpi);
    open_ = painter_.begin(&generator_);
    surface_ = std::make_unique<QtPainterSurface>(painter_);
}

SvgDocument::~SvgDocument() {
    Finish();
}

bool SvgDocument::Finish() {
    if (!open_) return false;
    open_ = false;
    return painter_.end() && QFileInfo(generator_.fileName()).size() > 0;
}

bool WritePictureSvg(const Picture& picture, const QString& path) {
    SvgDocument svg(path, {picture.Width, picture.Height});
    if (!svg.IsOpen()) return false;
    PlayPicture(svg.Surface(), picture, {0, 0, picture.Width, picture.Height});
    return svg.Finish();
}

}  // namespace jxcharts::qt
