/*
 * Checks how the viewer's options pass between the registry and the viewer state: which defaults
 * apply, which texts are accepted and in what form values are written back. Most tests put raw
 * text below the product's key, call a reader and compare the result, which covers input the
 * program's own save functions would not produce. Others save first and then look at the stored
 * text or read it back. The viewer state is shared between tests, so the fixture resets it before
 * and after each one.
 */
#include "viewer/shell/Options.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "repository/JxRepository.h"
#include "repository/basRegistry.h"
#include "testing/TempFolder.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/basRegistry.h"

namespace viewer {
namespace {

// Width and height of the screen that the expected placements are worked out from.
const ScreenTwips kScreen{28800, 16200};

std::string Key(const std::string& below) {
    return std::string(jxrep::ProductKey) + below;
}
// Values go in as text, booleans and numbers too, so each reader has to convert them itself.
void Store(const std::string& below, const std::string& name, const std::string& text) {
    registry::CreateKey(Key(below)).SetString(name, text);
}

struct Placement {
    int32_t left, top, width, height, state;
    bool operator==(const Placement&) const = default;
};
Placement ReadPlacement() {
    Placement p{};
    ReadWindowPlacement(kScreen, p.left, p.top, p.width, p.height, p.state);
    return p;
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetViewerState(); }
    void TearDown() override { ResetViewerState(); }
    jxtest::TempFolder temp;
};

TEST_F(OptionsTest, FirstStartWithAnEmptyStore) {
    jxcharts::StdFont general, update;
    // Sizes that are no default, so the 11.25 seen afterwards must come from the reader and not
    // from what the caller passed in.
    general.Size = update.Size = 1;
    ReadFontOption("Font", general);
    ReadFontOption("Font2", update);
    for (const jxcharts::StdFont& f : {general, update}) {
        EXPECT_EQ(f.Name, "Arial");
        EXPECT_EQ(f.Size, 11.25);
        EXPECT_TRUE(f.Bold);
        EXPECT_FALSE(f.Italic);
    }
    ReadDisplayOptions(TheViewerState());
    ReadRefreshRate(TheViewerState());
    EXPECT_EQ(TheViewerState().prioritizeDisplay, 0);
    EXPECT_EQ(TheViewerState().summaryDisplay, 0);
    EXPECT_EQ(TheViewerState().refreshRate, 0);
    EXPECT_TRUE(ReadClassicColor());
    // The default window takes two thirds of the screen and is centred: 28800 gives 19200 with
    // (28800 - 19200) / 2 = 4800 at the left, 16200 gives 10800 with 2700 at the top.
    EXPECT_EQ(ReadPlacement(), (Placement{4800, 2700, 19200, 10800, 0}));
    EXPECT_FALSE(ReadDebugFlag("JX50"));
    EXPECT_EQ(ReadDateFormat(), "");
    EXPECT_EQ(ReadTimeFormat(), "");
}

TEST_F(OptionsTest, StoredValuesAndTheirRules) {
    // Storing this value also creates the Options key. With the key there but no RefreshRate in it
    // the rate is 10, whereas without the key it is 0.
    Store("\\Options", "ClassicColor", "False");
    ReadRefreshRate(TheViewerState());
    EXPECT_EQ(TheViewerState().refreshRate, 10);
    EXPECT_FALSE(ReadClassicColor());
    Store("\\Options", "RefreshRate", "300");
    ReadRefreshRate(TheViewerState());
    EXPECT_EQ(TheViewerState().refreshRate, 300);
    // Text that is no boolean gives the default, true, and not the False stored before.
    Store("\\Options", "ClassicColor", "maybe");
    EXPECT_TRUE(ReadClassicColor());

    // 5 is outside the accepted values and gives 0; it does not stop the summary value from being
    // read.
    Store("\\Options\\Prioritize", "Display", "5");
    Store("\\Options\\Summary", "Display", "1");
    ReadDisplayOptions(TheViewerState());
    EXPECT_EQ(TheViewerState().prioritizeDisplay, 0);
    EXPECT_EQ(TheViewerState().summaryDisplay, 1);

    // The longest format accepted has 259 characters. One more and the reader returns an empty
    // text instead of a shortened one.
    Store("\\Options", "DateFormat", std::string(260, 'Y'));
    EXPECT_EQ(ReadDateFormat(), "");
    Store("\\Options", "DateFormat", std::string(259, 'Y'));
    EXPECT_EQ(ReadDateFormat(), std::string(259, 'Y'));
}

TEST_F(OptionsTest, WithoutAPrioritizeKeyTheSummaryValueIsNotRead) {
    TheViewerState().prioritizeDisplay = 1;
    TheViewerState().summaryDisplay = 1;
    // This 0 would show in the state if it were read. The reader gives up at the missing
    // Prioritize key, so both settings keep their 1.
    Store("\\Options\\Summary", "Display", "0");
    ReadDisplayOptions(TheViewerState());
    EXPECT_EQ(TheViewerState().prioritizeDisplay, 1);
    EXPECT_EQ(TheViewerState().summaryDisplay, 1);
}

TEST_F(OptionsTest, FontValuesStopAtTheFirstMissingOrUnreadable) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> values;
        jxcharts::StdFont expected;
    };
    // Values are read in the order name, size, bold, italic. An unreadable one ends the reading:
    // with "yes" for bold, the italic "True" is never reached and bold keeps its default. A size
    // of 0 is different: it is passed over and bold is still read. "8.5pt" gives its leading
    // number, and "-1" counts as true.
    const Case cases[] = {
        {"OnlyName", {{"Name", "Courier"}}, {"Courier", 11.25, true, false}},
        {"BoldNotABoolean",
         {{"Name", "Courier"}, {"Size", "9"}, {"Bold", "yes"}, {"Italic", "True"}},
         {"Courier", 9, true, false}},
        {"BoldZero",
         {{"Name", "Courier"}, {"Size", "9"}, {"Bold", "0"}, {"Italic", "-1"}},
         {"Courier", 9, false, true}},
        {"SizeOfNothingKeepsTheDefault",
         {{"Name", "Courier"}, {"Size", "0"}, {"Bold", "False"}},
         {"Courier", 11.25, false, false}},
        {"SizeWithTextAfterIt", {{"Name", "Courier"}, {"Size", "8.5pt"}}, {"Courier", 8.5, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the values of the case before, which would otherwise fill in for those this case
        // leaves out.
        registry::DeleteKey(Key("\\Options\\Font"));
        for (const auto& [name, text] : c.values) Store("\\Options\\Font", name, text);
        jxcharts::StdFont font;
        ReadFontOption("Font", font);
        EXPECT_EQ(font.Name, c.expected.Name);
        EXPECT_EQ(font.Size, c.expected.Size);
        EXPECT_EQ(font.Bold, c.expected.Bold);
        EXPECT_EQ(font.Italic, c.expected.Italic);
    }
}

TEST_F(OptionsTest, FontRoundTripKeepsFourDecimals) {
    jxcharts::StdFont font{"Times New Roman", 8.25, false, true};
    SaveFontOption("Font2", font);
    EXPECT_EQ(registry::OpenKey(Key("\\Options\\Font2"))->QueryString("Size"), "8.25");
    EXPECT_EQ(registry::OpenKey(Key("\\Options\\Font2"))->QueryString("Bold"), "False");
    jxcharts::StdFont back;
    ReadFontOption("Font2", back);
    EXPECT_EQ(back.Name, "Times New Roman");
    EXPECT_EQ(back.Size, 8.25);
    EXPECT_FALSE(back.Bold);
    EXPECT_TRUE(back.Italic);
    // Sizes are rounded to four decimals when written, so 9.123456 becomes 9.1235, while 8.25 gets
    // no trailing zeros.
    font.Size = 9.123456;
    SaveFontOption("Font2", font);
    EXPECT_EQ(registry::OpenKey(Key("\\Options\\Font2"))->QueryString("Size"), "9.1235");
}

TEST_F(OptionsTest, WindowPlacementIsFittedToTheScreen) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> values;
        Placement expected;
    };
    // A left edge off the screen is centred for the stored width: (28800 - 9000) / 2 = 9900. A
    // width of 40000 falls back to 19200 and the window is centred again, so the stored left of
    // 100 gives way to 4800. If one of the four measures is missing, all take their defaults; a
    // missing state, or one above 2, gives 0.
    const Case cases[] = {
        {"AsStored",
         {{"Left", "100"}, {"Top", "200"}, {"Width", "9000"}, {"Height", "6000"}, {"State", "2"}},
         {100, 200, 9000, 6000, 2}},
        {"LeftOffTheScreen",
         {{"Left", "-100"}, {"Top", "200"}, {"Width", "9000"}, {"Height", "6000"}},
         {9900, 200, 9000, 6000, 0}},
        {"WiderThanTheScreen",
         {{"Left", "100"}, {"Top", "200"}, {"Width", "40000"}, {"Height", "6000"}},
         {4800, 200, 19200, 6000, 0}},
        {"MissingValueStops", {{"Left", "100"}, {"Width", "9000"}}, {4800, 2700, 19200, 10800, 0}},
        {"StateAboveTwo",
         {{"Left", "1"}, {"Top", "1"}, {"Width", "900"}, {"Height", "900"}, {"State", "3"}},
         {1, 1, 900, 900, 0}},
        {"MinimisedKept",
         {{"Left", "1"}, {"Top", "1"}, {"Width", "900"}, {"Height", "900"}, {"State", "1"}},
         {1, 1, 900, 900, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registry::DeleteKey(Key("\\Window"));
        for (const auto& [name, text] : c.values) Store("\\Window", name, text);
        EXPECT_EQ(ReadPlacement(), c.expected);
    }
    SaveWindowPlacement(10, 20, 3000, 4000, 2);
    EXPECT_EQ(ReadPlacement(), (Placement{10, 20, 3000, 4000, 2}));
    EXPECT_EQ(registry::OpenKey(Key("\\Window"))->QueryString("Width"), "3000");
}

TEST_F(OptionsTest, DebugPresentWithAnyText) {
    registry::CreateKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JX50").SetString("Debug", "");
    EXPECT_TRUE(ReadDebugFlag("JX50"));
    // The flag is looked up per product name, so setting it for one leaves the other off.
    EXPECT_FALSE(ReadDebugFlag("JXSetup"));
}

TEST_F(OptionsTest, SavedDateFormatIsWhatANewRepositoryReads) {
    EXPECT_TRUE(SaveDateFormat("DD-MM-YYYY"));
    EXPECT_TRUE(SaveTimeFormat("HH:MM:SSa/p"));
    EXPECT_EQ(ReadDateFormat(), "DD-MM-YYYY");
    // Created after the saving, because a repository takes its formats from the store when it is
    // constructed.
    jxrep::JxRepository repository;
    EXPECT_EQ(repository.DateFormat(), "DD-MM-YYYY");
    EXPECT_EQ(repository.TimeFormat(), "HH:MM:SSa/p");
}

TEST_F(OptionsTest, DisplayAndRatesAreWrittenAsText) {
    TheViewerState().prioritizeDisplay = 1;
    TheViewerState().refreshRate = 1800;
    TheViewerState().classicColor = false;
    SaveDisplayOptions(TheViewerState());
    SaveRefreshRate(TheViewerState());
    EXPECT_TRUE(SaveClassicColor(TheViewerState()));
    EXPECT_EQ(registry::OpenKey(Key("\\Options\\Prioritize"))->QueryString("Display"), "1");
    EXPECT_EQ(registry::OpenKey(Key("\\Options\\Summary"))->QueryString("Display"), "0");
    EXPECT_EQ(registry::OpenKey(Key("\\Options"))->QueryString("RefreshRate"), "1800");
    EXPECT_EQ(registry::OpenKey(Key("\\Options"))->QueryString("ClassicColor"), "False");
}

TEST_F(OptionsTest, ValueReaderRefusesMissingAndOverlongTexts) {
    // Opening a key that does not exist still gives a handle that can be passed on: reading
    // through it fails and empties the text, and closing it returns false.
    KeyHandle none = OpenKeyForRead(Key("\\Nothing"));
    std::string text = "x";
    EXPECT_FALSE(ReadStringValue(none, "A", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(CloseKey(none));
    KeyHandle key = OpenKeyForWrite(Key("\\Options"));
    // The length of 5 is needed to get the zero character into the string. Reading stops at that
    // character, so cd does not come back.
    EXPECT_TRUE(WriteStringValue(key, "A", std::string("ab\0cd", 5)));
    EXPECT_TRUE(ReadStringValue(key, "A", text));
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(CloseKey(key));
}

}  // namespace
}  // namespace viewer
