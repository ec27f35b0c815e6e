// The variable editor on a screen of 144 dpi: its frames and the formula builder, designed in twips,
// are laid out by that screen's dpi, as every other window is, not at a fixed 15 twips a pixel.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "controls/varinfo/tests/qt/VarInfoFixture.h"
#include "platform/qt/Units.h"

namespace varinfotest {
namespace {

struct ScreenAt144Dpi {
    ScreenAt144Dpi() { jxtesting::UseScreenDpi(144); }
};

class VarInfoAt144Dpi : public ScreenAt144Dpi, public VarInfoTest {};

TEST_F(VarInfoAt144Dpi, FramesAreLaidOutByTheScreensDpi) {
    ASSERT_EQ(jxqt::ScreenDpi(), 144.0);
    std::vector<jxaccess::FieldPtr> fields{MakeField("Diameter", "N"), MakeField("Width", "N")};
    GiveFields(fields, 1);
    Load(fields[0], kFullEditing);
    struct Case {
        const char* name;
        QSize pixels;  // the frame's design size in twips, at 10 twips a pixel
    };
    const Case cases[] = {
        {"fraName", {630, 54}}, {"fraLen", {130, 54}}, {"fraDec", {500, 54}}, {"fraLimits", {630, 309}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* frame = control->findChild<QWidget*>(c.name);
        ASSERT_NE(frame, nullptr);
        const jxvarinfo::qt::TwipsRect twips = control->FrameTwips(c.name);
        EXPECT_EQ(frame->size(), c.pixels);
        EXPECT_EQ(frame->geometry(), jxqt::TwipsRect(twips.left, twips.top, twips.width, twips.height, 144));
    }
}

TEST_F(VarInfoAt144Dpi, FormulaBuilderIsLaidOutByTheScreensDpi) {
    auto f = MakeField("Ratio", "C");
    f->setCalculation("v1+v2");
    std::vector<jxaccess::FieldPtr> fields{MakeField("Var1", "N"), MakeField("Var2", "N"), f};
    GiveFields(fields, 3);
    Load(f, kFullEditing);
    control->Form().cmdCalc->click();
    ASSERT_TRUE(control->BuilderOpen());
    // 50 twips in from the builder's corner: 5 pixels here, where a fixed 15 twips a pixel gave 3.
    EXPECT_EQ(control->Form().lstFunctions->pos(), QPoint(5, 5));
    const jxvarinfo::qt::TwipsRect builder = control->FrameTwips("fraCalcBuilder");
    EXPECT_EQ(control->Form().lstFunctions->width(), jxqt::TwipsToPixels(builder.width - 100, 144));
}

}  // namespace
}  // namespace varinfotest
