/*
 * Drives the scripts' clipboard object, by member name and directly, and checks that text survives
 * the round trip and that a cleared clipboard, or one holding a picture, reads as empty text.
 */
#include "platform/qt/Clipboard.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/com/Dispatch.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Conversions.h"
#include "tool/qt/ClipBoard.h"

namespace {

TEST(ToolClipBoard, TextInTextOutAndNothingForAPicture) {
    qttest::App();
    auto clipboard = std::make_shared<jxtool::qt::ClipBoard>();
    EXPECT_EQ(clipboard->MemberNames(), (std::vector<std::string>{"Clear", "GetText", "SetText"}));

    // The tab, the line break and the single byte E9 must come back byte for byte.
    com::CallMethod(*clipboard, "SetText", {vb::Variant(std::string("a\tb\r\nc \xE9"))});
    EXPECT_EQ(vb::CStr(com::CallMethod(*clipboard, "GetText")), "a\tb\r\nc \xE9");
    com::CallMethod(*clipboard, "Clear");
    EXPECT_EQ(vb::CStr(com::CallMethod(*clipboard, "GetText")), "");

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    jxqt::SetClipboardImage(picture);
    EXPECT_EQ(clipboard->GetText(), "");
}

}  // namespace
