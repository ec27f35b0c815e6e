/*
 * Covers the list of recent files in memory and its copy in the registry. The first tests use the
 * collection directly and by name as scripts do; those on RecentFilesStore write and read the
 * numbered registry values behind it, along with the details switch and the home directory.
 * Positions in the list and value names in the registry both start at 1, so entry n is stored
 * under the name n. Writing also tidies the list it is given, which the tests check on the list
 * and on the stored values.
 */
#include <gtest/gtest.h>

#include "dialogs/DialogSettings.h"
#include "dialogs/RecentFiles.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/com/Dispatch.h"
#include "platform/vb/Error.h"

namespace {

using jxdlg::RecentFiles;

// Returns 0 when the step raises nothing. Exceptions other than vb::Error pass through and fail
// the test.
int ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const vb::Error& e) {
        return e.Number();
    }
    return 0;
}

std::vector<std::string> NamesOf(const RecentFiles& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry->FileName());
    return names;
}

// Item takes either a position or a key. Keys begin with a letter, so they cannot be mistaken for
// a position, and they stay with the entry when AddFirst shifts its position: b is second here but
// is still found by its key.
TEST(RecentFiles, AddAppendsAddFirstInsertsAndKeysAreUnique) {
    RecentFiles list;
    auto b = list.Add("C:\\A\\b.jxt", "C:\\A\\", "B", 3, "2003-07-15 14:05:09", 12);
    auto a = list.AddFirst("C:\\A\\a.jxt");
    list.Add("C:\\A\\c.jxt");
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"C:\\A\\a.jxt", "C:\\A\\b.jxt", "C:\\A\\c.jxt"}));
    EXPECT_EQ(b->Title(), "B");
    EXPECT_EQ(b->RecordCount(), 3);
    EXPECT_EQ(b->FileSize(), 12);
    EXPECT_EQ(b->PathName(), "C:\\A\\");
    EXPECT_EQ(a->Key().front(), 'k');
    EXPECT_NE(a->Key(), b->Key());
    EXPECT_EQ(list.Item(vb::Variant(b->Key()))->FileName(), "C:\\A\\b.jxt");
    EXPECT_EQ(list.Item(vb::Variant(int32_t{1}))->FileName(), "C:\\A\\a.jxt");
}

// The collection indexes an entry by the key it had when added. Setting another key changes only
// the entry's own property, so the new key finds nothing.
TEST(RecentFiles, ChangingAKeyKeepsTheEntryUnderItsFirstKey) {
    RecentFiles list;
    auto entry = list.Add("x.jxt");
    std::string first = entry->Key();
    entry->setKey("renamed");
    EXPECT_EQ(list.Item(vb::Variant(first)), entry);
    EXPECT_EQ(ErrorOf([&] { list.Item(vb::Variant("renamed")); }), vb::err::InvalidProcedureCall);
}

// A bad position and an unknown key raise different errors, and callers may tell them apart by
// number. Position 0 is out of range like any position past the end.
TEST(RecentFiles, MissingPositionsAndKeysRaiseTheCollectionsErrors) {
    RecentFiles list;
    list.Add("x.jxt");
    EXPECT_EQ(ErrorOf([&] { list.Item(vb::Variant(int32_t{2})); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { list.Item(vb::Variant(int32_t{0})); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { list.Remove(vb::Variant("k0")); }), vb::err::InvalidProcedureCall);
    list.Remove(vb::Variant(int32_t{1}));
    EXPECT_EQ(list.Count(), 0);
}

// The call by name may leave out trailing arguments, as the C++ one may. Item hands back an object
// that answers to names in turn, so a script can go on to its properties.
TEST(RecentFiles, ScriptsCallTheListByName) {
    auto list = std::make_shared<RecentFiles>();
    com::CallMethod(*list, "Add", {vb::Variant("C:\\b.jxt")});
    com::CallMethod(*list, "AddFirst", {vb::Variant("C:\\a.jxt"), vb::Variant("C:\\")});
    EXPECT_EQ(vb::CLng(com::GetProperty(*list, "Count")), 2);
    auto first = com::AsDispatch(com::GetProperty(*list, "Item", {vb::Variant(int32_t{1})}));
    ASSERT_TRUE(first);
    EXPECT_EQ(vb::CStr(com::GetProperty(*first, "FileName")), "C:\\a.jxt");
    EXPECT_EQ(list->NewEnum().size(), 2u);
}

// The repeats are neither adjacent nor spelled alike, so comparing neighbours or exact texts would
// not do. Of the six names two remain, each in its first spelling and in the original order.
TEST(RemoveDuplicateFiles, KeepsTheFirstOfEveryNameIgnoringCase) {
    RecentFiles list;
    for (const char* name :
         {"C:\\A\\x.jxt", "c:\\a\\X.JXT", "C:\\A\\x.jxt", "C:\\B\\y.jxt", "C:\\A\\x.jxt", "c:\\b\\Y.jxt"})
        list.Add(name);
    jxdlg::RemoveDuplicateFiles(list);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"C:\\A\\x.jxt", "C:\\B\\y.jxt"}));
}

class RecentFilesStore : public dlgtest::DialogTest {};

// Reading empties the list, then asks for "1", "2" and so on until a name is missing. Value "4" is
// stored but not reached, because "3" is not there. The folder is derived from the name, as only
// names are stored.
TEST_F(RecentFilesStore, ReadsValuesInOrderUpToTheFirstGap) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(0));
    key.SetString("1", "C:\\Apps\\one.jxt");
    key.SetString("2", "C:\\Apps\\two.jxt");
    key.SetString("4", "C:\\Apps\\four.jxt");
    RecentFiles list;
    list.Add("stale.jxt");
    jxdlg::ReadRecentFiles(list, 0);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"C:\\Apps\\one.jxt", "C:\\Apps\\two.jxt"}));
    EXPECT_EQ(list.Item(vb::Variant(int32_t{1}))->PathName(), "C:\\Apps\\");
}

// The limit is 260 characters with the closing zero: 3 + 256 + 1 = 260 fits, 3 + 257 + 1 = 261
// does not. An overlong value acts like a gap, so the short third value is not read either.
TEST_F(RecentFilesStore, AValueTooLongForTheBufferEndsTheList) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(0));
    key.SetString("1", "C:\\" + std::string(256, 'a'));  // 259 characters: fits with its zero
    key.SetString("2", "C:\\" + std::string(257, 'b'));
    key.SetString("3", "C:\\c.jxt");
    RecentFiles list;
    jxdlg::ReadRecentFiles(list, 0);
    EXPECT_EQ(list.Count(), 1);
}

// Flags outside the known kinds fall back to the templates key, as 7 does.
TEST_F(RecentFilesStore, EachKindHasItsOwnKey) {
    const struct {
        int flags;
        const char* key;
    } cases[] = {
        {0, "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\recentfiles\\templates"},
        {1, "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\recentfiles\\datafiles"},
        {2, "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\recentfiles\\popupfiles"},
        {7, "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\recentfiles\\templates"},
    };
    for (const auto& c : cases) {
        // Cases 0 and 7 share a key, so names left by the first must not be there to satisfy the
        // last.
        registry::DeleteKey(c.key);
        RecentFiles list;
        list.Add("C:\\kind" + std::to_string(c.flags));
        jxdlg::WriteRecentFiles(list, c.flags);
        auto key = registry::OpenKey(c.key);
        ASSERT_TRUE(key) << c.flags;
        EXPECT_EQ(key->QueryString("1"), "C:\\kind" + std::to_string(c.flags)) << c.flags;
        RecentFiles back;
        jxdlg::ReadRecentFiles(back, c.flags);
        EXPECT_EQ(NamesOf(back), NamesOf(list)) << c.flags;
    }
}

// The list holds 1 + 25 + 1 = 27 names. Dropping the second spelling of dup leaves 26, and the cut
// to 20 keeps dup and f1 to f19. The caller's list is shortened as well, not just the stored copy.
TEST_F(RecentFilesStore, WritingKeepsTwentyUniqueNamesAndDropsTheRest) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(0));
    // More old values than the limit, so that 21 and 22 have to be deleted and not merely left
    // over after the new ones.
    for (int n = 1; n <= 22; ++n) key.SetString(std::to_string(n), "old");
    RecentFiles list;
    list.Add("C:\\dup.jxt");
    for (int n = 1; n <= 25; ++n) list.Add("C:\\f" + std::to_string(n) + ".jxt");
    list.Add("c:\\DUP.jxt");
    jxdlg::WriteRecentFiles(list, 0);
    EXPECT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Item(vb::Variant(int32_t{20}))->FileName(), "C:\\f19.jxt");
    EXPECT_EQ(key.CountValues(), 20u);
    EXPECT_EQ(key.QueryString("1"), "C:\\dup.jxt");
    EXPECT_EQ(key.QueryString("20"), "C:\\f19.jxt");
    EXPECT_FALSE(key.QueryValue("21"));
}

// Without the deletion the old names would come back at the next read.
TEST_F(RecentFilesStore, AnEmptyListDeletesEveryStoredName) {
    registry::Key key = registry::CreateKey(jxdlg::RecentFilesKey(1));
    key.SetString("1", "a");
    key.SetString("2", "b");
    RecentFiles list;
    jxdlg::WriteRecentFiles(list, 1);
    EXPECT_EQ(key.CountValues(), 0u);
}

// Any number but zero counts as true, and so does the word True in either case shown. Other texts
// read as false instead of raising a conversion error, and so does a missing key.
TEST_F(RecentFilesStore, DetailsSwitchReadsBooleansOnly) {
    const struct {
        const char* stored;
        bool details;
    } cases[] = {{"1", true},  {"-1", true},     {"5", true},    {"True", true}, {"true", true},
                 {"0", false}, {"False", false}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        registry::CreateKey(jxdlg::kDialogKey).SetString("Details", c.stored);
        EXPECT_EQ(jxdlg::ReadDetails(), c.details) << c.stored;
    }
    registry::DeleteKey(jxdlg::kDialogKey);
    EXPECT_FALSE(jxdlg::ReadDetails());
    jxdlg::WriteDetails(true);
    // Opens the key by its spelled-out path, so a change to the constant that would lose users'
    // stored settings fails here.
    EXPECT_EQ(
        registry::OpenKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVENIC\\PRODUCTS\\JXDLG")->QueryString("Details"),
        "1");
    jxdlg::WriteDetails(false);
    EXPECT_FALSE(jxdlg::ReadDetails());
}

// Reading before anything was stored gives an empty text, not an error. The path is kept exactly
// as passed, trailing separator included.
TEST_F(RecentFilesStore, HomeDirectoryIsStoredAsGiven) {
    EXPECT_EQ(jxdlg::ReadHomeDir(), "");
    jxdlg::WriteHomeDir("C:\\Apps\\");
    EXPECT_EQ(jxdlg::ReadHomeDir(), "C:\\Apps\\");
    jxdlg::WriteHomeDir("");
    EXPECT_EQ(registry::OpenKey(jxdlg::kDialogKey)->QueryString("HomeDir"), "");
}

}  // namespace
