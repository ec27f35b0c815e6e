/*
 * Draws on images, PDF and SVG files through the common DrawSurface interface and checks single
 * pixels or the written files. The image surface queues its calls, so a test flushes before it
 * reads pixels. Colours given to the drawing calls hold blue in the high byte and red in the low
 * one, while pixels read back are QRgb with red above blue: 0x0000FF is drawn and qRgb(255, 0, 0)
 * is read. App() comes first in each test, because Qt needs its application object for fonts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <functional>

#include "QtTestSupport.h"
#include "charts/chart_module/Drawing.h"
#include "charts/qt/PrintTargets.h"
#include "charts/qt/QtSurfaces.h"
#include "charts/surface/RecordingSurface.h"

namespace jxcharts::qt {
namespace {

using testing::App;
using testing::OutputPath;
using testing::WhiteImage;

// The top byte is the alpha value, so opaque black is not 0 here, unlike in the drawing calls.
constexpr QRgb kWhiteRgb = 0xFFFFFFFF;
constexpr QRgb kBlackRgb = 0xFF000000;

// A small chart-like drawing used by every target.
void DrawSample(DrawSurface& dc) {
    // The white ground spans the full 200 x 100, the size most targets are created with. Tests
    // read pixels inside the two zones, green from 10 to 40 and yellow from 40 to 70, so moving a
    // shape can break them.
    DrawRectangle(dc, 0, 0, 200, 100, 0xFFFFFF, true);
    DrawRectangle(dc, 10, 10, 190, 40, 0x00C000, true);  // a zone
    DrawRectangle(dc, 10, 40, 190, 70, 0x00FFFF, true);
    DrawLine(dc, 10, 40, 190, 40, 1, 0x000000, PS_DASH);
    DrawRoundRect(dc, 20, 75, 80, 95, 0xC00000, false);
    DrawPoint(dc, 50, 25, 3, 0x800000);
    DrawPoint(dc, 100, 55, 3, 0x800000);
    Font font;
    font.FaceName = "Arial";
    font.Height = 11;
    font.Weight = FW_NORMAL;
    dc.SelectFont(font);
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    Rect caption{100, 75, 190, 95};
    dc.DrawText("Diameter &mm", caption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, {2, 2});
    DrawRotatedText(dc, 195, 12, "UCL", 270);
}

TEST(QtImageSurface, LinesLeaveOutTheirEndPoint) {
    App();
    QImage image = WhiteImage(20, 20);
    QtImageSurface dc(image);
    // From 2 to 8 the pixels 2 to 7 are painted and 8 stays white. Lines that join end to end
    // therefore don't paint the shared pixel twice, which matters when drawing with XOR.
    DrawLine(dc, 2, 5, 8, 5, 1, 0, PS_SOLID);
    DrawLine(dc, 5, 10, 5, 15, 1, 0, PS_SOLID);
    dc.Flush();
    for (int x = 2; x < 8; ++x) EXPECT_EQ(image.pixel(x, 5), kBlackRgb) << x;
    EXPECT_EQ(image.pixel(8, 5), kWhiteRgb);
    EXPECT_EQ(image.pixel(1, 5), kWhiteRgb);
    EXPECT_EQ(image.pixel(5, 14), kBlackRgb);
    EXPECT_EQ(image.pixel(5, 15), kWhiteRgb);
}

TEST(QtImageSurface, XorDrawnTwiceLeavesTheImageUnchanged) {
    App();
    QImage image = WhiteImage(200, 100);
    QtImageSurface dc(image);
    DrawSample(dc);
    dc.Flush();
    // The deep copy has its own pixels, which later painting on the image can't reach.
    const QImage before = image.copy();
    dc.SetRasterOp(RasterOp::XorPen);
    auto cursor = [&] {
        DrawLine(dc, 60, 0, 60, 100, 1, 0xFFFFFF, PS_SOLID);
        DrawLine(dc, 0, 55, 200, 55, 1, 0xFFFFFF, PS_DOT);
    };
    cursor();
    dc.Flush();
    EXPECT_NE(image, before);
    // The zone's green is 0xC0, and 0xC0 XOR 0xFF is 0x3F; red and blue go from 0 to 255. The
    // point lies away from the dotted line at 55, so just one line has touched it.
    EXPECT_EQ(image.pixel(60, 20), qRgb(255, 0x3F, 255)) << "white XOR the green zone";
    cursor();
    dc.Flush();
    EXPECT_EQ(image, before);
}

// A setting changed between two queued calls of one pen and brush reaches the second call: the
// queue tells the calls' states apart as when the image is painted between them.
TEST(QtImageSurface, ASettingChangedBetweenTwoCallsReachesTheSecond) {
    App();
    using Step = std::function<void(DrawSurface&)>;
    const Step nothing = [](DrawSurface&) {};
    // Square and bar share a colour and overlap from x 30 to 50, so the mix mode shows in the
    // overlap. The bar also crosses x 40, where the clips end, so a clip wrongly applied to either
    // shape changes the picture.
    const Step square = [](DrawSurface& dc) { DrawRectangle(dc, 10, 10, 50, 50, 0x0000C0, true); };
    const Step bar = [](DrawSurface& dc) { DrawRectangle(dc, 30, 20, 90, 60, 0x0000C0, true); };
    const Step text = [](DrawSurface& dc) { dc.TextOut(20, 40, "Ag Ag"); };
    const Step clipped = [](DrawSurface& dc) { dc.SetClipRect({0, 0, 40, 100}); };
    const Step saveClipped = [](DrawSurface& dc) {
        // The state is saved before the clip is set, so restoring it lifts the clip again.
        dc.SaveState();
        dc.SetClipRect({0, 0, 40, 100});
    };
    Font big;
    big.FaceName = "Arial";
    big.Height = 24;
    const struct {
        const char* what;
        Step before, first, change, second;
    } cases[] = {
        {"a clip set", nothing, square, clipped, bar},
        {"a clip narrowed",
         [](DrawSurface& dc) {
             dc.SetClipRect({0, 0, 100, 100});
         },
         square,
         [](DrawSurface& dc) {
             dc.IntersectClipRect({0, 0, 40, 100});
         },
         bar},
        {"the clip removed", clipped, square, [](DrawSurface& dc) { dc.RemoveClip(); }, bar},
        {"a saved state restored", saveClipped, square, [](DrawSurface& dc) { dc.RestoreState(); }, bar},
        {"the mix mode", nothing, square, [](DrawSurface& dc) { dc.SetRasterOp(RasterOp::XorPen); }, bar},
        {"a font", nothing, text, [&big](DrawSurface& dc) { dc.SelectFont(big); }, text},
        {"the text colour", nothing, text, [](DrawSurface& dc) { dc.SetTextColor(0x0000FF); }, text},
        {"the background colour", nothing, text, [](DrawSurface& dc) { dc.SetBackgroundColor(0x00FF00); },
         text},
        {"the background mode", nothing, text,
         [](DrawSurface& dc) { dc.SetBackgroundMode(BackgroundMode::Transparent); }, text},
    };
    for (const auto& c : cases) {
        // Each case is drawn three times. Queued and painted in between must look alike, which
        // shows the change reached the second call and not the first. The run without the change
        // must differ, or the case would prove nothing.
        auto drawn = [&](bool paintBetween, bool change) {
            QImage image = WhiteImage(100, 100);
            // On grey, a white box behind the text would show up as well.
            image.fill(qRgb(200, 200, 200));
            QtImageSurface dc(image);
            c.before(dc);
            c.first(dc);
            if (paintBetween) dc.Flush();
            if (change) c.change(dc);
            c.second(dc);
            dc.Flush();
            return image;
        };
        const QImage queued = drawn(false, true);
        EXPECT_EQ(queued, drawn(true, true)) << c.what;
        EXPECT_NE(queued, drawn(false, false)) << c.what << " changes nothing drawn";
    }
}

TEST(QtImageSurface, FloodFillColoursOneConnectedArea) {
    App();
    QImage image = WhiteImage(40, 40);
    QtImageSurface dc(image);
    DrawRectangle(dc, 5, 5, 20, 20, 0, false);
    dc.SelectBrush(Brush::Solid(0x0000FF));
    // The fill replaces connected white pixels starting at the seed, and the black outline stops
    // it. It paints the queued rectangle first, so no Flush is needed before it or before reading
    // the pixels.
    dc.FloodFill(10, 10, 0xFFFFFF);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(19, 19), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), kBlackRgb);
    EXPECT_EQ(image.pixel(30, 30), kWhiteRgb);
    // The clip ends at 25. A seed below it fills nothing, and a seed inside it fills just down to
    // the clip, so (30, 30) stays white although it is connected to (30, 10).
    dc.SetClipRect({0, 0, 40, 25});
    dc.SelectBrush(Brush::Solid(0x00FF00));
    dc.FloodFill(30, 30, 0xFFFFFF);  // the seed is outside the clip
    EXPECT_EQ(image.pixel(30, 30), kWhiteRgb);
    dc.FloodFill(30, 10, 0xFFFFFF);
    EXPECT_EQ(image.pixel(30, 10), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(30, 30), kWhiteRgb);
}

TEST(QtImageSurface, TextStaysInsideItsRectangleAndClip) {
    App();
    QImage image = WhiteImage(120, 40);
    QtImageSurface dc(image);
    Font font;
    font.FaceName = "Arial";
    font.Height = 14;
    dc.SelectFont(font);
    Rect box{10, 10, 60, 30};
    dc.DrawText("A rather long caption", box, DT_SINGLELINE | DT_NOPREFIX);
    dc.Flush();
    // The count makes sure that some text was drawn; an empty image would pass the check on each
    // pixel.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kWhiteRgb) continue;
            ++inked;
            EXPECT_TRUE(box.Contains({x, y})) << x << "," << y;
        }
    EXPECT_GT(inked, 0);
    // Keeping the text inside its box must not leave a clip behind for later calls.
    EXPECT_EQ(dc.State().clip, std::nullopt);
}

TEST(QtImageSurface, OpaqueTextFillsItsBoxWithTheBackgroundColour) {
    App();
    QImage image = WhiteImage(100, 40);
    QtImageSurface dc(image);
    dc.SetBackgroundColor(0x0000FF);
    dc.TextOut(5, 5, "i");
    dc.Flush();
    const Size extent = dc.TextExtent("i");
    // The first column of the box's last row is ground and not letter, so it shows the background
    // colour. Two pixels past the box the image is untouched.
    EXPECT_EQ(image.pixel(5, 5 + extent.cy - 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(5 + extent.cx + 2, 5), kWhiteRgb);
}

TEST(QtImageSurface, RecordedPicturePlaysBackStretched) {
    App();
    QtTextMetrics metrics;
    RecordingSurface recorder(metrics, {100, 50});
    DrawRectangle(recorder, 50, 25, 100, 50, 0x0000FF, true);
    QImage image = WhiteImage(220, 120);
    QtImageSurface dc(image);
    // The 100 x 50 picture goes into 200 x 100 at (10, 10), so it doubles. The rectangle's corner
    // at (50, 25) lands on (110, 60): (105, 55) lies just outside it and (115, 65) just inside.
    PlayPicture(dc, recorder.TakePicture(), {10, 10, 210, 110});
    dc.Flush();
    EXPECT_EQ(image.pixel(150, 80), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(105, 55), kWhiteRgb);
    EXPECT_EQ(image.pixel(115, 65), qRgb(255, 0, 0));
}

TEST(PrintTargets, PdfAndSvgOfTheSameDrawing) {
    App();
    const QString pdfPath = OutputPath("charts_sample.pdf");
    const QString svgPath = OutputPath("charts_sample.svg");
    {
        PdfDocument pdf(pdfPath, {200, 100}, 96);
        ASSERT_TRUE(pdf.IsOpen());
        EXPECT_EQ(pdf.Surface().Caps().LOGPIXELSX, 96);
        DrawSample(pdf.Surface());
        pdf.NewPage();
        DrawSample(pdf.Surface());
        EXPECT_TRUE(pdf.Finish());
    }
    QFile pdfFile(pdfPath);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QString pdfText = QString::fromLatin1(pdfFile.readAll());
    // Latin-1 turns each byte into one character, so the binary file can be searched as text. The
    // pattern doesn't run past a ">", which keeps the count within the dictionary of the page
    // tree.
    const auto count = QRegularExpression("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)",
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(pdfText);
    ASSERT_TRUE(count.hasMatch());
    EXPECT_EQ(count.captured(1).toInt(), 2);
    const auto box =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)").match(pdfText);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 150, 1);  // 200 pixels at 96 per inch in points
    EXPECT_NEAR(box.captured(2).toDouble(), 75, 1);

    {
        SvgDocument svg(svgPath, {200, 100});
        ASSERT_TRUE(svg.IsOpen());
        DrawSample(svg.Surface());
        EXPECT_TRUE(svg.Finish());
    }
    QSvgRenderer renderer(svgPath);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 200, 100));
    QImage rendered = WhiteImage(200, 100);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    // Both points keep clear of the sample's dots, lines and texts, so smoothing at edges can't
    // alter the exact zone colours.
    EXPECT_EQ(rendered.pixel(30, 25), qRgb(0, 0xC0, 0));
    EXPECT_EQ(rendered.pixel(30, 55), qRgb(255, 255, 0));

    QImage screen = WhiteImage(200, 100);
    QtImageSurface dc(screen);
    DrawSample(dc);
    dc.Flush();
    EXPECT_EQ(screen.pixel(30, 25), qRgb(0, 0xC0, 0));
    EXPECT_TRUE(screen.save(OutputPath("charts_surface.png")));
}

TEST(PrintTargets, APictureWrittenAsSvgKeepsItsFrame) {
    App();
    QImage reference = WhiteImage(10, 10);
    QtTextMetrics metrics(&reference);
    // The surface is larger than the 200 x 100 drawing on purpose: the view box must come from the
    // recorded frame and not from the extent of what was drawn.
    RecordingSurface recorder(metrics, {300, 150});
    DrawSample(recorder);
    const QString path = OutputPath("charts_picture.svg");
    ASSERT_TRUE(WritePictureSvg(recorder.TakePicture(), path));
    QSvgRenderer renderer(path);
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 300, 150));
}

TEST(PrintTargets, AnUnwritablePdfIsReported) {
    App();
    // A path that can't be opened doesn't throw; drawing on the surface is still allowed, and the
    // failure shows in what Finish returns.
    PdfDocument pdf("/nonexistent-folder/chart.pdf", {100, 100}, 96);
    DrawSample(pdf.Surface());
    EXPECT_FALSE(pdf.Finish());
}

}  // namespace
}  // namespace jxcharts::qt
