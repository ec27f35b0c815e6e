/*
 * Sends enter and leave events to a bare widget and logs the callbacks: a repeated event adds no
 * second entry, and nothing is logged while the user mode flag is false.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

#include "QtTestSupport.h"
#include "charts/qt/MousePresence.h"

namespace jxcharts::qt {
namespace {

TEST(MousePresence, OneEnterAndOneExitPerCrossingAndNoneInDesignMode) {
    testing::App();
    QWidget widget;
    bool userMode = true;
    std::string log;
    // The first lambda reads the flag by reference, so the assignment further down takes effect
    // without a new object.
    MousePresence presence(
        widget, [&] { return userMode; }, [&] { log += "enter "; }, [&] { log += "exit "; });
    auto send = [&](QEvent::Type type) {
        if (type == QEvent::Enter) {
            // Qt handlers cast by event type, so an enter event must really be a QEnterEvent.
            QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(&widget, &e);
        } else {
            QEvent e(type);
            QApplication::sendEvent(&widget, &e);
        }
    };
    send(QEvent::Enter);
    send(QEvent::Enter);
    send(QEvent::Leave);
    send(QEvent::Leave);
    EXPECT_EQ(log, "enter exit ");
    userMode = false;
    send(QEvent::Enter);
    send(QEvent::Leave);
    EXPECT_EQ(log, "enter exit ");
    EXPECT_FALSE(presence.Inside());
}

}  // namespace
}  // namespace jxcharts::qt
