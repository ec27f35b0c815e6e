#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "import/xltojx/Importer.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "select/tests/ApplicationMakers.h"
#include "select/tests/HoldingWriter.h"
#include "testing/ForkedProcess.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace {

using vb::Variant;
using xltojx::Importer;

class Creating : public ::testing::Test {
protected:
    void SetUp() override { vb::SetClockForTesting(vb::DateSerial(2026, 3, 4) + vb::TimeSerial(12, 0, 0)); }
    void TearDown() override { vb::ResetClockForTesting(); }

    // Columns: A dates, B a number column, C a text column. Rows 1-4 data, 5 LSL, 6 UCL.
    void Load(std::vector<std::vector<Variant>> rows, std::vector<bool> hidden = {}) {
        Load(importer, std::move(rows), std::move(hidden));
    }
    static void Load(Importer& into, std::vector<std::vector<Variant>> rows, std::vector<bool> hidden = {}) {
        xlsx::Sheet sheet;
        sheet.name = "Sheet1";
        sheet.cells = std::move(rows);
        into.mDataRows = static_cast<int32_t>(sheet.cells.size());
        into.mDataCols = 3;
        into.xData.Assign(sheet, into.mDataRows, 3);
        into.HiddenRows = hidden.empty() ? std::vector<bool>(sheet.cells.size(), false) : hidden;
        into.mTitle = "Export from book.xlsx{Sheet1}";
        into.mDateCol = 1;
        into.mTimeCol = 0;
        into.mDataBegCol = 2;
        into.mDataEndCol = 3;
        into.mDataBegRow = 1;
    }
    // `into` loaded and analysed with `rows` data lines whose text column holds `tag`.
    static void LoadTagged(Importer& into, int rows, const std::string& tag) {
        std::vector<std::vector<Variant>> cells;
        for (int r = 1; r <= rows; ++r)
            cells.push_back({Variant("2005-08-25"), Variant(r * 1.0), Variant(tag)});
        Load(into, std::move(cells));
        into.mDataEndRow = rows;
        into.AnalyseLayout();
    }
    // How many records of the application made hold each text in field 4; empty when it does not open.
    std::map<std::string, int> MadeTags() const { return jxtest::TagCounts(path, 4); }
    std::unique_ptr<jxaccess::JXaccess> Made(int dataEndRow) {
        importer.mDataEndRow = dataEndRow;
        importer.AnalyseLayout();
        importer.CreateApplication(path);
        auto access = std::make_unique<jxaccess::JXaccess>();
        access->OpenFile(Variant(path));
        return access;
    }
    std::vector<std::string> Column(jxaccess::JXaccess& access, int field) {
        std::vector<std::string> values;
        for (int32_t n = 1; n <= access.RecordCount(); ++n) {
            access.GetRecord(Variant(n));
            values.push_back(vb::CStr(access.Value(Variant(int32_t{field}))));
        }
        return values;
    }

    jxtest::TempFolder folder;
    std::string path = (folder / "made.jxt").string();
    Importer importer;
};

TEST_F(Creating, TemplateHoldsTheFieldsAndTheLimitsOfNumericColumns) {
    Load({{Variant("2005-08-25"), Variant(1.5), Variant("a")},
          {Variant(), Variant(2.25), Variant("b")},
          {Variant("2005-08-27"), Variant(3.0), Variant("c")},
          {Variant(), Variant(), Variant()},
          {Variant(), Variant("blank"), Variant("BLANK")},
          {Variant(), Variant(12.5), Variant(1.0)},
          {Variant(), Variant(" BLANK"), Variant()},
          {Variant(), Variant("  "), Variant()}});
    importer.mLSLrow = 5;
    importer.mUCLrow = 6;
    importer.mTGTrow = 7;
    importer.mUSLrow = 8;
    auto access = Made(3);
    EXPECT_EQ(access->Title(), "Export from book.xlsx{Sheet1}");
    EXPECT_NE(access->History(), 0);
    const auto fields = access->Fields();
    ASSERT_EQ(fields->Count(), 4);
    const struct {
        std::string name, type;
        int length, decimals;
    } want[] = {{"Date", "T", 8, 0}, {"Time", "T", 8, 0}, {"Field3", "N", 5, 2}, {"Field4", "T", 1, 0}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(fields->Item(i)->Name(), want[i - 1].name);
        EXPECT_EQ(fields->Item(i)->FieldType(), want[i - 1].type);
        EXPECT_EQ(fields->Item(i)->Length(), want[i - 1].length) << i;
        EXPECT_EQ(fields->Item(i)->Decimals(), want[i - 1].decimals) << i;
    }
    const jxaccess::Field defaults;
    const auto number = fields->Item(3);
    EXPECT_EQ(number->LSLflag(), "B");
    EXPECT_EQ(number->UCLflag(), "F");
    EXPECT_DOUBLE_EQ(number->UCL(), 12.5);
    EXPECT_EQ(number->TGTflag(), defaults.TGTflag());
    EXPECT_EQ(number->USLflag(), defaults.USLflag());
    const auto text = fields->Item(4);
    EXPECT_EQ(text->LSLflag(), defaults.LSLflag());
    EXPECT_EQ(text->UCLflag(), defaults.UCLflag());
    EXPECT_EQ(Column(*access, 1), (std::vector<std::string>{"2005-08-25", "2005-08-25", "2005-08-27"}));
    EXPECT_EQ(Column(*access, 2), (std::vector<std::string>{"00:00:00", "00:00:00", "00:00:00"}));
    EXPECT_EQ(Column(*access, 3), (std::vector<std::string>{"1.5", "2.25", "3"}));
    EXPECT_EQ(Column(*access, 4), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Creating, HiddenLinesAreLeftOutAndLeadingLinesTakeTheStartMoment) {
    Load({{Variant(), Variant(1.0), Variant("a")},
          {Variant("2005-08-26"), Variant(2.0), Variant("b")},
          {Variant("2005-08-27"), Variant(3.0), Variant("c")}},
         {false, true, false});
    auto access = Made(3);
    EXPECT_EQ(Column(*access, 1), (std::vector<std::string>{"2026-03-04", "2005-08-27"}));
    EXPECT_EQ(Column(*access, 2), (std::vector<std::string>{"12:00:00", "00:00:00"}));
    EXPECT_EQ(Column(*access, 4), (std::vector<std::string>{"a", "c"}));
}

TEST_F(Creating, AllLinesHiddenGivesATemplateWithoutRecords) {
    Load({{Variant("2005-08-25"), Variant(1.0), Variant("a")},
          {Variant("2005-08-26"), Variant(2.0), Variant("b")}},
         {true, true});
    auto access = Made(2);
    EXPECT_TRUE(access->FileExists());
    EXPECT_EQ(access->Fields()->Count(), 4);
    EXPECT_EQ(access->RecordCount(), 0);
}

TEST_F(Creating, NumbersInACommaLocaleAreStoredAsNumbers) {
    importer.Locale.DecimalString = ",";
    Load({{Variant("2005-08-25"), Variant(1.5), Variant("a")},
          {Variant("2005-08-26"), Variant(-2.25), Variant("b")},
          {Variant(), Variant("7,5"), Variant()}});
    importer.mUCLrow = 3;
    auto access = Made(2);
    EXPECT_EQ(Column(*access, 3), (std::vector<std::string>{"1.5", "-2.25"}));
    EXPECT_DOUBLE_EQ(access->Fields()->Item(3)->UCL(), 7.5);
}

// Two importers making one application at once: one after the other, or the second refused;
// never records of both.
TEST_F(Creating, TwoCreationsOfOneApplicationMeet) {
    Importer other;
    LoadTagged(importer, 300, "a");
    LoadTagged(other, 200, "b");
    jxtest::ExpectMakersMeet(path, 4, {[&] { importer.CreateApplication(path); }, "a", 300},
                             {[&] { other.CreateApplication(path); }, "b", 200});
}

// A writer that holds the lock of the application being replaced adds its record first; the new
// files then take its place, and the writer's record never went into a file already gone.
TEST_F(Creating, AWriterOfTheReplacedApplicationAddsBeforeTheCreation) {
    using namespace std::chrono_literals;
    LoadTagged(importer, 2, "a");
    importer.CreateApplication(path);
    jxtest::Forked writer(jxtest::HoldingWriter(path, 4, "z", 300ms));
    ASSERT_TRUE(writer.Ready());
    LoadTagged(importer, 3, "b");
    importer.CreateApplication(path);
    EXPECT_EQ(writer.Wait(), jxtest::kWrittenUnderName);
    EXPECT_EQ(MadeTags(), (std::map<std::string, int>{{"b", 3}}));
}

// A disk too full for the records: the engine's error reaches the caller, and the application the
// creation would have replaced stays as it was.
TEST_F(Creating, ACreationThatFailsLeavesTheApplicationItWouldReplace) {
    LoadTagged(importer, 2, "a");
    importer.CreateApplication(path);
    LoadTagged(importer, 2000, "b");
    jxtest::ExpectAFullDiskKeepsTheApplication(path, 4, [&] { importer.CreateApplication(path); },
                                               {{"a", 2}});
}

// Saved as "$made" (the editor's temporary set of "made"), "$TEMP$made" (a reorganise's) or
// "$JXE$made" (this importer's own, as it saves onto "made"): refused, naming the application whose
// set it is, with nothing written; "made" and its files stay as they were.
TEST_F(Creating, NoApplicationIsSavedUnderTheNameOfAnotherOnesTemporarySet) {
    LoadTagged(importer, 2, "a");
    importer.CreateApplication(path);
    const auto before = jxtest::FilesBelow(folder.path());
    for (const std::string name : {"$made", "$TEMP$made", "$JXE$made", "$JXM$made"}) {
        SCOPED_TRACE(name);
        try {
            importer.CreateApplication((folder / (name + ".jxt")).string());
            ADD_FAILURE() << "saved";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
            EXPECT_EQ(
                e.Description(),
                "The name " + name +
                    " is that of a temporary set of the application made and no name for an application: "
                    "nothing is written to it");
        }
        EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(folder.path())),
                  std::vector<std::string>{});
    }
    EXPECT_EQ(MadeTags(), (std::map<std::string, int>{{"a", 2}}));
}

// An application of its own under the name of this importer's temporary set of "made" ("$JXE$made",
// made before such names were refused, or by hand): a save onto "made" is refused naming it, and
// neither application changes.
TEST_F(Creating, ASaveOntoTheApplicationKeepsAnApplicationUnderItsSetsName) {
    LoadTagged(importer, 2, "a");
    importer.CreateApplication(path);
    for (const char* extension : {".jxt", ".jxd", ".jxi"})
        std::filesystem::copy_file(folder / ("made" + std::string(extension)),
                                   folder / ("$JXE$made" + std::string(extension)));
    const auto before = jxtest::FilesBelow(folder.path());
    LoadTagged(importer, 3, "b");
    try {
        importer.CreateApplication(path);
        ADD_FAILURE() << "saved";
    } catch (const vb::Error& e) {
        EXPECT_NE(e.Description().find((folder / "$JXE$made").string() + " is an application of its own"),
                  std::string::npos)
            << e.Description();
    }
    EXPECT_EQ(jxtest::ChangedFiles(before, jxtest::FilesBelow(folder.path())), std::vector<std::string>{});
}

}  // namespace
