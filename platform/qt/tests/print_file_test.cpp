// A print onto a named file: the document is written beside the name and takes it only whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/qt/PrintFile.h"
#include "platform/qt/Printer.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

namespace {

using qttest::App;

// One page with a line of text on the process printer; false when the painter could not end.
bool PrintPage(const std::string& documentName) {
    QPainter painter;
    if (!painter.begin(&jxqt::Printer::Current().Begin(documentName))) return false;
    painter.drawText(100, 100, "A printed page");
    return painter.end();
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PrintFileTest : public ::testing::Test {
protected:
    PrintFileTest() {
        App();
        target = (temp / "out" / "page.pdf").string();
        temp.Write("out/page.pdf", "the old page");
        std::filesystem::permissions(target, std::filesystem::perms(0640));
        jxqt::Printer::Current().setOutputFile(target);
    }
    ~PrintFileTest() override {
        files::SetWriteFaultForTesting(0);
        jxqt::Printer::Current().Reset();
    }
    jxtest::TempFolder temp;
    std::string target;
};

TEST_F(PrintFileTest, AWholePageTakesTheNameWithTheRightsOfTheOldFile) {
    {
        jxqt::PrintFile written(target);
        ASSERT_TRUE(PrintPage("Page"));
        const std::string device = jxqt::Printer::Current().Device().outputFileName().toStdString();
        EXPECT_EQ(std::filesystem::path(device).parent_path(), temp / "out");
        EXPECT_NE(device, target);
        EXPECT_EQ(files::ReadAllBytes(target), "the old page");
        written.Place();
    }
    EXPECT_TRUE(files::ReadAllBytes(target).starts_with("%PDF-"));
    EXPECT_TRUE(jxqt::PdfFileIsWhole(target));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(NamesIn(temp / "out"), std::vector<std::string>{"page.pdf"});
    EXPECT_EQ(jxqt::Printer::Current().Begin("Page").outputFileName().toStdString(), target)
        << "after the print";
}

// A document cut short by its writer is no page: it never takes the name, the reason is the file
// layer's ("Disk full" while the disk is full), and nothing is left beside the old page.
TEST_F(PrintFileTest, ADocumentCutShortLeavesTheOldPageAndNothingBeside) {
    struct Case {
        const char* name;
        int fault;  // of the disk when the document is found cut
        int32_t error;
    };
    const Case cases[] = {{"on a full disk", ENOSPC, vb::err::DiskFull},
                          {"on a failing device", EIO, vb::err::DeviceIOError},
                          {"the disk since freed", 0, vb::err::DeviceIOError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jxqt::PrintFile written(target);
        ASSERT_TRUE(PrintPage("Page"));
        const std::string device = jxqt::Printer::Current().Device().outputFileName().toStdString();
        std::filesystem::resize_file(device, std::filesystem::file_size(device) / 2);
        files::SetWriteFaultForTesting(c.fault);
        try {
            written.Place();
            ADD_FAILURE() << "placed";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.error) << e.Description();
        }
        files::SetWriteFaultForTesting(0);
    }
    EXPECT_EQ(files::ReadAllBytes(target), "the old page");
    EXPECT_EQ(NamesIn(temp / "out"), std::vector<std::string>{"page.pdf"});
}

TEST_F(PrintFileTest, APrintThatEndsUnplacedLeavesNothingBeside) {
    {
        jxqt::PrintFile written(target);
        ASSERT_TRUE(PrintPage("Page"));
    }
    EXPECT_EQ(files::ReadAllBytes(target), "the old page");
    EXPECT_EQ(NamesIn(temp / "out"), std::vector<std::string>{"page.pdf"});
}

// A PDF is whole only as its writer ended it: one cut anywhere, or missing bytes on the way, is not.
TEST_F(PrintFileTest, APdfIsWholeOnlyWithEveryByte) {
    const std::string whole = (temp / "whole.pdf").string();
    jxqt::Printer::Current().setOutputFile(whole);
    ASSERT_TRUE(PrintPage("Page"));
    ASSERT_TRUE(jxqt::PdfFileIsWhole(whole));
    const std::string bytes = files::ReadAllBytes(whole);
    const std::string cut = (temp / "cut.pdf").string();
    for (const size_t size : {size_t{0}, size_t{100}, bytes.size() / 2, bytes.size() - 8, bytes.size() - 1}) {
        SCOPED_TRACE(size);
        files::WriteAllBytes(cut, bytes.substr(0, size));
        EXPECT_FALSE(jxqt::PdfFileIsWhole(cut));
    }
    files::WriteAllBytes(cut, bytes.substr(0, 200) + bytes.substr(400));
    EXPECT_FALSE(jxqt::PdfFileIsWhole(cut)) << "bytes missing on the way";
}

}  // namespace
