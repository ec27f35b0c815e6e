/*
 * Checks that COMformWindow shows what a COMform holds and reports the right FormAnswer for each
 * way of closing. No test enters exec(): the windows are driven directly by click(), a sent key
 * event or close(), and Answer() is read afterwards. Each test calls App() first, because Qt needs
 * a QApplication before the first widget is created.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "liveserver/qt/COMformWindow.h"
#include "platform/qt/Units.h"
#include "platform/qt/tests/QtTestApp.h"

namespace {

QApplication& App() {
    return qttest::App();
}

// A read that failed. It leaves resultReadOnly and acceptVisible at their defaults, which give the
// editable box and visible Accept button of a read; write tests override both.
jxcom::COMform FailedRead() {
    jxcom::COMform form;
    form.lblCOMaddress = "GetOPC: /Vendor.Server/Tag1";
    form.lblErrorMsg = "Error -1073479673: OPC AddItem Failed";
    form.Status = -1;
    return form;
}

TEST(COMformWindow, ShowsTheAttemptWithTheDesignedLayout) {
    App();
    jxcom::qt::COMformWindow window(FailedRead());
    EXPECT_EQ(window.windowTitle(), "Jexline Communication Engine");
    EXPECT_EQ(window.width(), jxqt::TwipsToPixels(10740));
    auto* address = window.findChild<QLabel*>("lblCOMaddress");
    auto* message = window.findChild<QLabel*>("lblErrorMsg");
    ASSERT_TRUE(address && message);
    EXPECT_EQ(address->text(), "GetOPC: /Vendor.Server/Tag1");
    EXPECT_EQ(message->text(), "Error -1073479673: OPC AddItem Failed");
    EXPECT_TRUE(window.RetryButton()->isDefault());
    // isHidden() and not isVisible(): the window is not shown yet, so isVisible() would be false
    // for the button whatever acceptVisible says.
    EXPECT_FALSE(window.AcceptButton()->isHidden());
    window.show();
    window.grab().save("COMformWindow.png");
}

// A read attempt and a write, each with a long address and message, show their texts whole.
TEST(COMformWindow, ShowsItsTextsWhole) {
    App();
    jxcom::COMform form = FailedRead();
    form.lblCOMaddress = "GetOPC: /Vendor.Server.Long.Name/Line1.Station4.Temperature.Value";
    form.lblErrorMsg = "Error -1073479673: OPC AddItem Failed: the item is not known to the server";
    {
        // The scope destroys the read window before the form is changed into a write and a second
        // window is built from it.
        jxcom::qt::COMformWindow window(form);
        jxtesting::ExpectLegible(window, "liveserver_read");
    }
    form.txtCOMresult = "17";
    form.resultReadOnly = true;
    form.acceptVisible = false;
    jxcom::qt::COMformWindow window(form);
    jxtesting::ExpectLegible(window, "liveserver_write");
}

TEST(COMformWindow, ButtonsGiveTheirAnswers) {
    App();
    {
        jxcom::qt::COMformWindow window(FailedRead());
        window.ResultBox()->setText("12,5");
        window.AcceptButton()->click();
        EXPECT_EQ(window.Answer().button, jxcom::FormButton::Accept);
        // The text comes back as typed, decimal comma included; the window does not parse it as a
        // number.
        EXPECT_EQ(window.Answer().typed, std::optional<std::string>("12,5"));
    }
    {
        jxcom::qt::COMformWindow window(FailedRead());
        window.RetryButton()->click();
        EXPECT_EQ(window.Answer().button, jxcom::FormButton::Retry);
    }
    {
        jxcom::qt::COMformWindow window(FailedRead());
        // Sent straight to the window, so the outcome does not depend on which widget has the
        // keyboard focus.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &esc);
        EXPECT_EQ(window.Answer().button, jxcom::FormButton::Cancel);
    }
    {
        jxcom::qt::COMformWindow window(FailedRead());
        window.show();
        // Acts as the title bar's close box. It passes through neither Close nor the Esc branch,
        // so the answer keeps its initial CloseBox value.
        window.close();
        EXPECT_EQ(window.Answer().button, jxcom::FormButton::CloseBox);
    }
}

TEST(COMformWindow, WritesShowTheValueReadOnlyWithoutAccept) {
    App();
    jxcom::COMform form = FailedRead();
    form.txtCOMresult = "17";
    form.resultReadOnly = true;
    form.acceptVisible = false;
    jxcom::qt::COMformWindow window(form);
    EXPECT_TRUE(window.ResultBox()->isReadOnly());
    EXPECT_TRUE(window.AcceptButton()->isHidden());
    EXPECT_EQ(window.ResultBox()->text(), "17");
}

}  // namespace
