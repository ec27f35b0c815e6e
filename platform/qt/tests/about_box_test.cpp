/*
 * Checks the About box in the forms that several programs give it. Small builders make the setups
 * and a shared table pairs each with the labels it must show; the tests build a box from a setup,
 * read its labels back, click its links, or open it through ShowAbout. The fixture supplies a
 * visible owner window and an empty headless log, so a clicked link can be read back as a log
 * entry. A modal driver plays the user while a box waits, and must be removed before the variables
 * it refers to go away.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

#include "platform/qt/AboutBox.h"
#include "platform/qt/MakerContact.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"

namespace {

using namespace jxqt;

// The kinds of box the programs show, each as its program sets it up.
AboutSetup ViewerLike() {
    AboutSetup setup;
    setup.title = "JX 5";
    setup.titlePoints = 13.5;
    // VersionText joins the three numbers into one text, here "5.0 Build 12".
    setup.version = VersionText(5, 0, 12);
    setup.website = WebsiteLink();
    setup.heightTwips = 4635;
    // The centring test takes this setup for the box that follows its owner, and a plain suite
    // setup for the one that goes to the middle of the screen.
    setup.centring = AboutCentring::overOwner;
    return setup;
}

AboutSetup SchedulerLike() {
    AboutSetup setup = SuiteAbout("JXSchedule");
    setup.opening = AboutOpening::modeless;
    return setup;
}

AboutSetup SyncLike() {
    AboutSetup setup = SuiteAbout("PocketJXSync", 13.5);
    // The box is application modal, yet ShowAbout returns while it is still open.
    setup.opening = AboutOpening::modalReturning;
    return setup;
}

AboutSetup ImporterLike() {
    // Neither links nor contact lines are set, so the case table expects all three of those labels
    // to be hidden.
    AboutSetup setup;
    setup.title = "Excel to JX Importer";
    setup.titlePoints = 13.5;
    setup.version = VersionText(5, 0, 28);
    setup.heightTwips = 4635;
    return setup;
}

AboutSetup CaptureLike() {
    AboutSetup setup;
    setup.title = "JXRS232 Setup";
    setup.titlePoints = 12;
    setup.notice = "Copyright \u00A9 Tarvenic Software 2026";
    setup.version = "Version 5.0.0";
    // The addresses stand here as plain contact lines and not as links, which is why this case
    // expects the contact block but neither the website nor the email label.
    setup.contactLines = {Maker().website, Maker().email, "Tel: " + Maker().phone};
    setup.okCaption = "OK";
    return setup;
}

// More contact lines than the design has room for: the box grows rather than cut them.
AboutSetup LongContact() {
    AboutSetup setup = SuiteAbout("JX Setup");
    // Appending the list to itself turns the suite's six lines into twelve.
    setup.contactLines += setup.contactLines;
    return setup;
}

struct Case {
    const char* name;
    AboutSetup setup;
    // Which of the three labels must be visible for this setup.
    bool contact, website, email;
};

const std::vector<Case>& Cases() {
    // Built at the first call, so the builders run inside a test and not during static
    // initialisation, before main.
    static const std::vector<Case> cases = {
        {"viewer", ViewerLike(), false, true, false},
        {"suite", SuiteAbout("JX Setup Applications & Co"), true, true, true},
        {"hub", SuiteAbout("JX Setup", kAboutLargeTitlePoints), true, true, true},
        {"scheduler", SchedulerLike(), true, true, true},
        {"sync", SyncLike(), true, true, true},
        {"importer", ImporterLike(), false, false, false},
        {"capture", CaptureLike(), true, false, false},
        {"long contact block", LongContact(), true, true, true},
    };
    return cases;
}

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Entries logged by an earlier test must not count in this one.
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        owner.setGeometry(200, 150, 700, 500);
        owner.show();
    }
    void TearDown() override {
        // Runs even when an ASSERT has left the test early, so no driver outlives the test that
        // set it.
        SetModalDriverForTesting({});
        ui::headless::SetQuiet(false);
    }
    // Must stay ahead of owner: members are built in the order of declaration, and a QWidget needs
    // an existing QApplication.
    QApplication& app = qttest::App();
    QWidget owner;
};

TEST_F(AboutBoxTest, EachProgramsBoxShowsItsTextsAndNoOthers) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        AboutBox box(&owner, c.setup);
        EXPECT_EQ(box.windowTitle(), "About");
        EXPECT_EQ(box.lblAppTitle().text(), c.setup.title);
        EXPECT_TRUE(box.lblAppTitle().font().bold());
        EXPECT_DOUBLE_EQ(box.lblAppTitle().font().pointSizeF(), c.setup.titlePoints);
        EXPECT_EQ(box.lblVersion().text(), c.setup.version);
        EXPECT_EQ(box.cmdOK().text(), c.setup.okCaption);
        // isHidden tells whether the label itself was hidden. isVisible would be false for every
        // label here, because the box is never shown.
        EXPECT_EQ(!box.lblNotice().isHidden(), !c.setup.notice.isEmpty());
        EXPECT_EQ(!box.lblCompanyInfo().isHidden(), c.contact);
        EXPECT_EQ(!box.lblWebsite().isHidden(), c.website);
        EXPECT_EQ(!box.lblEmail().isHidden(), c.email);
        // As wide as the banner, whatever the design said.
        EXPECT_EQ(box.width(), box.findChild<QLabel*>("Image1")->width());
        box.cmdOK().click();
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

TEST_F(AboutBoxTest, TheSuitesBoxShowsTheMakersSixContactLines) {
    AboutBox box(&owner, SuiteAbout("JX Setup"));
    // The label holds the whole contact block as one text, its lines parted by CR LF.
    const QStringList lines = box.lblCompanyInfo().text().split("\r\n");
    ASSERT_EQ(lines.size(), 6);
    // The name line ends in a blank, which belongs to the expected text.
    EXPECT_EQ(lines[0], Maker().name + " ");
    EXPECT_EQ(lines[4], "Tel: " + Maker().phone);
    EXPECT_EQ(lines[5], "Fax: " + Maker().fax);
    EXPECT_EQ(box.lblWebsite().text(), Maker().website);
    EXPECT_EQ(box.lblEmail().text(), Maker().email);
    EXPECT_EQ(VersionText(5, 0, 76), "5.0 Build 76");
}

TEST_F(AboutBoxTest, ClickingALinkAsksTheShellToOpenItsTarget) {
    struct Click {
        const char* name;
        AboutSetup setup;
        bool email;
        QString opened;
    };
    const Click clicks[] = {
        {"viewer's web address", ViewerLike(), false, Maker().website},
        {"suite's web address", SuiteAbout("JX Setup"), false, Maker().website},
        // The title is percent-encoded: an "&" or a blank in it would end or break the subject.
        {"suite's mail", SuiteAbout("JX Setup Applications & Co"), true,
         "mailto:" + Maker().email + "?Subject=JX%20Setup%20Applications%20%26%20Co&Body="},
        {"sync's mail", SyncLike(), true, "mailto:" + Maker().email + "?Subject=PocketJXSync&Body="},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        // Each turn starts with an empty log, so entry 0 is this turn's click.
        ui::headless::Clear();
        AboutBox box(&owner, c.setup);
        box.show();
        QTest::mouseClick(c.email ? &box.lblEmail() : &box.lblWebsite(), Qt::LeftButton);
        // Exactly one request per click; the check is fatal because the next line indexes the log.
        ASSERT_EQ(ui::headless::Log().size(), 1u);
        const ui::Shown& shown = ui::headless::Log()[0];
        EXPECT_EQ(shown.kind, "ShellOpen");
        EXPECT_EQ(shown.prompt, c.opened.toStdString());
        EXPECT_EQ(shown.title, "OPEN");
        EXPECT_EQ(shown.style, 0);
        // The desktop takes the target as an address, never as a file name.
        ui::ShellOpenRequest request;
        request.file = shown.prompt;
        EXPECT_EQ(ResolveShellTarget(request).url, shown.prompt);
        // The mail target is a valid address whose subject reads back as the title.
        if (c.email) {
            // Decoding turns %20 and %26 back into a blank and an ampersand, so the single Subject
            // item reads "JX Setup Applications & Co" again.
            const QUrlQuery query(QUrl(QString::fromStdString(shown.prompt)));
            EXPECT_EQ(query.queryItemValue("Subject", QUrl::FullyDecoded), c.setup.title);
            EXPECT_TRUE(query.hasQueryItem("Body"));
        }
        EXPECT_TRUE(box.isVisible());
    }
}

TEST_F(AboutBoxTest, EachOpeningIsModalOrModelessAsItsProgramAsks) {
    struct Opening {
        const char* name;
        AboutSetup setup;
        // True where ShowAbout hands back a box that is still open, false where it returns null
        // after the user has closed the box.
        bool returnsOpen;
        Qt::WindowModality modality;
    };
    const Opening openings[] = {
        {"waiting", SuiteAbout("JXVersion"), false, Qt::ApplicationModal},
        {"sync", SyncLike(), true, Qt::ApplicationModal},
        {"scheduler", SchedulerLike(), true, Qt::NonModal},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.name);
        bool driven = false;
        // Takes the place of the user for a box that waits: it notes that it was called and
        // presses OK. For the two setups that return open it must not be called at all.
        SetModalDriverForTesting([&](QDialog& dialog) {
            driven = true;
            EXPECT_TRUE(dialog.isModal());
            EXPECT_EQ(dialog.parentWidget(), &owner);
            static_cast<AboutBox&>(dialog).cmdOK().click();
        });
        QPointer<AboutBox> box = ShowAbout(&owner, o.setup);
        // Removed before the checks, since the driver refers to a variable that ends with this
        // turn of the loop.
        SetModalDriverForTesting({});
        EXPECT_EQ(driven, !o.returnsOpen);
        ASSERT_EQ(box != nullptr, o.returnsOpen);
        if (!box) continue;
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), o.modality);
        EXPECT_EQ(box->parentWidget(), &owner);
        box->cmdOK().click();
        // A deferred deletion is carried out when its event is delivered. No event loop runs here,
        // so the event is sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(box) << "a box that returned open deletes itself when closed";
    }
}

TEST_F(AboutBoxTest, TheBoxIsCentredOverItsOwnerOrOnTheScreen) {
    AboutBox over(&owner, ViewerLike());
    const QRect frame = owner.frameGeometry();
    // Each half is rounded down by itself, as the expected position requires. With a frame 700
    // wide at x 200 and a box 401 wide, x is 200 + 350 - 200 = 350.
    EXPECT_EQ(over.pos(), QPoint(frame.x() + frame.width() / 2 - over.width() / 2,
                                 frame.y() + frame.height() / 2 - over.height() / 2));
    AboutBox onScreen(&owner, SuiteAbout("JX Setup"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(onScreen.pos(),
              QPoint(screen.width() / 2 - onScreen.width() / 2, screen.height() / 2 - onScreen.height() / 2));
}

TEST_F(AboutBoxTest, EveryBoxIsLegibleOnTheSmallAndTheLargeScreen) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        AboutBox box(&owner, c.setup);
        std::string shot = std::string("about_") + c.name;
        // The name of the picture gets no blanks: "long contact block" becomes
        // "about_long_contact_block".
        std::replace(shot.begin(), shot.end(), ' ', '_');
        jxtesting::ExpectLegible(box, shot);
        // The links stand above the etched line and the contact block below the version.
        if (c.website) {
            // QRect::bottom is the last row inside the label, so a label ending at row 99 passes
            // with a button starting at row 100.
            EXPECT_LT(box.lblWebsite().geometry().bottom(), box.cmdOK().y());
        }
        if (c.contact) {
            EXPECT_GT(box.lblCompanyInfo().y(), box.lblVersion().geometry().bottom());
        }
    }
}

}  // namespace
