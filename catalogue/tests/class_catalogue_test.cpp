// Scripts of a program that registered the catalogue create every listed class by its program id.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/ClassCatalogue.h"
#include "engine/JXaccess.h"
#include "platform/com/Dispatch.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"
#include "platform/vb/Conversions.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "select/ScriptProcedures.h"
#include "testing/TempFolder.h"

namespace jxcatalogue {
namespace {

// Runs each test once per script language; the parameter is the language name, used both to set up
// the host and to choose the script text.
class ClassCatalogueTest : public ::testing::TestWithParam<std::string> {
protected:
    // Runs before every test, so the second language registers the catalogue again in the same
    // process and relies on a repeated RegisterCatalogue being harmless.
    void SetUp() override {
        vbs::RegisterVBScript();
        RegisterCatalogue();
        // The language has to be set before a test adds code, because the host is given the script
        // text without any mark of its language.
        host.setLanguage(GetParam());
    }

    jxtest::TempFolder temp;
    script::ScriptHost host;
};

// The language itself becomes the last part of the test name. Test names allow only letters,
// digits and underscores there, which both languages satisfy.
INSTANTIATE_TEST_SUITE_P(Languages, ClassCatalogueTest, ::testing::Values("VBScript", "JScript"),
                         [](const auto& info) { return info.param; });

// The class name is the last part of the program id ("JxRep.jxRules" makes a jxRules).
std::string ClassNameOf(const std::string& progId) {
    // An id without a dot comes back whole: find gives npos, and npos + 1 wraps round to 0.
    return progId.substr(progId.find('.') + 1);
}

TEST_P(ClassCatalogueTest, ScriptCreatesEveryListedClassByItsProgramId) {
    // Both versions define the same Create(id), so the loop below need not know the language.
    // VBScript returns a value by assigning to the function's name, and needs Set because the
    // value is an object.
    host.AddCode(GetParam() == "JScript"
                     ? "function Create(id) { return new ActiveXObject(id); }"
                     : "Function Create(id)\r\n  Set Create = CreateObject(id)\r\nEnd Function\r\n");
    const std::vector<std::string> ids = CatalogueProgIds();
    // A few ids are spelled out because the loop over the list cannot notice a class that is
    // missing from it; an empty list would pass.
    for (const char* required :
         {"JxRep.JxRepository", "JXselect.JXselect", "JXaccessClass.JXaccess", "JXMath.JXMathClass"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), required), ids.end()) << required;
    for (const std::string& id : ids) {
        com::DispatchPtr object = com::AsDispatch(host.Run("Create", {vb::Variant(id)}));
        // An assertion rather than an expectation, since the next line dereferences the object.
        // The first id that creates nothing therefore ends the test.
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(object->TypeName(), ClassNameOf(id));
    }
}

// A user script of the selection engine (the global script) uses one of each core class.
TEST(ClassCatalogueSelectionTest, SelectionScriptUsesTheCoreClasses) {
    // The same steps in VBScript and JScript. Each sets a value through one object and reads it
    // back by another path, and the four parts of the result are the field name, its UCL, the
    // title reached through sel, and the table value for 0.
    const char* const scripts[] = {
        "Function UseClasses()\r\n"
        "  Dim rep, sel, acc, m\r\n"
        "  Set rep = CreateObject(\"JxRep.JxRepository\")\r\n"
        "  rep.Fields.Add \"Weight\", 4, 7, 2\r\n"
        "  rep.Fields(1).Limits.UCL = 9.5\r\n"
        "  Set acc = CreateObject(\"JXaccessClass.JXaccess\")\r\n"
        "  acc.Title = \"Line 2\"\r\n"
        "  Set sel = CreateObject(\"JXselect.JXselect\")\r\n"
        "  Set sel.JXaccess = acc\r\n"
        "  Set m = CreateObject(\"JXMath.JXMathClass\")\r\n"
        "  UseClasses = rep.Fields(1).FieldName & \"|\" & rep.Fields(1).Limits.UCL & \"|\" & _\r\n"
        "               sel.JXaccess.Title & \"|\" & m.GetTableZ(0)\r\n"
        "End Function\r\n",
        "// JScript\r\n"
        "function UseClasses() {\r\n"
        "  var rep = new ActiveXObject('JxRep.JxRepository');\r\n"
        "  rep.Fields.Add('Weight', 4, 7, 2);\r\n"
        "  rep.Fields(1).Limits.UCL = 9.5;\r\n"
        "  var acc = new ActiveXObject('JXaccessClass.JXaccess');\r\n"
        "  acc.Title = 'Line 2';\r\n"
        "  var sel = new ActiveXObject('JXselect.JXselect');\r\n"
        "  sel.JXaccess = acc;\r\n"
        "  var m = new ActiveXObject('JXMath.JXMathClass');\r\n"
        "  return rep.Fields(1).FieldName + '|' + rep.Fields(1).Limits.UCL + '|' + sel.JXaccess.Title + '|' "
        "+\r\n"
        "         m.GetTableZ(0);\r\n"
        "}\r\n",
    };
    RegisterCatalogue();
    // Each pass has its own folder and engine objects, so the second script cannot see anything
    // the first one left behind.
    for (const char* script : scripts) {
        jxtest::TempFolder temp;
        temp.Write("system/JXscript.jxx", script);
        auto select = jxselect::JXselect::Create();
        select->setJXaccess(std::make_shared<jxaccess::JXaccess>());
        EXPECT_EQ(jxselect::RunScriptProcedure("UseClasses", select, std::make_shared<jxrep::JxRepository>()),
                  "Weight|9.5|Line 2|0.5")
            << script;
    }
}

}  // namespace
}  // namespace jxcatalogue
