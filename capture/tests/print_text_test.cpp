/*
 * Prints settings files through qt::PrintTextFile and checks the output as soon as the call
 * returns. The current printer is shared, so the first test resets it after redirecting it.
 */
#include <filesystem>

#include "capture/qt/PrintText.h"
#include "capture/tests/WindowFixture.h"
#include "platform/qt/Printer.h"
#include "testing/PrintTargets.h"
#include "testing/TempFolder.h"

namespace jxcapture {
namespace {

using PrintTextTest = WindowFixture;

TEST_F(PrintTextTest, TheTextIsPrintedBeforeTheCallReturns) {
    jxtest::TempFolder folder;
    const std::string pdf = (folder / "Scale.pdf").string();
    jxqt::Printer::Current().setOutputFile(pdf);
    std::string text = "[JXRS232]\r\n";
    for (int i = 0; i < 200; ++i) text += "  Device        = line " + std::to_string(i) + "\r\n";
    const std::string path = folder.Write("Scale.INI", text).string();
    qt::PrintTextFile(path);
    // Undoes the redirection to the PDF, which would otherwise stay with the shared printer.
    jxqt::Printer::Current().Reset();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    // There is nothing to compare for a missing file: the call only has to return, as an exception
    // would fail the test.
    qt::PrintTextFile((folder / "Missing.INI").string());
}

// A settings file printed onto a file no output may take is told, nothing changed.
TEST_F(PrintTextTest, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    jxtest::TempFolder folder;
    const std::string path = folder.Write("Scale.INI", "[JXRS232]\r\n  Device = line\r\n").string();
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { qt::PrintTextFile(path); });
}

}  // namespace
}  // namespace jxcapture
