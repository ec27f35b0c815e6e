/*
 * Checks the keyed lists that hold templates, records and values: adding, looking up by position
 * or key, removing and walking in order. Positions start at 1 and keys ignore letter case. Errors
 * are compared by their vb::Error number, and sub-collections that were not supplied come into
 * being when first read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "sync/DeviceLists.h"

namespace jxsync {
namespace {

// Gives 0 when the call raises nothing, so a missing error shows up as a wrong number. Exceptions
// of other types pass through and fail the test.
int ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

TEST(DeviceLists, AddSetsEveryPropertyFromItsArgumentOrder) {
    Templates templates;
    auto records = std::make_shared<Records>();
    // The record list is filled first and then handed over whole, so the template's Records() must
    // return these same entries.
    records->Add("2005-07-08 16:30:08", true, "C:\\A.JXT", "\\T\\A\\20050708163008.OUT", "Main", "R - 1");
    auto t = templates.Add("View", "Title", "2005-01-01 00:00:00", "\\T\\A\\A.JXT", "A[View]", 0, "C:\\A.JXT",
                           records, "T - A");
    EXPECT_EQ(t->Viewname, "View");
    EXPECT_EQ(t->Title, "Title");
    EXPECT_EQ(t->DateTime, "2005-01-01 00:00:00");
    EXPECT_EQ(t->PPCPath, "\\T\\A\\A.JXT");
    EXPECT_EQ(t->PPCName, "A[View]");
    EXPECT_EQ(t->Path, "C:\\A.JXT");
    EXPECT_EQ(t->Key, "T - A");
    const auto& r = t->Records().Item(1);
    EXPECT_EQ(r->DateTime, "2005-07-08 16:30:08");
    EXPECT_TRUE(r->Download);
    EXPECT_EQ(r->TemplatePath, "C:\\A.JXT");
    EXPECT_EQ(r->PPCPath, "\\T\\A\\20050708163008.OUT");
    EXPECT_EQ(r->Viewname, "Main");
    EXPECT_EQ(r->Key, "R - 1");
}

TEST(DeviceLists, KeysIgnoreCaseAndADuplicateAddsNothing) {
    Records records;
    records.Add("a", true, "", "", "", "R - X");
    // The key differs from the first one only in case, which is enough to be refused.
    EXPECT_EQ(ErrorNumberOf([&] { records.Add("b", true, "", "", "", "r - x"); }),
              vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(records.Count(), 1);
    // The first entry still answers to the key, so the refused Add did not overwrite it.
    EXPECT_EQ(records.Item("r - X")->DateTime, "a");
    records.Add("c", false, "", "", "", "");  // no key: always added
    records.Add("d", false, "", "", "", "");
    EXPECT_EQ(records.Count(), 3);
}

TEST(DeviceLists, ItemRemoveAndOrder) {
    Values values;
    values.Add(vb::Variant("1"), 3);
    values.Add(vb::Variant("2"), 3);
    values.Add(vb::Variant("3"), 7, "K");
    std::vector<int> order;
    for (const auto& v : values) order.push_back(v->VarNO);
    EXPECT_EQ(order, (std::vector<int>{3, 3, 7}));
    // Later entries move up: after removing position 1, the value "2" is found there.
    values.Remove(1);
    EXPECT_EQ(vb::CStr(values.Item(1)->Value), "2");
    values.Remove("k");
    EXPECT_EQ(values.Count(), 1);
    EXPECT_EQ(ErrorNumberOf([&] { values.Item(2); }), vb::err::SubscriptOutOfRange);
    // Position 0 is as invalid as one past the end, while an unknown key raises a different error
    // number.
    EXPECT_EQ(ErrorNumberOf([&] { values.Item(0); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { values.Item("none"); }), vb::err::InvalidProcedureCall);
}

TEST(DeviceLists, MissingSubCollectionsAreCreatedOnRead) {
    PPCINFO info;
    EXPECT_EQ(info.Templates().Count(), 0);
    auto t = info.Templates().Add("", "", "", "", "", 0, "", nullptr, "T - A");
    EXPECT_EQ(t->Records().Count(), 0);
    auto r = t->Records().Add("", true, "", "", "", "R - 1");
    EXPECT_EQ(r->Values().Count(), 0);
    // Fetching the template again shows the record, so Records() created a list that the entry
    // keeps and not a passing copy.
    EXPECT_EQ(info.Templates().Item("t - a")->Records().Count(), 1);
}

}  // namespace
}  // namespace jxsync
