// The one road of a print onto the printer's file: the caller's output rule first, the document
// written beside the name and put in place only whole, a failure told with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/qt/PrintDocument.h"
#include "platform/qt/PrintFile.h"
#include "platform/qt/Printer.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Error.h"
#include "testing/MemberFiles.h"
#include "testing/TempFolder.h"

namespace {

using qttest::App;
using Ending = jxqt::PrintOutcome::Ending;

bool PaintPage(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.drawText(100, 100, "A printed page");
    return painter.end();
}

// A rule that refuses every name ending ".kept", as the engine's refuses an application's files.
void RefuseKept(std::string_view key, const std::string& path) {
    if (path.ends_with(".kept"))
        throw vb::Error(vb::err::PathFileAccessError, "test",
                        std::string(key) + " " + path + " is kept: nothing is written to it");
}

class PrintDocumentTest : public ::testing::Test {
protected:
    PrintDocumentTest() { App(); }
    ~PrintDocumentTest() override { jxqt::Printer::Current().Reset(); }
    jxtest::TempFolder temp;
};

TEST_F(PrintDocumentTest, EachEndingLeavesTheFileAsItSays) {
    const struct Case {
        const char* name;
        const char* file;
        bool paints;
        Ending ending;
        std::string failure;  // after the file's path
        bool replaced;
    } cases[] = {
        {"a whole page", "page.pdf", true, Ending::Printed, "", true},
        {"a name the rule refuses", "page.kept", true, Ending::Failed, " is kept: nothing is written to it",
         false},
        {"pages that could not be painted", "page.pdf", false, Ending::Failed, ".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = temp.Write(c.file, "the old page").string();
        std::filesystem::permissions(target, std::filesystem::perms(0640));
        jxqt::Printer::Current().setOutputFile(target);
        const auto before = jxtest::FilesBelow(temp.path());
        const jxqt::PrintOutcome outcome = jxqt::PrintDocument(
            RefuseKept, {"Page"}, [&](QPrinter& printer) { return c.paints && PaintPage(printer); });
        EXPECT_EQ(outcome.ending, c.ending);
        if (!c.failure.empty()) {
            EXPECT_NE(outcome.failure.find(target + c.failure), std::string::npos) << outcome.failure;
        }
        const auto changed = jxtest::ChangedFiles(before, jxtest::FilesBelow(temp.path()));
        EXPECT_EQ(changed, c.replaced ? std::vector<std::string>{c.file} : std::vector<std::string>{});
        if (c.replaced) {
            EXPECT_TRUE(jxqt::PdfFileIsWhole(target));
            EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
        }
        std::filesystem::remove(target);
    }
}

// A control printed by a print under way joins it: its pages go into that print's file, which
// takes the name only when that print puts it in place.
TEST_F(PrintDocumentTest, APrintUnderWayTakesTheJoiningDocument) {
    const std::string target = temp.Write("page.pdf", "the old page").string();
    jxqt::Printer::Current().setOutputFile(target);
    {
        jxqt::PrintFile written(target);
        const jxqt::PrintOutcome outcome = jxqt::PrintDocument(RefuseKept, {"Page"}, PaintPage);
        EXPECT_TRUE(outcome.Printed());
        EXPECT_EQ(files::ReadAllBytes(target), "the old page");
        written.Place();
    }
    EXPECT_TRUE(jxqt::PdfFileIsWhole(target));
    EXPECT_EQ(jxtest::FilesBelow(temp.path()).size(), 1u);
}

// A file chosen in the print dialog takes the same road as the printer's own: the rule refuses it
// before anything is written there, and one it lets pass takes the page whole.
TEST_F(PrintDocumentTest, AFileChosenInThePrintDialogIsHeldToTheRule) {
    const std::string own = (temp / "own.pdf").string();
    jxqt::Printer::Current().setOutputFile(own);
    for (const char* chosen : {"chosen.kept", "chosen.pdf"}) {
        SCOPED_TRACE(chosen);
        const std::string file = temp.Write(chosen, "the old page").string();
        jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
            auto* print = dynamic_cast<QPrintDialog*>(&dialog);
            if (!print) return;
            print->accept();
            print->printer()->setOutputFileName(QString::fromStdString(file));
        });
        const jxqt::PrintOutcome outcome =
            jxqt::PrintDocument(RefuseKept, {"Page", nullptr, true}, PaintPage);
        jxqt::SetModalDriverForTesting({});
        const bool refused = std::string(chosen).ends_with(".kept");
        EXPECT_EQ(outcome.Printed(), !refused) << outcome.failure;
        EXPECT_EQ(files::ReadAllBytes(file) == "the old page", refused);
        if (!refused) {
            EXPECT_TRUE(jxqt::PdfFileIsWhole(file));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(own));
}

}  // namespace
