/*
 * Compares conversions between the program's values and Qt's with worked results: twips and
 * pixels, colour numbers, ANSI text and file filters, and then the message box answers of a
 * process with no display. Tests that touch a palette, a widget or the dialogs call App() first.
 * The dialog test ends by removing the hooks, which would otherwise outlive it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/qt/Colors.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"

namespace {

using qttest::App;

TEST(Units, TwipsAndPixelsAtCommonDpis) {
    struct Case {
        double twips;
        double dpi;
        int pixels;
    };
    // At 96 dpi a pixel is 15 twips, so 22.5 twips are 1.5 pixels and give 2, while 7.5 twips are
    // 0.5 and give 0: a tie goes to the even number.
    const Case cases[] = {{1440, 96, 96},   {15, 96, 1},   {4800, 96, 320},
                          {1440, 144, 144}, {22.5, 96, 2}, {7.5, 96, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(jxqt::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << "@" << c.dpi;
    EXPECT_DOUBLE_EQ(jxqt::PixelsToTwips(320, 96), 4800);
}

TEST(Units, WholeTwipsRoundHalfToEvenAndRectanglesConvertEachSide) {
    struct Case {
        int pixels;
        double dpi;
        int twips;
    };
    const Case cases[] = {{1, 96, 15},  {1, 144, 10}, {7, 144, 70}, {1, 100, 14},
                          {5, 100, 72}, {1, 192, 8},  {3, 192, 22}, {-2, 144, -20}};
    for (const Case& c : cases)
        EXPECT_EQ(jxqt::PixelsToWholeTwips(c.pixels, c.dpi), c.twips) << c.pixels << "@" << c.dpi;
    EXPECT_DOUBLE_EQ(jxqt::TwipsPerPixel(144), 10);
    // At 144 dpi a pixel is 10 twips: the width 1455 is 145.5 pixels and gives 146, the height 375
    // is 37.5 and gives 38.
    EXPECT_EQ(jxqt::TwipsRect(120, 240, 1455, 375, 144), QRect(12, 24, 146, 38));
    EXPECT_EQ(jxqt::TwipsRect(120, 240, 1455, 375, 96), QRect(8, 16, 97, 25));
    App();
    QWidget widget;
    jxqt::PlaceInTwips(widget, 150, 150, -300, 450);  // a negative size counts as none
    EXPECT_EQ(widget.geometry(), jxqt::TwipsRect(150, 150, 0, 450));
}

TEST(Colors, BgrValuesAndSystemColours) {
    App();
    EXPECT_EQ(jxqt::ToQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(jxqt::ToQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(jxqt::FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_TRUE(jxqt::IsSystemColor(jxqt::vbWindowBackground));
    EXPECT_EQ(jxqt::ToQColor(jxqt::vbWindowBackground), QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(jxqt::ToQColor(jxqt::vbButtonFace), QGuiApplication::palette().color(QPalette::Button));
}

TEST(Text, AnsiRoundTripThroughQString) {
    // The literal is split before the C because C is a hex digit and would be read as part of the
    // \xB0 escape.
    std::string ansi =
        "caf\xE9 \x80 \xB0"
        "C";
    QString shown = jxqt::FromAnsi(ansi);
    EXPECT_EQ(shown, QString::fromUtf8("caf\u00e9 \u20ac \u00b0C"));
    EXPECT_EQ(jxqt::ToAnsi(shown), ansi);
}

TEST(Filters, SystemFilterBecomesQtFilter) {
    EXPECT_EQ(jxqt::ToQtFilter("Templates (*.jxt)|*.jxt|All Files (*.*)|*.*"),
              "Templates (*.jxt);;All Files (*.*)");
    EXPECT_EQ(jxqt::ToQtFilter("Data|*.jxd;*.jxi"), "Data (*.jxd *.jxi)");
}

TEST(Dialogs, OffscreenProgramsKeepHeadlessAnswers) {
    App();
    // The answer below holds only without a display: installing the Qt dialogs then leaves the
    // headless answer, here No as the second, default button.
    ASSERT_FALSE(jxqt::HasDisplay());
    jxqt::InstallQtDialogs();
    ui::headless::Clear();
    ui::headless::SetQuiet(true);
    EXPECT_EQ(ui::MsgBox("Save?", ui::vbYesNo | ui::vbDefaultButton2), ui::vbNo);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_NO_THROW(ui::DoEvents());
    ui::RemoveHooks();
}

}  // namespace
