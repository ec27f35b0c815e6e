#include <gtest/gtest.h>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "select/tests/ExecutionFixture.h"

namespace jxselect::testing {
namespace {

class SaveRepositoryTest : public ExecutionFixture {
protected:
    void SetUp() override {
        ExecutionFixture::SetUp();
        CreateApplication(
            {{"2004-03-07", "08:00:00", 9.5, "A"}, {"2004-03-07", "13:30:05", std::nullopt, "B"}});
        Open();
    }
    std::string Saved() const { return (temp / "saved").string(); }
};

TEST_F(SaveRepositoryTest, ExecutedViewBecomesAnApplication) {
    Refresh();
    const jxrep::jxDataFieldPtr column = repository->Fields()->Item(vb::Variant(3));
    column->setActiveRules(std::make_shared<jxrep::jxRules>());
    column->SetActiveRule(repository->Rules()->Item(vb::Variant("C")));
    column->SetActiveRule(repository->Rules()->Item(vb::Variant("A")));
    select->SaveRepository(repository, Saved());

    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(Saved()));
    ASSERT_TRUE(saved.FileExists());
    EXPECT_EQ(saved.Title(), "Line 1");
    EXPECT_EQ(saved.History(), -1);
    EXPECT_EQ(saved.Xaxis(), 2);
    ASSERT_EQ(saved.Fields()->Count(), 6);
    const jxaccess::Field& diameter = *saved.Fields()->Item(3);
    EXPECT_EQ(diameter.Name(), "Diameter");
    EXPECT_EQ(diameter.FieldType(), "N");
    EXPECT_EQ(diameter.Length(), 6);
    EXPECT_EQ(diameter.Decimals(), 2);
    EXPECT_EQ(diameter.USLflag(), "F");
    EXPECT_DOUBLE_EQ(diameter.USL(), 10.25);
    EXPECT_EQ(diameter.Rules(), "CA");
    EXPECT_EQ(saved.Fields()->Item(1)->FieldType(), "T");

    ASSERT_EQ(saved.RecordCount(), 2);
    saved.GetRecord(vb::Variant(int32_t{2}));
    EXPECT_EQ(vb::CStr(saved.Value(vb::Variant(int16_t{1}))), "2004-03-07");
    EXPECT_EQ(vb::CStr(saved.Value(vb::Variant(int16_t{2}))), "13:30:05");
    EXPECT_TRUE(saved.Value(vb::Variant(int16_t{3})).IsNull());
    EXPECT_EQ(vb::CStr(saved.Value(vb::Variant(int16_t{4}))), "B");
    EXPECT_EQ(progress.values.back(), 2);
    EXPECT_EQ(progress.open, 0);
}

TEST_F(SaveRepositoryTest, NumericCellsAreStoredAsNumbersOrMissing) {
    struct Case {
        vb::Variant cell;  // Empty: never written
        vb::Variant stored;
    };
    const std::vector<Case> cases = {
        {vb::Variant("12.5"), vb::Variant(12.5)}, {vb::Variant("word"), vb::Variant::Null()},
        {vb::Variant(""), vb::Variant::Null()},   {vb::Variant::Null(), vb::Variant::Null()},
        {vb::Variant(), vb::Variant(0.0)},
    };
    jxrep::JxRepository rep;
    rep.Fields()->Add("Date", jxrep::jxDateTime, 8);
    rep.Fields()->Add("Time", jxrep::jxDateTime, 8);
    rep.Fields()->Add("Value", jxrep::jxNumeric, 6, 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i + 1);
        rep.SetValue(row, 1, {vb::Variant(vb::DateSerial(2004, 3, 7))});
        if (!cases[i].cell.IsEmpty()) rep.SetValue(row, 3, {cases[i].cell});
    }
    auto shared = std::shared_ptr<jxrep::JxRepository>(&rep, [](jxrep::JxRepository*) {});
    select->SaveRepository(shared, Saved());

    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(Saved()));
    ASSERT_EQ(saved.RecordCount(), static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        saved.GetRecord(vb::Variant(static_cast<int32_t>(i + 1)));
        const vb::Variant v = saved.Value(vb::Variant(int16_t{3}));
        EXPECT_EQ(v.IsNull(), cases[i].stored.IsNull()) << i;
        if (!v.IsNull()) {
            EXPECT_DOUBLE_EQ(vb::CDbl(v), vb::CDbl(cases[i].stored)) << i;
        }
        EXPECT_EQ(vb::CStr(saved.GetFieldText(1)), "2004-03-07") << i;
    }
}

TEST_F(SaveRepositoryTest, EmptyRepositoryGivesTemplateAndEmptyDataFile) {
    CurrentView().BegDateTimeText = "2030-01-01 00:00:00";
    CurrentView().EndDateTimeText = "2030-01-02 00:00:00";
    CurrentView().FromType = 0;
    CurrentView().ToType = 0;
    Refresh();
    ASSERT_EQ(repository->RecordCount(), 0);
    select->SaveRepository(repository, Saved());
    jxaccess::JXaccess saved;
    saved.OpenFile(vb::Variant(Saved()));
    EXPECT_EQ(saved.Fields()->Count(), 6);
    EXPECT_EQ(saved.RecordCount(), 0);
}

TEST_F(SaveRepositoryTest, AWriteTheEngineCannotMakeReachesTheCaller) {
    Refresh();
    files::createFolder(Saved() + ".jxd");  // the records have nowhere to go
    try {
        select->SaveRepository(repository, Saved());
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), vb::err::PathFileAccessError);
        EXPECT_EQ(e.Source(), "JXaccessClass");
        EXPECT_EQ(e.Description(), "Path/File access error");
    }
}

}  // namespace
}  // namespace jxselect::testing
