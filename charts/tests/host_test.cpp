/*
 * Exercises the hosting layer beneath the charts: the property bag, the table that saves an object
 * into it, the drawing scale, the container and host pair, and the timer. Sample's table leaves
 * out values equal to their defaults on writing and supplies the defaults for missing keys on
 * reading, so the tests compare the bag's names with the object's fields. Recorder lets a test
 * report changes up through an attached control and see ambient changes come down from its
 * container. The timer test moves a manual clock and then runs the event loop before it counts
 * ticks, because advancing the clock alone is not what it relies on.
 */
#include <gtest/gtest.h>

#include "charts/host/ControlHost.h"
#include "charts/host/ControlTimer.h"
#include "platform/com/Properties.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"

namespace jxcharts {
namespace {

TEST(PropertyBag, NamesIgnoreCaseAndKeepTheirFirstPlace) {
    PropertyBag bag;
    bag.WriteProperty("LineWidth", vb::Variant(int16_t{2}));
    bag.WriteProperty("Caption", vb::Variant("Chart"));
    // The differing case finds the existing entry: the value becomes 3, while the name keeps its
    // first spelling and its place ahead of Caption.
    bag.WriteProperty("linewidth", vb::Variant(int16_t{3}));
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"LineWidth", "Caption"}));
    EXPECT_EQ(vb::CLng(bag.ReadProperty("LINEWIDTH")), 3);
    // PointWidth was never written, so the caller's own default of 7 comes back.
    EXPECT_EQ(vb::CLng(bag.ReadProperty("PointWidth", vb::Variant(int16_t{7}))), 7);
    bag.Remove("caption");
    EXPECT_FALSE(bag.Contains("Caption"));
}

// A control with one property of each kind the charts save.
struct Sample {
    bool visible = true;
    int16_t width = 1;
    int32_t colour = 0xC00000;
    float margin = 0;
    std::string caption;
    StdFont font;
    std::string displayName = "Chart1";
    std::vector<std::string> stored;

    // Built on the first call and shared by all samples. The order of the keys is the order in
    // which Write stores the names. Caption has no constant default: it is asked of the object, so
    // two samples with different display names have different defaults.
    static const com::PropertyTable<Sample>& Properties() {
        static const auto table = com::PropertyTable<Sample>()
                                      .Key(
                                          "Visible", [](const Sample& s) { return s.visible; },
                                          [](Sample& s, bool v) { s.visible = v; }, true)
                                      .Key(
                                          "Width", [](const Sample& s) { return s.width; },
                                          [](Sample& s, int16_t v) { s.width = v; }, int16_t{1})
                                      .Key(
                                          "Colour", [](const Sample& s) { return s.colour; },
                                          [](Sample& s, int32_t v) { s.colour = v; }, int32_t{0xC00000})
                                      .Key(
                                          "Margin", [](const Sample& s) { return s.margin; },
                                          [](Sample& s, float v) { s.margin = v; }, 0.0f)
                                      .KeyWithDefault<std::string>(
                                          "Caption", [](const Sample& s) { return s.caption; },
                                          [](Sample& s, std::string v) { s.caption = std::move(v); },
                                          [](const Sample& s) { return s.displayName; })
                                      .Key(
                                          "Font", [](const Sample& s) { return s.font; },
                                          [](Sample& s, StdFont v) { s.font = v; }, StdFont{});
        return table;
    }
};

TEST(PersistedProperties, DefaultsAreNotWrittenAndMissingKeysReadAsDefaults) {
    Sample sample;
    // Equal to displayName, which is Caption's default for this object, so even a caption that was
    // set explicitly leaves the bag empty.
    sample.caption = "Chart1";
    PropertyBag bag;
    Sample::Properties().Write(sample, bag);
    EXPECT_TRUE(bag.Empty());

    sample.width = 3;
    sample.margin = 40;
    sample.caption = "Diameter";
    sample.font.Bold = true;
    Sample::Properties().Write(sample, bag);
    EXPECT_EQ(bag.Names(), (std::vector<std::string>{"Width", "Margin", "Caption", "Font"}));

    Sample restored;
    // Set away from its default first: the bag has no Visible key, and the read must put true back
    // rather than leave the field alone. The new displayName likewise shows that a stored caption
    // wins over the computed default.
    restored.visible = false;
    restored.displayName = "Chart7";
    EXPECT_TRUE(Sample::Properties().Read(restored, bag));
    EXPECT_TRUE(restored.visible);
    EXPECT_EQ(restored.width, 3);
    EXPECT_EQ(restored.colour, 0xC00000);
    EXPECT_EQ(restored.margin, 40);
    EXPECT_EQ(restored.caption, "Diameter");
    EXPECT_TRUE(restored.font.Bold);

    Sample fresh;
    fresh.displayName = "Chart9";
    EXPECT_TRUE(Sample::Properties().Read(fresh, PropertyBag{}));
    EXPECT_EQ(fresh.caption, "Chart9");
}

TEST(PersistedProperties, ReadingStopsSilentlyAtTheFirstBadValue) {
    PropertyBag bag;
    bag.WriteProperty("Width", vb::Variant(int16_t{5}));
    // This text cannot become an int32_t. Width, read before it, stays applied at 5, so a failed
    // read leaves the object partly changed.
    bag.WriteProperty("Colour", vb::Variant("not a number"));
    bag.WriteProperty("Margin", vb::Variant(12.5f));
    Sample sample;
    sample.margin = 3;
    EXPECT_FALSE(Sample::Properties().Read(sample, bag, {"Width", "Colour", "Margin"}));
    EXPECT_EQ(sample.width, 5);
    EXPECT_EQ(sample.margin, 3);  // not reached
    // The list chooses the keys to read. Without Colour the bad value is never met, and Margin
    // becomes 12.5.
    EXPECT_TRUE(Sample::Properties().Read(sample, bag, {"Margin", "Width"}));
    EXPECT_EQ(sample.margin, 12.5f);
}

TEST(DrawingScale, PixelsFollowTheClientAndUserValuesStay) {
    DrawingScale scale;
    scale.SetClientSize(400, 300);
    EXPECT_EQ(scale.ScaleWidth(), 400);
    scale.setScaleLeft(10);
    // Writing a width switches the mode to vbUser, which is why 2500 and the left of 10 survive
    // the resize below.
    scale.setScaleWidth(2500);
    EXPECT_EQ(scale.ScaleMode(), vbUser);
    scale.SetClientSize(500, 300);
    EXPECT_EQ(scale.ScaleWidth(), 2500);
    EXPECT_EQ(scale.ScaleLeft(), 10);
    // Back in pixels the user origin is dropped and the size comes from the latest client area,
    // 500 by 300, not from the 400 the scale started with.
    scale.setScaleMode(vbPixels);
    EXPECT_EQ(scale.ScaleLeft(), 0);
    EXPECT_EQ(scale.ScaleWidth(), 500);
    EXPECT_EQ(scale.ScaleHeight(), 300);
    EXPECT_THROW(scale.setScaleMode(1), vb::Error);
}

// Gives tests public ways into ControlHost's change report and its two error paths. The override
// copies each name into a string, so the record does not depend on the caller's text staying
// alive.
class Recorder : public ControlHost {
public:
    std::vector<std::string> ambientChanges;
    void Change(const std::string& name) { PropertyChanged(name); }
    void CheckRunTime() const { RequireRunTime(); }
    void Refuse() const { RaiseInvalidPropertyValue(); }

protected:
    void AmbientChanged(std::string_view name) override { ambientChanges.emplace_back(name); }
};

TEST(ControlContainer, AmbientChangesReachTheControlAndChangesReachTheContainer) {
    ControlContainer container(AmbientProperties{false, "ControlChart1", StdFont{}, kWhite, kBlack});
    Recorder control;
    container.Attach(control);
    EXPECT_FALSE(control.UserMode());
    EXPECT_EQ(control.DisplayName(), "ControlChart1");
    StdFont font;
    font.Name = "Courier New";
    // Each setter tells the attached control the name of what changed, so the names arrive in the
    // order of the calls.
    container.SetFont(font);
    container.SetUserMode(true);
    EXPECT_EQ(control.ambientChanges, (std::vector<std::string>{"Font", "UserMode"}));
    EXPECT_EQ(control.Ambient().Font.Name, "Courier New");
    control.Change("LineWidth");
    EXPECT_EQ(container.ChangedProperties(), (std::vector<std::string>{"LineWidth"}));
    container.Detach(control);
    EXPECT_EQ(control.Site(), nullptr);
    // Without a site the control counts as being at run time, although its container had started
    // at design time.
    EXPECT_TRUE(control.UserMode());
}

// A host that sets its controls' properties at every refresh, all day: the container keeps which
// properties changed, not each change.
TEST(ControlContainer, KeepsEachChangedPropertyOnceWithTheLastReportedLast) {
    ControlContainer container;
    Recorder control;
    container.Attach(control);
    // A thousand reports of two names leave two entries.
    for (int refresh = 0; refresh < 500; ++refresh) {
        control.Change("DataFieldIndex");
        control.Change("CurrentRecord");
    }
    EXPECT_EQ(container.ChangedProperties(), (std::vector<std::string>{"DataFieldIndex", "CurrentRecord"}));
    // Reporting a known name again moves it to the end instead of adding it.
    control.Change("DataFieldIndex");
    EXPECT_EQ(container.ChangedProperties(), (std::vector<std::string>{"CurrentRecord", "DataFieldIndex"}));
    container.Detach(control);
}

TEST(ControlHost, AssignmentErrors) {
    ControlContainer container(AmbientProperties{false, "ControlChart1", StdFont{}, kWhite, kBlack});
    Recorder control;
    container.Attach(control);
    // The two errors differ in their source: the run-time check names the library, the refused
    // value names the control by its display name. FAIL() leaves the test, so a call that does not
    // throw cannot pass.
    try {
        control.CheckRunTime();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 387);
        EXPECT_EQ(e.Source(), "JxCharts");
    }
    try {
        control.Refuse();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 380);
        EXPECT_EQ(e.Source(), "ControlChart1");
        EXPECT_EQ(e.Description(), vb::StandardDescription(380));
    }
    container.SetUserMode(true);
    EXPECT_NO_THROW(control.CheckRunTime());
}

TEST(ControlTimer, TicksOnTheEventLoopWhileEnabled) {
    // The clock setting belongs to no object, so the last line has to switch it back for whatever
    // runs next.
    ui::headless::UseManualClock(true);
    int ticks = 0;
    {
        ControlTimer timer;
        timer.Timer.Connect([&] { ++ticks; });
        timer.setInterval(5);
        ui::headless::AdvanceClock(10);
        ui::DoEvents();
        EXPECT_EQ(ticks, 0);  // not enabled yet
        timer.setEnabled(true);
        // Six passes the interval of 5 once, hence a single tick.
        ui::headless::AdvanceClock(6);
        ui::DoEvents();
        EXPECT_EQ(ticks, 1);
        timer.setEnabled(false);
        ui::headless::AdvanceClock(6);
        ui::DoEvents();
        EXPECT_EQ(ticks, 1);
        // Left enabled on purpose: the scope destroys a running timer, and the later advance of 20
        // would otherwise cover several intervals.
        timer.setEnabled(true);
        EXPECT_THROW(timer.setInterval(-1), vb::Error);
    }
    ui::headless::AdvanceClock(20);
    ui::DoEvents();  // a timer that is gone never ticks
    EXPECT_EQ(ticks, 1);
    ui::headless::UseManualClock(false);
}

}  // namespace
}  // namespace jxcharts
