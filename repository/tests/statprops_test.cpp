/*
 * Tests the list of statistic definitions and the text file that can override it. Each repository
 * starts from the built-in definitions, applies the stats file if there is one, and hands out the
 * result through StatProps, where entries are found by code and ordered by position. WriteSysFile
 * turns the current list back into the file, so order and settings survive into the next
 * repository. A test that needs a prepared file must therefore put it in place before it creates
 * the repository.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/File.h"
#include "repository/StatsFile.h"
#include "repository/tests/RepositoryTestSupport.h"

namespace jxrep::testing {
namespace {

class StatPropsTest : public RepositoryTest {
protected:
    // Copies a prepared file over the one that repositories read, replacing what is there. Call it
    // before constructing the repository under test.
    void UseFixture(const char* name) {
        std::filesystem::copy_file(std::filesystem::path(JX_TEST_DATA) / name, StatsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Lists the codes in enumeration order, which is the display order that MoveItem changes.
    static std::vector<int32_t> Order(const jxStatProps& props) {
        std::vector<int32_t> codes;
        for (const auto& prop : props) codes.push_back(prop->StatType());
        return codes;
    }
    static std::vector<int32_t> BuiltInOrder() {
        std::vector<int32_t> codes;
        for (const auto& d : BuiltInStatDefinitions()) codes.push_back(d.code);
        return codes;
    }
    // Index is one-based and has to match the place in the enumeration, so the counter is raised
    // before each comparison and the first entry is expected at 1.
    static void ExpectIndexIsPosition(const jxStatProps& props) {
        int32_t position = 0;
        for (const auto& prop : props) EXPECT_EQ(prop->Index(), ++position);
    }
};

TEST_F(StatPropsTest, WithoutAFileTheBuiltInDefinitionsStand) {
    JxRepository repository;
    auto props = repository.StatProps();
    ASSERT_EQ(props->Count(), 109);
    EXPECT_EQ(Order(*props), BuiltInOrder());
    ExpectIndexIsPosition(*props);
    std::vector<int32_t> visible;
    for (const auto& prop : *props) {
        EXPECT_FALSE(prop->Enabled());
        // The key is the letter S followed by the code, for instance "S23" for Cpk.
        EXPECT_EQ(prop->Key(), "S" + std::to_string(prop->StatType()));
        if (prop->Visible()) visible.push_back(prop->StatType());
    }
    // The codes were collected in display order; sorting makes the comparison depend on which
    // entries are visible and not on where they stand.
    std::sort(visible.begin(), visible.end());
    EXPECT_EQ(visible, (std::vector<int32_t>{1, 3, 6, 7, 8, 9, 11, 13, 14, 15, 17, 19, 21, 22, 23, 24, 25}));
    auto cpk = props->Item(DST_CPK);
    EXPECT_EQ(cpk->Abbreviation(), "Cpk");
    EXPECT_EQ(cpk->Description(), "Clearance");
    // Code and position are separate numbers: the entry with code 23 stands at place 78.
    EXPECT_EQ(cpk->Index(), 78);
    EXPECT_EQ(props->Item(DST_VLIMITSCENTEREDON)->ValueType(), ValueType_Text);
    EXPECT_EQ(props->Item(DST_CP)->ValueType(), ValueType_Numeric);
}

TEST_F(StatPropsTest, ItemIsByCodeNeverByPosition) {
    JxRepository repository;
    auto props = repository.StatProps();
    EXPECT_EQ(props->Item(23)->Abbreviation(), "Cpk");
    // 4, 5 and 30 would all be valid positions in a list of 109, so their refusal shows that the
    // lookup goes by code alone.
    for (int32_t notACode : {4, 5, 30, 91, 0, 120})
        EXPECT_EQ(RaisedBy([&] { props->Item(notACode); }).Number(), vb::err::InvalidProcedureCall)
            << notACode;
    EXPECT_EQ(RaisedBy([&] { props->MoveItem(5, 1); }).Number(), vb::err::InvalidProcedureCall);
    // Position 0 is refused, not moved up to 1. The checks below confirm that neither failed move
    // disturbed the list.
    EXPECT_EQ(RaisedBy([&] { props->MoveItem(23, 0); }).Number(), vb::err::InvalidProcedureCall);
    EXPECT_EQ(props->Count(), 109);
    EXPECT_EQ(Order(*props), BuiltInOrder());
}

TEST_F(StatPropsTest, MoveItemShiftsTheOthersAndRenumbers) {
    JxRepository repository;
    auto props = repository.StatProps();
    auto moved = props->MoveItem(23, 1);
    EXPECT_EQ(moved->StatType(), DST_CPK);
    std::vector<int32_t> expected = BuiltInOrder();
    // The expected order is built by taking the code out and putting it back in front, which
    // leaves the relative order of the others as it was.
    expected.erase(std::find(expected.begin(), expected.end(), 23));
    expected.insert(expected.begin(), 23);
    EXPECT_EQ(Order(*props), expected);
    // Code 1 used to be first and has been pushed to place 2.
    EXPECT_EQ(props->Item(1)->Index(), 2);
    ExpectIndexIsPosition(*props);

    // A position past the end means the last place, so 500 becomes 109.
    props->MoveItem(23, 500);
    EXPECT_EQ(props->Item(23)->Index(), 109);
    // Moves by one step next to the end, where counting the entry's own old place would put it one
    // off.
    props->MoveItem(23, 108);
    EXPECT_EQ(props->Item(23)->Index(), 108);
    props->MoveItem(1, 1);
    EXPECT_EQ(props->Item(1)->Index(), 1);
    ExpectIndexIsPosition(*props);
}

TEST_F(StatPropsTest, AFileListingThreeCodesPutsThemFirst) {
    UseFixture("jxstats_three.sys");
    JxRepository repository;
    auto props = repository.StatProps();
    // Listed codes come first, in the order of the file and not of their numbers. The codes it
    // does not mention follow in built-in order.
    std::vector<int32_t> expected = {23, 21, 22};
    for (int32_t code : BuiltInOrder())
        if (code != 21 && code != 22 && code != 23) expected.push_back(code);
    EXPECT_EQ(Order(*props), expected);
    ExpectIndexIsPosition(*props);
    auto cpk = props->Item(23);
    EXPECT_EQ(cpk->Description(), "Clearance index");
    EXPECT_EQ(cpk->Abbreviation(), "Cpk!");
    EXPECT_FALSE(cpk->Visible());
    EXPECT_TRUE(cpk->Enabled());
    EXPECT_EQ(cpk->ValueType(), ValueType_Text);
    // Code 1 is the first built-in entry, so it lands right behind the three listed ones.
    EXPECT_EQ(props->Item(1)->Index(), 4);
}

TEST_F(StatPropsTest, TheReaderFollowsTheFileGrammar) {
    UseFixture("jxstats_rules.sys");
    JxRepository repository;
    auto props = repository.StatProps();
    std::vector<int32_t> order = Order(*props);
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 9),
              (std::vector<int32_t>{1, 2, 10, 15, 23, 34, 3, 6, 7}));
    ExpectIndexIsPosition(*props);

    auto cpk = props->Item(23);
    // Only the first equals sign of a line separates key from value; later ones belong to the
    // text.
    EXPECT_EQ(cpk->Description(), "Clearance = Cpk");
    EXPECT_EQ(cpk->Abbreviation(), "");
    EXPECT_FALSE(cpk->Visible());  // the second block's setting
    EXPECT_FALSE(cpk->Enabled());
    EXPECT_EQ(cpk->ValueType(), ValueType_Text);

    auto uwl = props->Item(10);
    // Trimming removes spaces but not tabs, so the leading tab stays part of the description.
    EXPECT_EQ(uwl->Description(), "\tTabbed");
    EXPECT_FALSE(uwl->Visible());
    // The accented letter is held as the single byte E9, not as a two-byte UTF-8 sequence.
    EXPECT_EQ(props->Item(15)->Description(), "Minimum \xe9");
    EXPECT_EQ(props->Item(3)->Abbreviation(), "sd");
    // Blocks that were skipped and sections that are not the statistic section change nothing.
    EXPECT_EQ(props->Item(1)->Description(), "Number of Points");
    EXPECT_TRUE(props->Item(1)->Visible());
}

TEST_F(StatPropsTest, WrittenDefinitionsReadBackIdentically) {
    {
        JxRepository repository;
        auto props = repository.StatProps();
        // The multiplier is set on this repository alone. The ones created below show "Average +
        // 4.5S" without setting it, so the adjusted text must have gone into the file.
        repository.setSpecLimitMultiplier(4.5);
        props->MoveItem(DST_MEDIAN, 2);
        props->Item(DST_MEDIAN)->setVisible(true);
        props->Item(DST_SUM)->setEnabled(true);
        // The equals sign inside the text checks that writer and reader agree on splitting at the
        // first one.
        props->Item(DST_VNAME)->setDescription("Variable = name");
        props->Item(DST_CV)->setValueType(ValueType_Text);
        props->WriteSysFile();
    }
    std::string written = files::ReadAllBytes(StatsFile());
    EXPECT_TRUE(
        written.starts_with("[STATISTIC]\r\nID=1\r\nDESCRIPTION=Number of "
                            "Points\r\nABBREVIATION=N\r\nVISIBLE=TRUE\r\nENABLED=FALSE\r\n"
                            "VALUETYPE=NUMERIC\r\n\r\n[STATISTIC]\r\nID=16\r\n"));

    JxRepository first;
    JxRepository second;  // every repository reads the file anew
    for (JxRepository* repository : {&first, &second}) {
        auto props = repository->StatProps();
        // The blocks carry no position of their own; the index is recovered from their order in
        // the file.
        EXPECT_EQ(props->Item(DST_MEDIAN)->Index(), 2);
        EXPECT_TRUE(props->Item(DST_MEDIAN)->Visible());
        EXPECT_TRUE(props->Item(DST_SUM)->Enabled());
        EXPECT_EQ(props->Item(DST_VNAME)->Description(), "Variable = name");
        EXPECT_EQ(props->Item(DST_CV)->ValueType(), ValueType_Text);
        EXPECT_EQ(props->Item(DST_CALCUSL)->Description(), "Average + 4.5S");
        EXPECT_EQ(props->Item(DST_CALCLSL)->Abbreviation(), "Avg - 4.5S");
    }
    // Writing what was just read has to give the same bytes, so repeated saving does not make the
    // file drift.
    first.StatProps()->WriteSysFile();
    EXPECT_EQ(files::ReadAllBytes(StatsFile()), written);
}

TEST_F(StatPropsTest, AFailedWriteLeavesTheOldFile) {
    UseFixture("jxstats_three.sys");
    std::string before = files::ReadAllBytes(StatsFile());
    JxRepository repository;
    repository.StatProps()->MoveItem(1, 5);
    // Makes writes fail as if the disk were full. WriteSysFile must not raise an error for this,
    // and the previous file has to survive whole.
    files::SetWriteFaultForTesting(ENOSPC);
    repository.StatProps()->WriteSysFile();
    // The fault setting outlasts the call, so it is switched off before later writes can run into
    // it.
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(files::ReadAllBytes(StatsFile()), before);
}

TEST_F(StatPropsTest, LinesAreSplitIntoSectionKeyAndValue) {
    struct Case {
        const char* line;
        SysLine::Kind kind;
        const char* section;
        const char* key;
        const char* value;
    };
    // The cases fix the grammar. Spaces around a line, a key or a value go, but those inside the
    // brackets stay, which makes "[ STATISTIC]" a section of another name. "A=b=c" splits into "A"
    // and "b=c", "KEY=" is a key with an empty value, and a line with neither brackets nor an
    // equals sign is ignored.
    const Case cases[] = {
        {"  [STATISTIC]  ", SysLine::Section, "[STATISTIC]", "", ""},
        {"[ STATISTIC]", SysLine::Section, "[ STATISTIC]", "", ""},
        {" ID = 23 ", SysLine::KeyValue, "", "ID", "23"},
        {"A=b=c", SysLine::KeyValue, "", "A", "b=c"},
        {"KEY=", SysLine::KeyValue, "", "KEY", ""},
        {"\tKEY=x", SysLine::KeyValue, "", "\tKEY", "x"},
        {"just text", SysLine::Ignored, "", "", ""},
        {"", SysLine::Ignored, "", "", ""},
    };
    for (const Case& c : cases) {
        SysLine line = SplitSysLine(c.line);
        EXPECT_EQ(line.kind, c.kind) << c.line;
        EXPECT_EQ(line.section, c.section) << c.line;
        EXPECT_EQ(line.key, c.key) << c.line;
        EXPECT_EQ(line.value, c.value) << c.line;
    }
}

}  // namespace
}  // namespace jxrep::testing
