/*
 * Drives a small ChartWidget control placed in a ControlContainer and checks what passes between
 * the two: property bags, user mode, the ambient font, change notices and mouse events. The
 * control draws into its own surface, and the tests read pixels back through BackImage(), calling
 * Refresh() first where a drawing is expected. Two free-standing tests cover the numbers given to
 * Qt keys, modifiers and buttons, and the picture of a percentage.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "QtTestSupport.h"
#include "charts/chart_module/Drawing.h"
#include "charts/chart_module/PercentPicture.h"
#include "charts/qt/ChartWidget.h"
#include "charts/qt/PercentImage.h"
#include "platform/com/Event.h"
#include "platform/com/Properties.h"
#include "platform/qt/Colors.h"

namespace jxcharts::qt {
namespace {

using testing::App;
using testing::OutputPath;

// A small control on the chart widget: a colour swatch with a caption. In design mode it shows
// its caption on grey; at run time it fills itself with its colour. Level may be set at run time
// only; a click asks the host first and may be cancelled.
class Swatch : public ChartWidget {
public:
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) {
        caption_ = std::move(caption);
        PropertyChanged("Caption");
    }
    Color SwatchColor() const { return swatchColor_; }
    void setSwatchColor(Color color) {
        // Checked before the field is touched, so a refused colour such as -5 leaves the old one
        // in place and reports no change.
        if (color < 0) RaiseInvalidPropertyValue();
        swatchColor_ = color;
        PropertyChanged("SwatchColor");
    }
    int32_t Level() const { return level_; }
    void setLevel(int32_t level) {
        // Throws in design mode before level_ is written. Loading from a bag does not pass through
        // here: the property table sets level_ directly.
        RequireRunTime();
        level_ = level;
        PropertyChanged("Level");
    }

    void Refresh() {
        Cls();
        DrawSurface& dc = OwnSurface();
        if (!UserMode()) {
            DrawRectangle(dc, 0, 0, ClientWidth(), ClientHeight(), 0xC0C0C0, true);
            Rect box{0, 0, ClientWidth(), ClientHeight()};
            // Lets the grey fill show behind the letters. The mode is set back to opaque
            // afterwards because later drawing uses the same surface.
            dc.SetBackgroundMode(BackgroundMode::Transparent);
            // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX prints an
            // ampersand in the caption as itself.
            dc.DrawText(caption_, box, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
            dc.SetBackgroundMode(BackgroundMode::Opaque);
            return;
        }
        // Leaves a margin of four pixels in the back colour. On a 120 by 60 client area the fill
        // runs from 4,4 to 116,56, so pixel 1,1 stays white and the centre takes the colour.
        DrawRectangle(dc, 4, 4, ClientWidth() - 4, ClientHeight() - 4, swatchColor_, true);
    }

    com::Event<int16_t&, bool&> BeforeClick;

protected:
    // Writes the fields directly instead of through the setters, so a new control reports no
    // changed properties.
    void InitProperties() override {
        caption_ = DisplayName();
        swatchColor_ = kDefaultColor;
        level_ = 0;
    }
    void ReadProperties(const PropertyBag& bag) override { Persisted().Read(*this, bag); }
    void WriteProperties(PropertyBag& bag) const override { Persisted().Write(*this, bag); }
    void AmbientChanged(std::string_view name) override {
        if (name == "Font") setFont(Ambient().Font);
    }
    void OnMouseDown(int16_t button, int16_t, float, float) override {
        // Handlers receive this flag by reference. It starts as false, so a click nobody vetoes
        // turns the swatch green; the field is set without a change notice or a redraw.
        bool cancel = false;
        BeforeClick.Raise(button, cancel);
        if (!cancel) swatchColor_ = 0x00FF00;
    }

private:
    static constexpr Color kDefaultColor = 0x0000FF;

    // Built on the first call and shared by all swatches, so the accessors take the control as an
    // argument. A value equal to its default is left out when writing. The caption's default is
    // the display name, which differs from control to control and is therefore computed by a
    // function rather than fixed.
    static const com::PropertyTable<Swatch>& Persisted() {
        static const auto table = com::PropertyTable<Swatch>()
                                      .KeyWithDefault<std::string>(
                                          "Caption", [](const Swatch& s) { return s.caption_; },
                                          [](Swatch& s, std::string v) { s.caption_ = std::move(v); },
                                          [](const Swatch& s) { return s.DisplayName(); })
                                      .Key(
                                          "SwatchColor", [](const Swatch& s) { return s.swatchColor_; },
                                          [](Swatch& s, Color v) { s.swatchColor_ = v; }, kDefaultColor)
                                      .Key(
                                          "Level", [](const Swatch& s) { return s.level_; },
                                          [](Swatch& s, int32_t v) { s.level_ = v; }, int32_t{0})
                                      .Key(
                                          "BackColor", [](const Swatch& s) { return s.BackColor(); },
                                          [](Swatch& s, Color v) { s.setBackColor(v); }, kWhite);
        return table;
    }

    std::string caption_;
    Color swatchColor_ = kDefaultColor;
    int32_t level_ = 0;
};

class SwatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        container_.Attach(swatch_);
        swatch_.resize(120, 60);
    }
    // The middle of the 120 by 60 size given in SetUp(); a test that resizes the control cannot
    // rely on it.
    QRgb Centre() { return swatch_.BackImage().pixel(60, 30); }

    QApplication& app_ = App();  // before any widget
    // The leading true means run time, so setLevel() works until a test switches user mode off.
    // "Swatch1" is the display name, which becomes the default caption and the source of the
    // invalid-value error.
    ControlContainer container_{AmbientProperties{true, "Swatch1", StdFont{}, kWhite, kBlack}};
    // Declared after the container and so destroyed before it.
    Swatch swatch_;
};

TEST_F(SwatchTest, PropertyBagRoundTripLeavesDefaultsOut) {
    swatch_.InitNew();
    PropertyBag untouched;
    swatch_.Save(untouched);
    EXPECT_TRUE(untouched.Empty());

    swatch_.setCaption("Diameter");
    swatch_.setLevel(3);
    PropertyBag bag;
    swatch_.Save(bag);
    // SwatchColor and BackColor still hold their defaults, so only the two edited properties are
    // kept.
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Caption", "Level"}));
    EXPECT_EQ(container_.ChangedProperties(), (std::vector<std::string>{"Caption", "Level"}));

    Swatch restored;
    container_.Attach(restored);
    restored.Load(bag);
    EXPECT_EQ(restored.Caption(), "Diameter");
    EXPECT_EQ(restored.Level(), 3);
    EXPECT_EQ(restored.SwatchColor(), 0x0000FF);
    // This local control ends with the test body while the container lives on, so it must be
    // detached here.
    container_.Detach(restored);
}

TEST_F(SwatchTest, DesignModeShowsTheCaptionAndRefusesRunTimeSettings) {
    container_.SetUserMode(false);
    swatch_.InitNew();
    EXPECT_EQ(swatch_.Caption(), "Swatch1");
    try {
        swatch_.setLevel(2);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 387);
        EXPECT_EQ(e.Source(), "JxCharts");
    }
    swatch_.Refresh();
    // Pixel 2,2 lies in the margin that the run-time drawing leaves free, so grey here proves that
    // the design-mode fill was used.
    EXPECT_EQ(swatch_.BackImage().pixel(2, 2), qRgb(0xC0, 0xC0, 0xC0));

    container_.SetUserMode(true);
    swatch_.setLevel(2);
    swatch_.Refresh();
    // Red sits in the lowest byte of a Color, so 0x0000FF reads back as qRgb(255, 0, 0).
    EXPECT_EQ(Centre(), qRgb(255, 0, 0));
    EXPECT_EQ(swatch_.BackImage().pixel(1, 1), qRgb(255, 255, 255));
    try {
        swatch_.setSwatchColor(-5);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 380);
        EXPECT_EQ(e.Source(), "Swatch1");
    }
}

TEST_F(SwatchTest, AmbientFontChangeIsFollowed) {
    StdFont font;
    font.Name = "Courier New";
    font.Size = 12;
    container_.SetFont(font);
    EXPECT_EQ(swatch_.Font(), font);
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels. The new font arrives through
    // AmbientChanged(), without a call to InitNew() or Refresh().
    EXPECT_EQ(swatch_.OwnSurface().State().font.Height, 16);
    EXPECT_EQ(swatch_.OwnFont().font.FaceName, "Courier New");
}

TEST_F(SwatchTest, MouseEventsCarryByReferenceArguments) {
    swatch_.InitNew();
    bool vetoNext = true;
    std::vector<int16_t> buttons;
    // Captures by reference, so changing vetoNext between two presses changes the answer without
    // connecting again.
    swatch_.BeforeClick.Connect([&](int16_t& button, bool& cancel) {
        buttons.push_back(button);
        cancel = vetoNext;
    });
    auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(30, 20), QPointF(30, 20), button, button,
                          Qt::NoModifier);
        // Delivers the event before returning, so the checks can follow at once.
        QApplication::sendEvent(&swatch_, &event);
    };
    press(Qt::LeftButton);
    EXPECT_EQ(swatch_.SwatchColor(), 0x0000FF);
    vetoNext = false;
    press(Qt::RightButton);
    EXPECT_EQ(swatch_.SwatchColor(), 0x00FF00);
    // The vetoed press is recorded too, because the host is asked before the control acts.
    EXPECT_EQ(buttons, (std::vector<int16_t>{1, 2}));
}

TEST_F(SwatchTest, BorderAndResizeKeepTheClientFrame) {
    swatch_.setBorderStyle(BorderFixedSingle);
    // The border takes two pixels on each side: 120 - 4 = 116 and 60 - 4 = 56. After the resize to
    // 200 by 100, the image and the scale must both follow to 196 by 96.
    EXPECT_EQ(swatch_.ClientWidth(), 116);
    EXPECT_EQ(swatch_.Scale().ScaleHeight(), 56);
    swatch_.resize(200, 100);
    EXPECT_EQ(swatch_.ClientWidth(), 196);
    EXPECT_EQ(swatch_.BackImage().size(), QSize(196, 96));
    EXPECT_EQ(swatch_.Scale().ScaleWidth(), 196);
}

// Before anything is drawn the surface is its back colour to the last pixel, the first one too:
// printing paints it where a child leaves a corner open.
TEST_F(SwatchTest, ANewSurfaceIsItsBackColourEverywhere) {
    // Widths run from 40 to 103 pixels, each on a fresh control, since a single image with unset
    // memory could show the right colour by chance.
    for (int n = 0; n < 64; ++n) {
        Swatch fresh;
        fresh.resize(40 + n, 20);
        const QImage image = fresh.BackImage();
        ASSERT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "control " << n;
        ASSERT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255)) << "control " << n;
    }
}

TEST_F(SwatchTest, ShownOnScreenWithAScreenshot) {
    swatch_.InitNew();
    // Must follow InitNew(), which would put the display name back.
    swatch_.setCaption("Swatch");
    swatch_.show();
    swatch_.Refresh();
    QApplication::processEvents();
    const QImage shot = swatch_.grab().toImage();
    EXPECT_EQ(shot.pixel(60, 30), qRgb(255, 0, 0));
    EXPECT_TRUE(shot.save(OutputPath("charts_widget.png")));
}

TEST(KeyCodes, SystemNumbers) {
    EXPECT_EQ(KeyCodeOf(Qt::Key_A), 65);
    EXPECT_EQ(KeyCodeOf(Qt::Key_7), 55);
    EXPECT_EQ(KeyCodeOf(Qt::Key_Left), 37);
    EXPECT_EQ(KeyCodeOf(Qt::Key_F2), 113);
    EXPECT_EQ(KeyCodeOf(Qt::Key_Return), 13);
    // A key without a number of its own gives 0.
    EXPECT_EQ(KeyCodeOf(Qt::Key_Launch0), 0);
    // The values are bit masks that add up: Shift 1 and Alt 4 make 5, and below, left 1 and middle
    // 4 make 5.
    EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ButtonOf(Qt::LeftButton | Qt::MiddleButton), 5);
}

TEST(PercentImage, FrameColourAndText) {
    // Text drawing needs the application object, and no fixture creates it here.
    App();
    const QImage picture = GetPercentPicture(60, 16, 100, kWhite, 12.345, 0x00FFFF);
    EXPECT_EQ(picture.size(), QSize(60, 16));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(59, 15), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(2, 2), qRgb(255, 255, 0));
    // Counts dark pixels inside the frame only. The yellow fill has a grey value of 215, well
    // above the limit of 100, so whatever is counted comes from the text.
    int dark = 0;
    for (int x = 10; x < 50; ++x)
        for (int y = 2; y < 14; ++y) dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 0) << "the text is drawn";
    EXPECT_TRUE(picture.save(OutputPath("charts_percent.png")));
}

}  // namespace
}  // namespace jxcharts::qt
