/*
 * Feeds short texts to the record and definition parsers and checks what they leave in the object
 * tree held by SyncState. The parse calls take text alone, so the template or record they fill has
 * to be added just before them: template first, then record, then text. SyncState is one shared
 * instance that outlives each test, so the fixture gives it a fresh device tree, and many checks
 * fetch the record back through that tree.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "sync/DeviceFileInfo.h"
#include "sync/DeviceText.h"
#include "sync/LineParser.h"
#include "sync/SyncState.h"

namespace jxsync {
namespace {

using ValueList = std::vector<std::pair<int, std::string>>;

constexpr const char* kDefinitionPath = "\\Program Files\\PocketJX\\Templates\\Line1[Main]\\Line1[Main].JXT";
// The file name is a stamp from year down to second: 20050708163008 is expected back as 2005-07-08
// 16:30:08.
constexpr const char* kRecordPath = "\\Program Files\\PocketJX\\Templates\\Line1[Main]\\20050708163008.OUT";

class RecordParser : public ::testing::Test {
protected:
    // Replaces the device tree but does not touch the parser's own position, such as
    // CurrentSection; that is why most texts here open with their own headers.
    void SetUp() override {
        SyncState& state = SyncState::Instance();
        state.DeviceInfo = std::make_shared<PPCINFO>();
        PPCTemplates& t = AddDeviceTemplate(kDefinitionPath);
        // Differs from the definition path, so a test can tell that a record took its start value
        // from this field.
        t.Path = "C:\\JX\\LINE1.JXT";
        t.Viewname = "MAIN";
    }

    // The values of a record file, and whether reading it raised.
    std::pair<ValueList, bool> Parse(const std::string& text, const char* path = kRecordPath) {
        // The record stays in the tree when parsing raises, so the values read before the error
        // can still be collected below.
        PPCRecords& record = AddDeviceRecord(path);
        bool raised = false;
        try {
            ParseRecordText(text);
        } catch (const vb::Error&) {
            raised = true;
        }
        ValueList values;
        // Values are compared as text, so a case says nothing about the type they are stored in.
        for (const auto& v : record.Values()) values.emplace_back(v->VarNO, vb::CStr(v->Value));
        return {values, raised};
    }
};

// Letter case, leading zeros and blanks or tabs around key and value make no difference. The first
// equals sign splits the line, so "V4 = a=b" gives "a=b", and a tab inside a value becomes a
// space. DATE and an empty key give neither a value nor an error.
TEST_F(RecordParser, ValueLinesInTheirVariations) {
    struct Case {
        const char* line;
        ValueList expected;
    };
    const Case cases[] = {
        {"V3=12.5", {{3, "12.5"}}},   {"V3 = 12.5", {{3, "12.5"}}},
        {"v3 = 12.5", {{3, "12.5"}}}, {"  V3 \t=\t 12.5 ", {{3, "12.5"}}},
        {"V03 = 7", {{3, "7"}}},      {"V4 = a=b", {{4, "a=b"}}},
        {"V5 =", {{5, ""}}},          {"V6 = two\twords", {{6, "two words"}}},
        {"DATE = 2005-07-08", {}},    {"= 4", {}},
    };
    for (const Case& c : cases) {
        // The framework calls this once per test; calling it again for each case makes Item(1)
        // below that case's own record.
        SetUp();
        const auto [values, raised] = Parse(std::string("[GENERAL]\r\n[VALUES]\r\n") + c.line + "\r\n");
        EXPECT_FALSE(raised) << c.line;
        EXPECT_EQ(values, c.expected) << c.line;
        // Holds for the cases without values too: an empty list alone does not mark a record as
        // unfinished.
        EXPECT_TRUE(SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Item(1)->Complete)
            << c.line;
    }
}

// Each key starts with V but has no usable number after it, V40000 included. VIEW is among them
// because it is a key of [GENERAL] and counts as a bad value key under [VALUES].
TEST_F(RecordParser, ABadValueKeyStopsReadingAndKeepsTheEarlierValues) {
    for (const char* bad : {"VX = 1", "V = 1", "V40000 = 1", "VIEW = Main"}) {
        SetUp();
        // The bad line stands between two good ones: V1 shows that earlier values are kept, and
        // the absence of V2 shows that reading stopped instead of skipping one line.
        const auto [values, raised] =
            Parse(std::string("[GENERAL]\r\n[VALUES]\r\nV1 = 5\r\n") + bad + "\r\nV2 = 6\r\n");
        EXPECT_TRUE(raised) << bad;
        EXPECT_EQ(values, (ValueList{{1, "5"}})) << bad;
        const PPCRecords& record = *SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Item(1);
        EXPECT_FALSE(record.Complete) << bad << ": a record read in part must not be committed";
    }
}

// The record keeps the letter case of these values, unlike a definition, whose values are
// upper-cased. DateTime has no key in this text; it matches the stamp in the file name.
TEST_F(RecordParser, GeneralKeysReplaceTheTemplatesPathAndView) {
    Parse("[GENERAL]\r\nPATH = C:\\Other\\Line2.jxt\r\nVIEW = Shift B\r\n[VALUES]\r\nV1 = 5\r\n");
    const PPCRecords& record = *SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Item(1);
    EXPECT_EQ(record.TemplatePath, "C:\\Other\\Line2.jxt");
    EXPECT_EQ(record.Viewname, "Shift B");
    EXPECT_EQ(record.DateTime, "2005-07-08 16:30:08");
    EXPECT_TRUE(record.Download);
}

TEST_F(RecordParser, RecordsStartWithTheirTemplatesPathAndView) {
    Parse("[GENERAL]\r\n[VALUES]\r\nV1 = 5\r\n");
    const PPCRecords& record = *SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Item(1);
    EXPECT_EQ(record.TemplatePath, "C:\\JX\\LINE1.JXT");
    EXPECT_EQ(record.Viewname, "MAIN");
}

// Case and trailing blanks in a header are ignored, but further text after the bracket stops it
// from opening the values section. The V1 line is then passed over without an error.
TEST_F(RecordParser, SectionHeaders) {
    struct Case {
        const char* header;
        ValueList expected;
    };
    const Case cases[] = {
        {"[values]", {{1, "5"}}},
        {"[Values]   ", {{1, "5"}}},
        {"[VALUES] more", {}},
        {"[OTHER]", {}},
    };
    for (const Case& c : cases) {
        SetUp();
        const auto [values, raised] = Parse(std::string("[GENERAL]\r\n") + c.header + "\r\nV1 = 5\r\n");
        EXPECT_FALSE(raised) << c.header;
        EXPECT_EQ(values, c.expected) << c.header;
    }
}

// Lines must end in CR LF. With LF alone nothing is raised, so the unset Complete flag is what
// tells this text from a record that was read to its end.
TEST_F(RecordParser, LineFeedsAloneGiveNoValuesAndNoCompleteRecord) {
    const auto [values, raised] = Parse("[GENERAL]\n[VALUES]\nV1 = 5\n");
    EXPECT_FALSE(raised);
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Item(1)->Complete);
}

// The extension decides Download, in lower case as well; the key is formed from the stamp just as
// for an OUT file.
TEST_F(RecordParser, RecFileIsListedForDisplayOnly) {
    Parse("[GENERAL]\r\n[VALUES]\r\nV1 = 5\r\n", "\\T\\Line1[Main]\\20050708163008.rec");
    const PPCRecords& record = *SyncState::Instance().DeviceInfo->Templates().Item(1)->Records().Item(1);
    EXPECT_FALSE(record.Download);
    EXPECT_EQ(record.Key, "R - 20050708163008");
}

// Both files would get the same key from their stamp, so the later one has its extension added.
// The value 6 shows that the second text went into the second record.
TEST_F(RecordParser, OutAndRecOfOneStampAreBothListed) {
    Parse("[GENERAL]\r\n[VALUES]\r\nV1 = 5\r\n", "\\T\\Line1[Main]\\20050708163008.OUT");
    Parse("[GENERAL]\r\n[VALUES]\r\nV1 = 6\r\n", "\\T\\Line1[Main]\\20050708163008.REC");
    const Records& records = SyncState::Instance().DeviceInfo->Templates().Item(1)->Records();
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records.Item(1)->Key, "R - 20050708163008");
    EXPECT_EQ(records.Item(2)->Key, "R - 20050708163008.REC");
    EXPECT_EQ(vb::CStr(records.Item(2)->Values().Item(1)->Value), "6");
}

TEST_F(RecordParser, ParserStateCarriesOverBetweenFiles) {
    Parse("[GENERAL]\r\n[VALUES]\r\nV1 = 5\r\n");
    // A file with no header of its own is read under the last file's section.
    const auto [values, raised] = Parse("V2 = 6\r\n", "\\T\\Line1[Main]\\20050708163009.OUT");
    EXPECT_EQ(values, (ValueList{{2, "6"}}));
    EXPECT_EQ(SyncState::Instance().CurrentSection, "[VALUES]");
    EXPECT_EQ(SyncState::Instance().CurrentKey, "V2");
    EXPECT_EQ(SyncState::Instance().CurrentValue, "6");
}

// Uses no fixture, so it builds its own device tree. The last line has no CR LF and counts as cut
// off: Viewname stays empty instead of becoming "MA".
TEST(TemplateHead, DefinitionValuesAreUpperCasedAndACutLineIsSkipped) {
    SyncState& state = SyncState::Instance();
    state.DeviceInfo = std::make_shared<PPCINFO>();
    PPCTemplates& t = AddDeviceTemplate(kDefinitionPath);
    EXPECT_EQ(t.Key, "T - Line1[Main]");
    EXPECT_EQ(t.PPCName, "Line1[Main]");
    ParseTemplateHead(
        "[GENERAL]\r\n  TITLE        = Line 4\r\n  DATETIME     = 2005-07-08 16:30:08\r\n"
        "  PATH         = c:\\jx\\line1.jxt\r\n  FIELDS       = 5\r\n  VIEW         = Ma");
    EXPECT_EQ(t.Title, "LINE 4");
    EXPECT_EQ(t.DateTime, "2005-07-08 16:30:08");
    EXPECT_EQ(t.Path, "C:\\JX\\LINE1.JXT");
    EXPECT_EQ(t.Viewname, "");
}

}  // namespace
}  // namespace jxsync
