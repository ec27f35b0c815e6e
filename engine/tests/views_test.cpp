#include <gtest/gtest.h>

#include <cerrno>

#include "engine/tests/RecordFixture.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"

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

// A damaged entry is left out and named once, however often the directory is read; the rest is
// read, no file moves and the directory keeps its bytes.
TEST_F(ViewsTest, ADamagedEntryIsLeftOutAndNamedOnce) {
    struct Case {
        std::string what;
        std::vector<std::string> lines;
        std::vector<std::string> views;
        int16_t defaultView;
        std::string named;  // the entries the one message names
    };
    const std::vector<Case> cases = {
        {"default out of range", {"DEFAULT=99999", "VIEW=1,a"}, {"1:a"}, 0, "DEFAULT=99999"},
        {"view number out of range",
         {"DEFAULT=1", "VIEW=70000,Big", "VIEW=2,b"},
         {"2:b"},
         1,
         "VIEW=70000,Big"},
        {"older form, empty name", {"VIEW=", "VIEW=Weekly"}, {"1:Weekly"}, 0, "VIEW="},
        {"older form, no view's name", {"VIEW=*", "VIEW=2,b"}, {"2:b"}, 0, "VIEW=*"},
        {"older form, garbage and a long name",
         {"DEFAULT=1", "VIEW = \x01\xff#garbage%", "VIEW=" + std::string(300, 'x')},
         {"1:" + std::string(300, 'x')},
         1,
         "VIEW=\x01\xff#garbage%"},
        {"two damaged entries", {"DEFAULT=-40000", "VIEW=1e9,Huge"}, {}, 0, "DEFAULT=-40000, VIEW=1e9,Huge"},
    };
    temp.Write("app/.yvt", "a file named only by its extension");
    temp.Write("app/*.yvt", "a file named by a wildcard");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines{"[VIEWS]"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const std::string directory = CrLf(lines);
        temp.Write("app/line.yvm", directory);
        ui::headless::Clear();
        a.LoadViewsDirectory();
        a.LoadViewsDirectory();
        EXPECT_EQ(Listed(), c.views);
        EXPECT_EQ(a.DefaultView(), c.defaultView);
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        const std::string& message = ui::headless::Log()[0].prompt;
        EXPECT_TRUE(message.ends_with(": Damaged entry of the views directory left out: " + c.named))
            << message;
        EXPECT_EQ(temp.Read("app/.yvt"), "a file named only by its extension");
        EXPECT_EQ(temp.Read("app/*.yvt"), "a file named by a wildcard");
        EXPECT_FALSE(Exists("line.V1"));
        EXPECT_EQ(temp.Read("app/line.yvm"), directory);
    }
    ui::headless::Clear();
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
