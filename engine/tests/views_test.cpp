#include <gtest/gtest.h>

#include <cerrno>

#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

class ViewsTest : public RecordTest {
protected:
    void SetUp() override { Open(a, FileUpdate, LineTemplate()); }
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (const ViewPtr& v : *a.Views()) out.push_back(std::to_string(v->No()) + ":" + v->Name());
        return out;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(temp / "app" / name); }
    JXaccess a;
};

}  // namespace

TEST_F(ViewsTest, LoadsTheDirectory) {
    struct Case {
        std::string what, text;
        std::vector<std::string> views;
        int16_t defaultView;
    };
    const std::vector<Case> cases = {
        {"default beyond the views",
         CrLf({"[VIEWS]", "DEFAULT=5", "VIEW=1,a", "VIEW=2,b", "VIEW=4,c"}),
         {"1:a", "2:b", "4:c"},
         0},
        {"any case, no spaces",
         CrLf({"[views]", "default = 1", "view=3,Daily, shift A"}),
         {"3:Daily, shift A"},
         1},
        {"no number before the comma", CrLf({"[VIEWS]", "VIEW=,Plain"}), {"0:Plain"}, 0},
        {"lines ending in LF alone", "[VIEWS]\nVIEW=1,a\n", {}, 0},
        {"last line without CR LF", CrLf({"[VIEWS]", "VIEW=1,a"}) + "VIEW=2,b", {"1:a"}, 0},
        {"other sections",
         CrLf({"VIEW=9,x", "[OTHER]", "VIEW=8,y", "[VIEWS]", "DEFAULT=1", "VIEW=2,z"}),
         {"2:z"},
         1},
    };
    for (const Case& c : cases) {
        temp.Write("app/line.yvm", c.text);
        a.LoadViewsDirectory();
        EXPECT_EQ(Listed(), c.views) << c.what;
        EXPECT_EQ(a.DefaultView(), c.defaultView) << c.what;
    }
    std::filesystem::remove(temp / "app/line.yvm");
    a.LoadViewsDirectory();
    EXPECT_EQ(a.Views()->Count(), 0);
    EXPECT_EQ(a.DefaultView(), 0);
}

TEST_F(ViewsTest, SavesTheKeyLineLayout) {
    a.Views()->Add("First  ", 1);
    a.Views()->Add("  Second", 3);
    a.setDefaultView(2);
    a.SaveViewsDirectory();
    EXPECT_EQ(temp.Read("app/line.yvm"), CrLf({"[VIEWS]", "   DEFAULT      = 2", "   VIEW         = 1,First",
                                               "   VIEW         = 3,  Second"}));
    a.setDefaultView(7);
    a.SaveViewsDirectory();
    EXPECT_EQ(a.DefaultView(), 0);
    EXPECT_NE(temp.Read("app/line.yvm").find("DEFAULT      = 0\r\n"), std::string::npos);

    const std::string kept = temp.Read("app/line.yvm");
    files::SetWriteFaultForTesting(EIO);
    a.Views()->Add("Third", 4);
    a.SaveViewsDirectory();
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(temp.Read("app/line.yvm"), kept);

    a.Views()->Clear();
    a.SaveViewsDirectory();
    EXPECT_FALSE(Exists("line.yvm"));
}

TEST_F(ViewsTest, OlderFormTakesTheLowestFreeNumberAndMovesItsFile) {
    temp.Write("app/line.yvm",
               CrLf({"[VIEWS]", "DEFAULT=3", "VIEW=1,First", "VIEW = Weekly", "VIEW=3,Third"}));
    temp.Write("app/Weekly.yvt", "weekly settings");
    temp.Write("app/line.V1", "first settings");
    temp.Write("app/line.V3", "third settings");
    a.LoadViewsDirectory();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1:First", "2:Weekly", "3:Third"}));
    EXPECT_EQ(a.DefaultView(), 3);
    EXPECT_EQ(temp.Read("app/line.V2"), "weekly settings");
    EXPECT_EQ(temp.Read("app/line.V3"), "third settings");
    EXPECT_FALSE(Exists("Weekly.yvt"));
    EXPECT_EQ(temp.Read("app/line.yvm"), CrLf({"[VIEWS]", "   DEFAULT      = 3", "   VIEW         = 1,First",
                                               "   VIEW         = 2,Weekly", "   VIEW         = 3,Third"}));
}

TEST_F(ViewsTest, OlderFormWithoutItsFileAndUnsafeNames) {
    temp.Write("outside.yvt", "not ours");
    temp.Write("app/line.V1", "orphan settings");
    const std::string directory =
        CrLf({"[VIEWS]", "VIEW=Monthly", "VIEW=..\\outside", "VIEW=../outside", "VIEW=C:x"});
    temp.Write("app/line.yvm", directory);
    a.LoadViewsDirectory();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2:Monthly"}));
    EXPECT_EQ(temp.Read("app/line.V1"), "orphan settings");
    EXPECT_EQ(temp.Read("outside.yvt"), "not ours");
    // Nothing was moved, so the directory is left as it was.
    EXPECT_EQ(temp.Read("app/line.yvm"), directory);
}

TEST_F(ViewsTest, ReadingADamagedDirectoryLeavesItsBytes) {
    const std::string damaged = std::string("[VIEWS]\r\nDEFAULT=1\r\nVIEW = \x01\xff#garbage%\r\nVIEW=") +
                                std::string(300, 'x') + "\r\n";
    temp.Write("app/line.yvm", damaged);
    a.LoadViewsDirectory();
    EXPECT_EQ(a.Views()->Count(), 2);
    EXPECT_EQ(temp.Read("app/line.yvm"), damaged);
}

TEST_F(ViewsTest, ViewsCollectionIsKeyless) {
    a.Views()->Add("x", 7);
    a.Views()->Add("y", 2);
    EXPECT_EQ(a.Views()->Item(vb::Variant(2))->Name(), "y");
    EXPECT_EQ(a.Views()->Item(vb::Variant("1"))->No(), 7);
    EXPECT_EQ(ErrorOf([&] { a.Views()->Item(vb::Variant(3)); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { a.Views()->Remove(vb::Variant("1")); }), vb::err::InvalidProcedureCall);
    a.Views()->Remove(vb::Variant(1));
    EXPECT_EQ(Listed(), std::vector<std::string>{"2:y"});
    a.CloseFile();
    EXPECT_EQ(a.Views()->Count(), 0);
}
