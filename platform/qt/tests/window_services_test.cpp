/*
 * Tests the services that join the core to Qt: stored window placements, modal dialogs, the
 * printer, timers, file watching and pictures. Several of them keep state for the whole process,
 * such as the modal driver, the shared printer and the loop hooks, so the tests that set these put
 * them back before they end. Where something arrives through the event loop, the test turns the
 * loop itself and gives up after five seconds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/qt/Install.h"
#include "platform/qt/Picture.h"
#include "platform/qt/Printer.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/registry/Registry.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

namespace {

using qttest::App;

constexpr const char* kKey = "HKEY_LOCAL_MACHINE\\Software\\Tarvenic\\Products\\Test\\Window";

class Placement : public ::testing::Test {
protected:
    // The screen and the dialogs these tests use need the application to exist.
    Placement() { App(); }
    jxtest::TempFolder temp_;
};

// Reads the raw registry values as well as the round trip, so the stored form is fixed too:
// decimal texts, with the maximised state as "2".
TEST_F(Placement, StoredAsDecimalTextsAndReadBack) {
    jxqt::WriteWindowPlacement(kKey, {150, 300, 9000, 7000, jxqt::vbMaximized});
    auto key = registry::OpenKey(kKey);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->QueryString("Left"), "150");
    EXPECT_EQ(key->QueryString("WindowState"), "2");
    jxqt::WindowPlacement back = jxqt::ReadWindowPlacement(kKey);
    EXPECT_EQ(back.top, 300);
    EXPECT_EQ(back.width, 9000);
    EXPECT_EQ(back.height, 7000);
    EXPECT_EQ(back.windowState, jxqt::vbMaximized);
}

// Each value falls back by itself: "12.5" and "abc" give the defaults 7 and 8, while "4000" is
// taken beside them. A number stored as a DWORD is read as well as a text, and a key that does not
// exist gives the defaults throughout.
TEST_F(Placement, ValuesThatAreNoWholeNumberKeepTheDefaults) {
    registry::Key key = registry::CreateKey(kKey);
    key.SetString("Left", "12.5");
    key.SetString("Top", "abc");
    key.SetString("Width", "4000");
    key.SetDWord("Height", 5000);
    jxqt::WindowPlacement back = jxqt::ReadWindowPlacement(kKey, {7, 8, 9, 10, 0});
    EXPECT_EQ(back.left, 7);
    EXPECT_EQ(back.top, 8);
    EXPECT_EQ(back.width, 4000);
    EXPECT_EQ(back.height, 5000);
    EXPECT_EQ(jxqt::ReadWindowPlacement("HKEY_LOCAL_MACHINE\\Nowhere", {1, 2, 3, 4, 0}).width, 3);
}

// Stored sizes and the minimum are in twips, the window's in pixels; at 96 dots an inch 15 twips
// make a pixel, so 8985 is 599. The first case is raised to the minimum, the second cut to the
// screen, and the third keeps its size but is moved back from a place off the screen.
TEST_F(Placement, WindowIsClampedToItsMinimumAndToTheScreen) {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        jxqt::WindowPlacement stored;
        bool centred;
        QSize expected;
    } cases[] = {
        {{0, 0, 5000, 3000, 0}, true, QSize(jxqt::TwipsToPixels(8985), jxqt::TwipsToPixels(6480))},
        {{0, 0, 100000, 100000, 0}, false, screen.size()},
        {{-3000, 90000, 9000, 7000, 1}, false, QSize(jxqt::TwipsToPixels(9000), jxqt::TwipsToPixels(7000))},
    };
    for (const auto& c : cases) {
        QDialog window;
        jxqt::ApplyPlacement(window, c.stored, {QSize(8985, 6480), c.centred});
        EXPECT_EQ(window.size(), c.expected) << c.stored.width;
        EXPECT_TRUE(screen.contains(window.geometry())) << c.stored.width;
        // The third case was stored with state 1, and the window must still not come up minimised.
        EXPECT_FALSE(window.isMinimized());
        EXPECT_EQ(window.minimumSize(), QSize(jxqt::TwipsToPixels(8985), jxqt::TwipsToPixels(6480)));
        if (c.centred) {
            EXPECT_EQ(window.geometry().center().x(), screen.center().x());
        }
    }
}

// PlacementOf must give the size the window returns to, not the one it has while maximised, or
// saving it would lose the normal size. The tolerance of 15 twips is one pixel at 96 dots an inch,
// for the rounding between the units.
TEST_F(Placement, MaximisedWindowKeepsItsNormalRectangle) {
    QDialog window;
    jxqt::ApplyPlacement(window, {0, 0, 9000, 7000, jxqt::vbMaximized}, {QSize(100, 100), true});
    window.show();
    // Lets the change of window state take effect before it is read.
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    jxqt::WindowPlacement placement = jxqt::PlacementOf(window);
    EXPECT_EQ(placement.windowState, jxqt::vbMaximized);
    EXPECT_NEAR(placement.width, 9000, 15);
    EXPECT_NEAR(placement.height, 7000, 15);
    window.showNormal();
    QApplication::processEvents();
    EXPECT_EQ(jxqt::PlacementOf(window).width, jxqt::PixelsToWholeTwips(window.width()));
}

// With nobody to answer, RunModal closes the dialog and returns false, where waiting would hang
// the test run. A driver set for testing stands in for the user.
TEST(RunModal, WithoutADisplayNothingWaits) {
    App();
    QDialog dialog;
    dialog.setWindowTitle("Ask");
    EXPECT_FALSE(jxqt::RunModal(dialog));  // closed for want of anyone to answer
    EXPECT_FALSE(dialog.isVisible());

    bool driven = false;
    jxqt::SetModalDriverForTesting([&](QDialog& shown) {
        // Noted inside the driver, since the dialog is hidden again once it has been accepted.
        driven = shown.isVisible() && shown.isModal();
        shown.accept();
    });
    QDialog second;
    EXPECT_TRUE(jxqt::RunModal(second));
    jxqt::SetModalDriverForTesting(nullptr);
    EXPECT_TRUE(driven);
    EXPECT_EQ(second.result(), QDialog::Accepted);
}

// Choose returns null only when the dialog was shown and refused. The NotAsked case has a driver
// that would refuse, so getting a device proves that no dialog was run. A driver that neither
// accepts nor rejects counts as no answer, and printing goes ahead.
TEST(Printer, ThePrintDialogDecidesOnlyWhereSomeoneAnswersIt) {
    App();
    struct Case {
        const char* name;
        bool ask;
        std::function<void(QDialog&)> answer;  // none: no one there
        bool printed;
    };
    const Case cases[] = {
        {"NotAsked", false, [](QDialog& d) { d.reject(); }, true},
        {"NoOneThere", true, nullptr, true},
        {"Accepted", true, [](QDialog& d) { d.accept(); }, true},
        {"Cancelled", true, [](QDialog& d) { d.reject(); }, false},
        {"SomeOtherDialogsDriver", true, [](QDialog&) {}, true},
    };
    jxqt::Printer& printer = jxqt::Printer::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.setOutputFile("/tmp/chosen.pdf");
        jxqt::SetModalDriverForTesting(c.answer);
        QPrinter* device = printer.Choose("Report", nullptr, c.ask);
        // Taken off before the checks, so the driver does not stay set for later dialogs.
        jxqt::SetModalDriverForTesting(nullptr);
        EXPECT_EQ(device != nullptr, c.printed);
        if (device) {
            EXPECT_EQ(device, &printer.Device());
        }
        // The output file and the document name hold in each case, after a cancelled dialog too.
        EXPECT_EQ(printer.Device().outputFileName(), "/tmp/chosen.pdf");
        EXPECT_EQ(printer.Device().docName(), "Report");
    }
    // Current() is shared, so the file name set here must not reach later users of the printer.
    printer.Reset();
}

// The callback stops its own timer on the third tick. It can do so because ticks come only from
// the event loop, after StartTimer has returned and id has been set.
TEST(QtEventLoop, CoreTimersTickOnTheQtLoop) {
    App();
    jxqt::InstallWindowLayer();
    int ticks = 0;
    ui::TimerId id = 0;
    id = ui::StartTimer(1, [&] {
        if (++ticks == 3) ui::StopTimer(id);
    });
    QElapsedTimer guard;
    guard.start();
    while (ticks < 3 && guard.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // One more turn of the loop, in which a timer that had not stopped could tick a fourth time.
    QApplication::processEvents();
    EXPECT_EQ(ticks, 3);
    ui::InstallLoopHooks({});
    ui::RemoveHooks();
}

// The watcher finds Watched.txt under a name in capitals and later reports the path as it was
// asked for, not as it is on disk, so a caller can compare it with its own text. A file that does
// not exist is refused with false.
TEST(QtEventLoop, WatchedFilesReportTheirChanges) {
    App();
    jxtest::TempFolder temp;
    temp.Write("Watched.txt", "one");
    std::vector<std::string> changed;
    jxqt::FileWatcher watcher([&](const std::string& path) { changed.push_back(path); });
    std::string asked = (temp.path() / "WATCHED.TXT").string();
    ASSERT_TRUE(watcher.Watch(asked));
    EXPECT_FALSE(watcher.Watch((temp.path() / "none.txt").string()));
    temp.Write("Watched.txt", "two two");
    QElapsedTimer guard;
    guard.start();
    // The change is reported through the event loop, so the loop is turned in waits of at most 50
    // ms until it arrives.
    while (changed.empty() && guard.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.front(), asked);
}

// The file is found although the case of its name differs. What counts is the content, not the
// extension: a text named .bmp raises error 481.
TEST(Picture, LoadsBitmapsAndRefusesOtherFiles) {
    App();
    jxtest::TempFolder temp;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((temp.path() / "Banner.bmp").string())));
    EXPECT_EQ(jxqt::LoadPicture((temp.path() / "banner.BMP").string())->Image().size(), QSize(4, 3));
    temp.Write("text.bmp", "not a picture");
    try {
        jxqt::LoadPicture((temp.path() / "text.bmp").string());
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 481);
    }
}

}  // namespace
