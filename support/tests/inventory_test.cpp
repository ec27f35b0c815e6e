/*
 * Builds real application templates in a temporary folder, loads them into an Inventory and
 * compares the resulting rows, marks and trace output. A fixture writes the same four templates
 * before each of its tests, so ids such as 4-V3-POPUP depend on which templates it makes and how
 * their names sort. Rows form a tree through parent indexes; the helpers look rows up by id, so
 * the expectations do not hang on row numbers. The last test needs no folder and covers the name
 * helpers alone.
 */
#include "support/Inventory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/trace/Trace.h"
#include "testing/TempFolder.h"

namespace {

using support::Inventory;
using support::Mark;

// Creates a template on disk. Date and Time go in first, so Part, Shift and Gauge become fields 3,
// 4 and 5, which gives the V3, V4 and V5 in the expected rows. A field added before them would
// shift those ids.
void MakeTemplate(const std::filesystem::path& base, const std::string& title, bool withFields) {
    jxaccess::JXaccess a;
    a.setTitle(title);
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    if (withFields) {
        a.setPreProcess("batch.bat ~A");
        // The log lies in the template's own folder, so its row shows the bare AUDIT.LOG; the
        // Shift popup below lies elsewhere and is shown with its whole path.
        a.setLogFile((base.parent_path() / "audit.log").string());
        a.setPostProcess("post.bat");
        auto part = fields->Add("Part", "P", 8);
        part->setPopup((base.parent_path() / "parts").string());
        // This upper-case DDE: source is expected to give no Input Files row, while the lower-case
        // dde: of Gauge is listed, so the prefix is matched with regard to case.
        part->setInputFile("DDE:srv|x");
        part->setHelpFile("part.hlp");
        auto shift = fields->Add("Shift", "L", 8);
        shift->setPopup("/elsewhere/shifts");
        shift->setOutputFile("out.txt");
        fields->Add("Gauge", "N", 8, 2)->setInputFile("dde:srv|x");
    }
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(base.string()));
    if (withFields) {
        a.Views()->Add("Shift A ", 3);
        a.Views()->Add("All", 1);
        a.SaveViewsDirectory();
    }
    a.CloseFile();
}

// Reopens an existing template for update. The views directory is loaded before the new view is
// added, so that views already stored are in the collection when it is saved.
void AddView(const std::filesystem::path& base, const std::string& name, int16_t no) {
    jxaccess::JXaccess a;
    a.setOpenMode(jxaccess::FileUpdate);
    a.OpenFile(vb::Variant(base.string()));
    a.LoadViewsDirectory();
    a.Views()->Add(name, no);
    a.SaveViewsDirectory();
    a.CloseFile();
}

struct Expected {
    std::string id, description, shown, path;
    int level;
    std::string parentId;
};

std::vector<Expected> Actual(const Inventory& inventory) {
    std::vector<Expected> rows;
    for (const auto& row : inventory.Rows()) {
        // A negative parent index means no parent and becomes "-". That keeps the root apart from
        // the template rows, whose parent is the root with its empty id.
        std::string parent = row.parent < 0 ? "-" : inventory.Rows()[static_cast<std::size_t>(row.parent)].id;
        rows.push_back({row.id, row.description, row.shown, row.path, row.level, parent});
    }
    return rows;
}

// gtest prints the operands of a failed comparison through this operator, so a mismatch shows
// readable fields instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{" << e.id << " | " << e.description << " | " << e.shown << " | " << e.path << " | "
               << e.level << " | " << e.parentId << "}";
}
bool operator==(const Expected& a, const Expected& b) {
    return a.id == b.id && a.description == b.description && a.shown == b.shown && a.path == b.path &&
           a.level == b.level && a.parentId == b.parentId;
}

class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() {
        dir = (temp / "Apps").string();
        std::filesystem::create_directories(dir);
        MakeTemplate(temp / "Apps" / "LINE1", "Line One", true);
        temp.Write("Apps/LINE1.V1", "view");
        temp.Write("Apps/LINE1.jxn", "1");
        // Written in lower case, yet expected as LINE1.jxx: the row's path follows the template's
        // spelling of the base name, not the one on disk.
        temp.Write("Apps/line1.jxx", "' script");
        // The dot inside the name matters: cutting at the first dot instead of the last would turn
        // LINE.2 into LINE and miss its companion files.
        MakeTemplate(temp / "Apps" / "LINE.2", "Line Two", false);
        temp.Write("Apps/LINE.2.V1", "view");
        AddView(temp / "Apps" / "LINE.2", "Everything", 1);
        temp.Write("Apps/LINE.2.jxn", "1");
        MakeTemplate(temp / "Apps" / "bare", "Bare", false);
        // Without its data file, bare is expected to give a template row and nothing beneath it.
        std::filesystem::remove(temp / "Apps" / "bare.jxd");
        // A template that cannot be read through: its views directory is a folder.
        MakeTemplate(temp / "Apps" / "broken", "Broken", false);
        std::filesystem::create_directories(temp / "Apps" / "broken.yvm");
    }
    jxtest::TempFolder temp;
    std::string dir;
};

TEST_F(InventoryTest, ListsEveryTemplateWithTheFilesItUses) {
    Inventory inventory;
    inventory.Load_Grid(dir);
    const std::string f = dir + "/";
    // Templates sort ignoring case: bare, broken, LINE.2, LINE1, with LINE.2 ahead because '.'
    // comes before '1'. That position is the number in front of each id. The broken template keeps
    // its place, with the error text as description and no child rows. Relative output and help
    // names gain the folder, while batch commands stay as entered.
    const std::vector<Expected> expected = {
        {"", "Found Templates", "", "", 0, "-"},
        {"1-TEMPLATEFILE", "Bare", "BARE.JXT", f + "bare.jxt", 1, ""},
        {"2-TEMPLATEFILE", f + "broken.yvm is a folder, not a file: nothing is read from it or written to it",
         "BROKEN.JXT", f + "broken.jxt", 1, ""},
        {"3-TEMPLATEFILE", "Line Two", "LINE.2.JXT", f + "LINE.2.jxt", 1, ""},
        {"3-JXD", "Jexline Data File", "LINE.2.JXD", f + "LINE.2.JXD", 2, "3-TEMPLATEFILE"},
        {"3-APPFILES", "Application Files", "", "", 2, "3-TEMPLATEFILE"},
        {"3-JXN", "Jexline Autonumber File", "LINE.2.JXN", f + "LINE.2.jxn", 3, "3-APPFILES"},
        {"3-VIEWFILES", "Views", "", "", 2, "3-TEMPLATEFILE"},
        {"3-LINE.2.V1", "Everything", "LINE.2.V1", f + "LINE.2.V1", 3, "3-VIEWFILES"},
        {"4-TEMPLATEFILE", "Line One", "LINE1.JXT", f + "LINE1.jxt", 1, ""},
        {"4-JXD", "Jexline Data File", "LINE1.JXD", f + "LINE1.JXD", 2, "4-TEMPLATEFILE"},
        {"4-APPFILES", "Application Files", "", "", 2, "4-TEMPLATEFILE"},
        {"4-PRE", "Add Screen Options - Batch Filename to Execute", "BATCH.BAT ~A", "batch.bat ~A", 3,
         "4-APPFILES"},
        {"4-LOG", "Transaction Audit Trail - Log Filename to Update", "AUDIT.LOG", f + "audit.log", 3,
         "4-APPFILES"},
        {"4-POST", "Transaction Audit Trail - Batch Filename to Execute", "POST.BAT", "post.bat", 3,
         "4-APPFILES"},
        {"4-JXN", "Jexline Autonumber File", "LINE1.JXN", f + "LINE1.jxn", 3, "4-APPFILES"},
        {"4-JXX", "Jexline Script File", "LINE1.JXX", f + "LINE1.jxx", 3, "4-APPFILES"},
        {"4-POPUPFILES", "Popup Files", "", "", 2, "4-TEMPLATEFILE"},
        {"4-V3-POPUP", "V3-Part", "PARTS.YPT", f + "parts.YPT", 3, "4-POPUPFILES"},
        {"4-V4-POPUP", "V4-Shift", "/ELSEWHERE/SHIFTS.YPT", "/elsewhere/shifts.YPT", 3, "4-POPUPFILES"},
        {"4-INPUTFILES", "Input Files", "", "", 2, "4-TEMPLATEFILE"},
        {"4-V5-INPUT", "V5-Gauge", "DDE:SRV|X", "dde:srv|x", 3, "4-INPUTFILES"},
        {"4-OUTPUTFILES", "Output Files", "", "", 2, "4-TEMPLATEFILE"},
        {"4-V4-OUTPUT", "V4-Shift", "OUT.TXT", f + "out.txt", 3, "4-OUTPUTFILES"},
        {"4-HELPFILES", "Help Files", "", "", 2, "4-TEMPLATEFILE"},
        {"4-V3-HELP", "V3-Part", "PART.HLP", f + "part.hlp", 3, "4-HELPFILES"},
        {"4-VIEWFILES", "Views", "", "", 2, "4-TEMPLATEFILE"},
        {"4-LINE1.V1", "All", "LINE1.V1", f + "LINE1.V1", 3, "4-VIEWFILES"},
    };
    auto actual = Actual(inventory);
    // An assertion that ends the test, because the loop below indexes both lists with the same i.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << i;
}

TEST_F(InventoryTest, AFolderWithoutTemplatesListsNothing) {
    std::filesystem::create_directories(temp / "Empty");
    Inventory inventory;
    inventory.Load_Grid((temp / "Empty").string());
    // Not even the "Found Templates" root row is made when there is no template to put under it.
    EXPECT_TRUE(inventory.Rows().empty());
}

// Gives -1 for an unknown id. Callers use the result as a row index at once, so the ids they pass
// must exist.
int RowOf(const Inventory& inventory, const std::string& id) {
    for (std::size_t i = 0; i < inventory.Rows().size(); ++i)
        if (inventory.Rows()[i].id == id) return static_cast<int>(i);
    return -1;
}

TEST_F(InventoryTest, MarksFollowTheirChildrenAndParents) {
    Inventory inventory;
    inventory.Load_Grid(dir);
    auto mark = [&](const std::string& id) {
        return inventory.Rows()[static_cast<std::size_t>(RowOf(inventory, id))].mark;
    };
    struct Step {
        std::string toggled;
        std::vector<std::pair<std::string, Mark>> after;
    };
    // The steps run in order on one inventory, each starting from the marks the last one left;
    // everything starts Selected. Unmarking one of two popups makes their group and template
    // Partly, but the root stays Selected until a whole template is NotSelected. Toggling a Partly
    // row clears it with all its children: step three leaves template 4 Partly, step four turns it
    // and its popups off, step five does the same from the root.
    const std::vector<Step> steps = {
        {"4-V3-POPUP",
         {{"4-V3-POPUP", Mark::NotSelected},
          {"4-POPUPFILES", Mark::Partly},
          {"4-TEMPLATEFILE", Mark::Partly},
          {"", Mark::Selected}}},
        {"4-V3-POPUP",
         {{"4-V3-POPUP", Mark::Selected},
          {"4-POPUPFILES", Mark::Selected},
          {"4-TEMPLATEFILE", Mark::Selected}}},
        {"4-V3-POPUP", {{"4-TEMPLATEFILE", Mark::Partly}}},
        {"4-TEMPLATEFILE",
         {{"4-TEMPLATEFILE", Mark::NotSelected},
          {"4-POPUPFILES", Mark::NotSelected},
          {"4-V4-POPUP", Mark::NotSelected},
          {"4-JXD", Mark::NotSelected},
          {"", Mark::Partly}}},
        {"", {{"", Mark::NotSelected}, {"1-TEMPLATEFILE", Mark::NotSelected}, {"3-JXN", Mark::NotSelected}}},
        {"", {{"", Mark::Selected}, {"4-V3-POPUP", Mark::Selected}, {"4-LINE1.V1", Mark::Selected}}},
    };
    for (const Step& step : steps) {
        inventory.Toggle(RowOf(inventory, step.toggled));
        for (const auto& [id, expected] : step.after)
            EXPECT_EQ(mark(id), expected) << step.toggled << " -> " << id;
    }
}

TEST_F(InventoryTest, TraceLinesInOrder) {
    auto log = temp / "trace.txt";
    // The variable is set before the trace state is reset, and removed before the second reset, so
    // that later tests do not go on tracing into this folder.
    setenv("JX_TRACE", log.c_str(), 1);
    trace::ResetForTesting();
    trace::SetProgramName("JXFilePack");
    Inventory inventory;
    inventory.Load_Grid(dir);
    inventory.Toggle(RowOf(inventory, "4-JXD"));
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    std::string text = temp.Read("trace.txt");
    std::size_t at = 0;
    for (const std::string& line :
         std::vector<std::string>{"frmFilePack", "Load_Grid", "Start", "Open template: " + dir + "/bare.jxt",
                                  "Open template: " + dir + "/LINE1.jxt", "End", "grdFiles_Mouseup",
                                  "SelectChildren", "SelectParent"}) {
        // Each search starts where the last match began, so the lines must appear in this order,
        // though others may stand between them, such as those for the templates not named here.
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    }
}

TEST(InventoryNames, FilenamePathAndShownName) {
    // Only the text after the last dot counts as the extension, and a backslash ends the folder
    // part.
    EXPECT_EQ(support::Get_Filename("C:\\apps\\LINE.2.JXT"), "LINE.2");
    EXPECT_EQ(support::Get_Filename("noext"), "noext");
    EXPECT_EQ(support::Get_Path("C:\\apps\\LINE1.JXT"), "C:\\apps\\");
    EXPECT_EQ(support::Get_Path("LINE1.JXT"), "");
    // The folder prefix is matched ignoring case and dropped, and the remainder is upper-cased; a
    // path outside the folder keeps all its parts.
    EXPECT_EQ(support::ShownName("/Apps/popups/Parts.ypt", "/apps/"), "POPUPS/PARTS.YPT");
    EXPECT_EQ(support::ShownName("/other/x.ypt", "/apps/"), "/OTHER/X.YPT");
}

}  // namespace
