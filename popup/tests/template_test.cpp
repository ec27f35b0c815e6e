#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/tests/PopupFixtures.h"
#include "testing/TempFolder.h"

namespace {

// Loads the template text as NAME.YPT; answers the error number, 0 for none.
int LoadTemplateText(popup::PopupClass& popup, const jxtest::TempFolder& folder, const std::string& text) {
    folder.Write("T.YPT", text);
    popup.setPopupPath(folder.path().string());
    popup.setDataSource("T");
    try {
        popup.LoadTemplate();
        return 0;
    } catch (const vb::Error& e) {
        return e.Number();
    }
}

TEST(PopupTemplate, CommasInTextsReadBackWhole) {
    jxtest::TempFolder folder;
    popup::PopupClass popup;
    ASSERT_EQ(LoadTemplateText(popup, folder,
                               "\"Red, green\"\r\n1\r\n2,\"Colour, shade\"\r\n1\r\n3,30,\"Name, long\"\r\n"),
              0);
    EXPECT_EQ(popup.Title(), "Red, green");
    EXPECT_EQ(popup.Levels(), 1);
    EXPECT_EQ(popup.LevelList()->Item(vb::Variant(int32_t{1}))->QuestionText(), "Colour, shade");
    ASSERT_EQ(popup.Fields()->Count(), 2);
    const auto key = popup.Fields()->Item(vb::Variant(int32_t{1}));
    EXPECT_EQ(key->Name(), "Popup Code");
    EXPECT_EQ(key->InitialIndex(), 0);
    const auto field = popup.Fields()->Item(vb::Variant(int32_t{2}));
    EXPECT_EQ(field->Name(), "Name, long");
    EXPECT_EQ(field->FieldLength(), 30);
    EXPECT_EQ(field->StartCharPos(), 3);
    EXPECT_EQ(field->InitialIndex(), 1);
}

TEST(PopupTemplate, TabSeparatedLinesAndLinesAfterTheLastIgnored) {
    jxtest::TempFolder folder;
    popup::PopupClass popup;
    ASSERT_EQ(
        LoadTemplateText(popup, folder,
                         "\" Parts \"\r\n2\r\n2\t\"Line, cell\"\r\n2\t\"Part\"\r\n1\r\n5\t20\t\"A, b\"\r\n"
                         "junk \"\r\nmore\r\n"),
        0);
    EXPECT_EQ(popup.Title(), "Parts");
    EXPECT_EQ(popup.LevelList()->Count(), 2);
    EXPECT_EQ(popup.LevelList()->Item(vb::Variant(int32_t{1}))->QuestionText(), "Line, cell");
    EXPECT_EQ(popup.LevelList()->Item(vb::Variant(int32_t{2}))->IntialIndex(), 2);
    EXPECT_EQ(popup.Fields()->Item(vb::Variant(int32_t{2}))->Name(), "A, b");
}

TEST(PopupTemplate, MalformedTemplatesGiveTheirErrorWithCollectionsFilledSoFar) {
    const struct {
        const char* what;
        const char* text;
        int error;
        int levels;
        int fields;
    } cases[] = {
        {"last line without CR LF", "\"T\"\r\n1\r\n2,\"Q\"\r\n1\r\n3,10,\"F\"", 9, 1, 1},
        {"count x", "\"T\"\r\n1\r\n2,\"Q\"\r\nx\r\n", 13, 1, 0},
        {"level count x", "\"T\"\r\nx\r\n", 13, 0, 0},
        {"field line without its second separator", "\"T\"\r\n1\r\n2,\"Q\"\r\n2\r\n3,10,\"F\"\r\n13,10\r\n",
         9, 1, 2},
        {"level line without separator", "\"T\"\r\n2\r\n2,\"Q\"\r\nQ2\r\n", 9, 1, 0},
        {"lone quote", "\"T\"\r\n2\r\n2,\"Q\"\r\n2,\"\r\n", 5, 1, 0},
        {"empty", "", 9, 0, 0},
    };
    for (const auto& c : cases) {
        jxtest::TempFolder folder;
        popup::PopupClass popup;
        EXPECT_EQ(LoadTemplateText(popup, folder, c.text), c.error) << c.what;
        EXPECT_EQ(popup.LevelList()->Count(), c.levels) << c.what;
        EXPECT_EQ(popup.Fields()->Count(), c.fields) << c.what;
    }
}

TEST(PopupTemplate, WrittenWithStartsFromTheWidths) {
    jxtest::TempFolder folder;
    popup::PopupClass popup;
    popup.setPopupPath(folder.path().string());
    popup.setDataSource("DEFECTS");
    popuptest::Build(popup, "Defects", {"Class", "Defect"}, {{"Description", 30}, {"Code", 10}}, {});
    popup.Fields()->Item(vb::Variant(int32_t{3}))->setStartCharPos(99);
    popup.WriteTemplate();
    EXPECT_EQ(
        folder.Read("DEFECTS.bpt"),
        "\"Defects\"\r\n2\r\n2,\"Class\"\r\n2,\"Defect\"\r\n2\r\n5,30,\"Description\"\r\n35,10,\"Code\"\r\n");
}

}  // namespace
