/*
 * Drives the application properties window, and the size and usage texts behind it, against a
 * file-lock service that the tests script themselves. The window reaches that service through the
 * class registry, so a test never holds the service object: it sets static fields first, and the
 * answers travel from there. The service hands out a collection, which hands out one object for
 * each user. A test that wants the service has to register it, and the fixture removes it again at
 * the end.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "platform/com/ClassFactory.h"
#include "platform/com/MemberTable.h"
#include "platform/fs/File.h"
#include "select/JXselect.h"
#include "testing/QtTesting.h"
#include "viewer/shell/AppProperties.h"
#include "viewer/shell/qt/frmAppProps.h"
#include "viewer/tests/ApplicationFixture.h"

namespace viewer {
namespace {

// One scripted holder of the file. {2, "ann", "PC-7"} comes out as "In use 2 time(s) by user 'ann'
// on computer(s) 'PC-7'".
struct LockUser {
    int32_t count;
    std::string user, computer;
};

// A file-lock service that answers as it is told.
class FakeUser : public com::Dispatchable<FakeUser> {
public:
    explicit FakeUser(LockUser u) : u_(std::move(u)) {}
    static const com::MemberTable<FakeUser>& Members() {
        static const auto table = com::MemberTable<FakeUser>("LockUser")
                                      .Property("Count", &FakeUser::Count)
                                      .Property("UserName", &FakeUser::UserName)
                                      .Property("ComputerName", &FakeUser::ComputerName);
        return table;
    }
    int32_t Count() const { return u_.count; }
    std::string UserName() const { return u_.user; }
    std::string ComputerName() const { return u_.computer; }

private:
    LockUser u_;
};

class FakeUsers : public com::Dispatchable<FakeUsers> {
public:
    explicit FakeUsers(std::vector<LockUser> users) : users_(std::move(users)) {}
    static const com::MemberTable<FakeUsers>& Members() {
        static const auto table =
            com::MemberTable<FakeUsers>("LockUsers").Property("Count", &FakeUsers::Count);
        return table;
    }
    int32_t Count() const { return static_cast<int32_t>(users_.size()); }
    // Makes a new object from each entry at every call, in list order. Each one holds its own copy
    // of the entry, so it does not depend on this collection staying alive.
    std::vector<vb::Variant> NewEnum() override {
        std::vector<vb::Variant> items;
        for (const LockUser& u : users_) items.emplace_back(vb::ObjectPtr(std::make_shared<FakeUser>(u)));
        return items;
    }

private:
    std::vector<LockUser> users_;
};

class FakeLockService : public com::Dispatchable<FakeLockService> {
public:
    // Static, because the factory creates the service and these fields are the test's only way to
    // it. They outlast a test, which is why SetUp resets the answers; askedPath keeps the last
    // path asked about.
    static inline bool open = false;
    static inline std::vector<LockUser> users;
    static inline std::string askedPath;
    static const com::MemberTable<FakeLockService>& Members() {
        static const auto table = com::MemberTable<FakeLockService>("Application")
                                      .Method("IsFileOpen", &FakeLockService::IsFileOpen)
                                      .Method("GetFileLockInfo", &FakeLockService::GetFileLockInfo)
                                      .Method("GetExtendedError", &FakeLockService::GetExtendedError)
                                      .Property("LockUsers", &FakeLockService::LockUsers);
        return table;
    }
    bool IsFileOpen(const std::string& path) {
        askedPath = path;
        return open;
    }
    int32_t GetFileLockInfo(const std::string&) { return 0; }
    std::string GetExtendedError(int32_t) { return ""; }
    // Copies the list as it is now, so a later change to users shows only in a collection fetched
    // after it.
    vb::ObjectPtr LockUsers() { return std::make_shared<FakeUsers>(users); }
};

class AppPropsTest : public testing::SampleFixture {
protected:
    // The QApplication must exist before the first widget is built, so it comes first.
    void SetUp() override {
        jxtesting::App();
        SampleFixture::SetUp();
        FakeLockService::open = false;
        FakeLockService::users.clear();
    }
    // Without this the registration could outlast its test, and the last test counts on there
    // being no service.
    void TearDown() override {
        com::UnregisterClass(kFileLockService);
        SampleFixture::TearDown();
    }
    void RegisterService() {
        com::RegisterClass(kFileLockService, [] { return std::make_shared<FakeLockService>(); });
    }
    // Gives the window an open application to take the title and the record counts from. The last
    // test leaves this out and expects those boxes to be empty.
    void OpenSample() {
        TheViewerState().select = jxselect::JXselect::Create();
        TheViewerState().select->setFilename(AppPath(""));
        TheViewerState().select->Initialize(true);
    }
    static std::string Text(QLineEdit& box) { return box.text().toStdString(); }
};

TEST_F(AppPropsTest, TheSampleWithTwoUsers) {
    OpenSample();
    RegisterService();
    FakeLockService::open = true;
    FakeLockService::users = {{2, "ann", "PC-7"}, {1, "bob", "PC-9"}};
    qt::frmAppProps window(TheViewerState(), nullptr);
    window.setfilename(AppPath());
    window.show();
    EXPECT_EQ(window.windowTitle(), "Application Properties");
    EXPECT_EQ(Text(window.txtFilename()), "Line1");
    EXPECT_EQ(Text(window.txtPathName()), AppFolder());
    EXPECT_EQ(Text(window.txtAppTitle()), "Line 1 - Shaft machining");
    EXPECT_EQ(Text(window.txtNumRecords()), "294");
    EXPECT_EQ(Text(window.txtNumFields()), "7");
    // 3,975 / 1024 = 3.88 to two decimals.
    EXPECT_EQ(Text(window.txtTempFileSize()), "3.88 KB (3,975 Bytes)");
    EXPECT_FALSE(window.txtDataLastModified().text().isEmpty());
    EXPECT_TRUE(window.txtTempFileSize().isReadOnly());
    EXPECT_EQ(UsageInformation(AppPath(".JXD")),
              "In use 2 time(s) by user 'ann' on computer(s) 'PC-7'\r\n"
              "In use 1 time(s) by user 'bob' on computer(s) 'PC-9'\r\n");
    // Both user lines end in a line break, so splitting gives three pieces, the last one empty.
    EXPECT_EQ(window.txtUsers().toPlainText().split('\n').size(), 3);
    EXPECT_EQ(FakeLockService::askedPath, AppPath(".JXD"));
    jxtesting::Screenshot(window, "viewer_app_properties.png");

    // users still holds ann and bob here, so the refreshed text has to follow IsFileOpen and not
    // the list.
    FakeLockService::open = false;
    window.cmdRefresh().click();
    EXPECT_EQ(window.txtUsers().toPlainText(), "File is not in use.");
    window.cmdClose().click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AppPropsTest, ShowsItsTextsWhole) {
    OpenSample();
    RegisterService();
    FakeLockService::open = true;
    FakeLockService::users = {{2, "ann", "PC-7"}};
    qt::frmAppProps window(TheViewerState(), nullptr);
    window.setfilename(AppPath());
    jxtesting::ExpectLegible(window, "viewer_app_properties");
    FakeLockService::open = false;
}

TEST_F(AppPropsTest, SizesAreGroupedAndTheServiceMayBeMissing) {
    EXPECT_EQ(SizeText(12800), "12.50 KB (12,800 Bytes)");
    const std::filesystem::path big = temp / "apps" / "Big.jxd";
    files::WriteAllBytes(big.string(), "");
    // Sets the length without writing the content. 5,000,000,000 is more than 32 bits can hold, so
    // a size cut to 32 bits would show here; 5,000,000,000 / 1024 = 4,882,812.5.
    std::filesystem::resize_file(big, 5000000000ULL);
    qt::frmAppProps window(TheViewerState(), nullptr);
    window.setfilename((temp / "apps" / "Big.jxt").string());
    EXPECT_EQ(Text(window.txtDataFileSize()), "4,882,812.50 KB (5,000,000,000 Bytes)");
    // Only Big.jxd was written; a size that cannot be read leaves its box empty instead of showing
    // zero.
    EXPECT_EQ(Text(window.txtTempFileSize()), "");
    EXPECT_EQ(Text(window.txtAppTitle()), "");
    EXPECT_EQ(Text(window.txtNumRecords()), "");
    EXPECT_EQ(Text(window.txtFilename()), "Big");
    // No service is registered in this test: the box stays empty and no message is shown.
    EXPECT_TRUE(window.txtUsers().toPlainText().isEmpty());
    EXPECT_TRUE(ui::headless::Log().empty());
}

}  // namespace
}  // namespace viewer
