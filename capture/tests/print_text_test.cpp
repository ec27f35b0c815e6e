#include <filesystem>

#include "capture/qt/PrintText.h"
#include "capture/tests/WindowFixture.h"
#include "platform/qt/Printer.h"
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
    jxqt::Printer::Current().Reset();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    qt::PrintTextFile((folder / "Missing.INI").string());
}

}  // namespace
}  // namespace jxcapture
