// A JXAdd hook creates the core classes by program id and uses them, as a user's script does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/Field.h"
#include "engine/JXaccess.h"
#include "platform/vb/Conversions.h"
#include "testing/TempFolder.h"

namespace {

using jxaccess::JXaccess;

TEST(JXAddCatalogueTest, BeforeUpdateHookCreatesTheCoreClassesByProgramId) {
    jxtest::TempFolder temp;
    const std::string app = (temp / "line1.jxt").string();
    {
        JXaccess a;
        a.setTitle("Line 1");
        auto fields = a.Fields();
        fields->Add("Date", "T", 8);
        fields->Add("Time", "T", 8);
        fields->Add("Mean", "N", 7, 2);
        fields->Add("Title", "T", 10);
        fields->Add("Tail", "N", 5, 2);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(app));
        a.CloseFile();
    }
    temp.Write("line1.jxx",
               "Function JXADD_BeforeUpdate(a)\r\n"
               "  Dim rep, sel, acc, m, i\r\n"
               "  Set rep = CreateObject(\"JxRep.JxRepository\")\r\n"
               "  rep.Fields.Add \"Weight\", 4, 7, 2\r\n"
               "  For i = 1 To 4\r\n"
               "    rep.SetValue i, 1, Array(i * 2, 0, False)\r\n"
               "  Next\r\n"
               "  rep.CalcStatistics 1, 1\r\n"
               "  JXfile.Value(3) = rep.Fields(1).Selections(1).Statistics(11).Value\r\n"
               "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
               "  acc.Title = \"Copy\"\r\n"
               "  Set sel = CreateObject(\"JXselect.JXselect\")\r\n"
               "  Set sel.JXaccess = acc\r\n"
               "  JXfile.Value(4) = sel.JXaccess.Title\r\n"
               "  Set m = CreateObject(\"JXMath.JXMathClass\")\r\n"
               "  JXfile.Value(5) = m.GetTableZ(0)\r\n"
               "End Function\r\n");
    const std::string command = "cd " + temp.path().string() + " && QT_QPA_PLATFORM=offscreen " +
                                JXADD_PROGRAM + " line1 >output.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << temp.Read("output.txt");
    EXPECT_EQ(temp.Read("output.txt"), "");

    JXaccess a;
    a.setOpenMode(jxaccess::FileReadOnly);
    a.OpenFile(vb::Variant(app));
    ASSERT_EQ(a.RecordCount(), 1);
    a.GetRecord(vb::Variant(int32_t{1}));
    auto text = [&](int32_t field) {
        const vb::Variant v = a.Value(vb::Variant(field));
        return v.IsNull() ? std::string("<null>") : vb::CStr(v);
    };
    EXPECT_EQ(text(3), "5");
    EXPECT_EQ(text(4), "Copy");
    EXPECT_EQ(text(5), "0.5");
    a.CloseFile();
}

}  // namespace
