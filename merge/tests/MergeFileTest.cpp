/*
 * Checks the writing and reading of the merge file, a text of [APPLICATION] sections with one
 * section for a source. Each test sets up Merge().Sources in code or writes the file's bytes
 * itself, calls WriteMergeFile or ReadMergeFile, then compares exact bytes or the sources
 * flattened to text. The merge model and the number locale are shared by the whole process, so the
 * fixture puts both back between tests.
 */
#include "merge/MergeFile.h"
#include "merge/tests/MergeFixture.h"
#include "platform/ui/Progress.h"
#include "platform/vb/LocaleNumber.h"

namespace jxmerge::testing {
namespace {

// Must agree with AddTwoSources: an hour, 1.0 / 24, is written with 15 significant digits, 5
// without decimals, and an empty view name leaves nothing after the equals sign, not even a blank.
constexpr const char* kTwoSources =
    "[APPLICATION]\r\n"
    "   FILEPATH     = C:\\Data\\Line1.jxt\r\n"
    "   ALIAS        = Line1\r\n"
    "   VIEWNAME     =\r\n"
    "   VERSION      = 5\r\n"
    "   TIMESHIFT    = 0.0416666666666667\r\n"
    "[APPLICATION]\r\n"
    "   FILEPATH     = C:\\Data\\Line2.jxt\r\n"
    "   ALIAS        = L2\r\n"
    "   VIEWNAME     = SHIFT A\r\n"
    "   VERSION      = 5.5\r\n"
    "   TIMESHIFT    = -1.25\r\n";

class MergeFileTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        // Set after the base SetUp, which resets the merge state and the path with it.
        Merge().MergeFile = Path("Line.mrg");
    }
    void TearDown() override {
        vb::SetNumberLocaleForTesting(std::nullopt);
        MergeFixture::TearDown();
    }
    void AddTwoSources() {
        AccessInfoPtr a = Merge().Sources.Add("C:\\Data\\Line1.jxt", "");
        a->TemplateAlias = "Line1";
        a->Version = 5;
        a->TimeShift = 1.0 / 24;
        AccessInfoPtr b = Merge().Sources.Add("C:\\Data\\Line2.jxt", "");
        b->TemplateAlias = "L2";
        b->ViewName = "SHIFT A";
        b->Version = 5.5;
        b->TimeShift = -1.25;
    }
    // Numbers are compared as text, so a time shift that lost its last bits on the way through the
    // file still counts as the same.
    std::vector<std::string> Sources() {
        std::vector<std::string> sources;
        for (const AccessInfoPtr& s : Merge().Sources)
            sources.push_back(s->Filename + "|" + s->TemplateAlias + "|" + s->ViewName + "|" +
                              vb::NumberToString(s->Version) + "|" + vb::NumberToString(s->TimeShift));
        return sources;
    }
};

TEST_F(MergeFileTest, TwoSourcesGiveTwelveLinesInEveryLocale) {
    for (const char* separator : {".", ","}) {
        vb::SetNumberLocaleForTesting(vb::NumberLocale{separator, "", "-"});
        // Without the reset the second locale would start with the first one's two sources and
        // write four sections.
        ResetMergeForTesting();
        Merge().MergeFile = Path("Line.mrg");
        AddTwoSources();
        ASSERT_TRUE(WriteMergeFile());
        EXPECT_EQ(files::ReadAllBytes(Merge().MergeFile), kTwoSources) << separator;
        EXPECT_EQ(ui::CurrentProgress().Caption(), "Creating INI File");
        EXPECT_EQ(ui::CurrentProgress().Maximum(), 2);
        EXPECT_EQ(ui::CurrentProgress().Value(), 2);
    }
}

TEST_F(MergeFileTest, ReadingBackGivesTheSameSources) {
    AddTwoSources();
    const std::vector<std::string> written = Sources();
    ASSERT_TRUE(WriteMergeFile());
    // The second pass would differ if reading had changed the file or REsetSourceArrays had left a
    // source behind.
    for (int pass = 0; pass < 2; ++pass) {
        REsetSourceArrays();
        ReadMergeFile();
        EXPECT_EQ(Sources(), written);
    }
}

TEST_F(MergeFileTest, CaseBlanksAndAnUnendedLastLineReadAsTheFormSays) {
    // Line1 replaces Before, only the first equals sign splits "Shift = A", the comma in 0,5 reads
    // as a decimal point, and the alias under [OTHER] reaches no source. The last line has no line
    // end and is not read, so the second source's alias stays empty.
    files::WriteAllBytes(Merge().MergeFile,
                         "[application]\r\n"
                         "   alias=  Before  \r\n"
                         "filepath=C:\\Data\\Line1.jxt\r\n"
                         "\talias=  Line1  \r\n"
                         " ViewName = Shift = A \r\n"
                         "version = 0,5\r\n"
                         "[OTHER]\r\n"
                         "   ALIAS        = Elsewhere\r\n"
                         "[Application]\r\n"
                         "   FILEPATH     = C:\\Data\\Line2.jxt\r\n"
                         "   TIMESHIFT    = 0,5 days\r\n"
                         "   ALIAS        = Lost");
    ReadMergeFile();
    EXPECT_EQ(Sources(), (std::vector<std::string>{"C:\\Data\\Line1.jxt|Line1|Shift = A|0.5|0",
                                                   "C:\\Data\\Line2.jxt|||0|0.5"}));
}

TEST_F(MergeFileTest, AMissingFileReadsAsNoSources) {
    ReadMergeFile();
    EXPECT_EQ(Merge().Sources.Count(), 0);
}

TEST_F(MergeFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    AddTwoSources();
    // Written before the fault is set, since the fault would stop this write too.
    files::WriteAllBytes(Merge().MergeFile, "old");
    files::SetWriteFaultForTesting(ENOSPC);
    EXPECT_FALSE(WriteMergeFile());
    ClearWriteFaults();
    EXPECT_EQ(files::ReadAllBytes(Merge().MergeFile), "old");
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "The merge file " + Merge().MergeFile + " could not be written.");
    EXPECT_EQ(ui::headless::Log()[0].title, "VE Ruzuz");
}

}  // namespace
}  // namespace jxmerge::testing
