/*
 * Checks which handlers an Event calls when the set of handlers, or the Event itself, changes
 * between or during raises. Connect adds a handler without handing back anything to hold here,
 * while Subscribe returns an EventConnection whose lifetime bounds the subscription. A raise works
 * on the handlers present when it began, minus those disconnected before their turn.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/com/Event.h"

namespace com {
namespace {

TEST(EventTest, SubscriptionLastsAsLongAsItsConnection) {
    Event<int&> changed;
    std::string log;
    changed.Connect([&](int& v) { log += "a" + std::to_string(v); });
    {
        EventConnection connection = changed.Subscribe([&](int& v) {
            log += "b";
            v = 7;
        });
        int value = 1;
        changed.Raise(value);
        EXPECT_EQ(value, 7);
    }
    // The connection ended with the block, so this raise reaches only the first handler: the log
    // gains "a2" and value stays 2.
    int value = 2;
    changed.Raise(value);
    EXPECT_EQ(log, "a1ba2");
    EXPECT_EQ(value, 2);
}

TEST(EventTest, HandlerDisconnectedDuringARaiseIsNotCalled) {
    Event<> ticked;
    EventConnection second;
    int calls = 0;
    EventConnection first = ticked.Subscribe([&] {
        ++calls;
        // Runs before the second handler's turn, so its 10 is not added and calls stays 1.
        second.Disconnect();
    });
    second = ticked.Subscribe([&] { calls += 10; });
    ticked.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, HandlersConnectedDuringARaiseWaitForTheNext) {
    Event<> ticked;
    std::string log;
    std::string captured = "first";
    // Connects enough handlers to move the list while it runs; its own capture stays readable.
    ticked.Connect([&, captured] {
        log += captured;
        for (int i = 0; i < 64; ++i) ticked.Connect([&] { log += "."; });
        log += captured;
    });
    ticked.Raise();
    EXPECT_EQ(log, "firstfirst");
    log.clear();
    // The 64 handlers added by the first raise now run, one dot each; the 64 added during this
    // raise wait again.
    ticked.Raise();
    EXPECT_EQ(log.substr(0, 10), "firstfirst");
    EXPECT_EQ(log.size(), 10u + 64u);
}

TEST(EventTest, HandlerMayDisconnectItselfWhileItRuns) {
    Event<> ticked;
    EventConnection own;
    std::string log;
    const std::string text = "kept";
    own = ticked.Subscribe([&, text] {
        // The captured text is read after this, so the running handler must stay alive until it
        // returns.
        own.Disconnect();
        log += text;
    });
    ticked.Connect([&] { log += "+"; });
    ticked.Raise();
    ticked.Raise();
    EXPECT_EQ(log, "kept++");
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    EventConnection connection;
    {
        Event<> ticked;
        connection = ticked.Subscribe([] {});
    }
    connection.Disconnect();
}

TEST(EventTest, HandlerMayEndTheEventsOwner) {
    auto owned = std::make_unique<Event<>>();
    int calls = 0;
    owned->Connect([&] {
        ++calls;
        owned.reset();
    });
    owned->Connect([&] { ++calls; });
    // Dangles once the first handler resets owned, so it is not used after Raise.
    Event<>* event = owned.get();
    event->Raise();
    EXPECT_EQ(calls, 2);  // the second was connected at the raise and its list is still held
}

TEST(EventTest, CopyKeepsItsOwnConnections) {
    Event<> original;
    int calls = 0;
    EventConnection connection = original.Subscribe([&] { ++calls; });
    Event<> copy = original;
    // Ends the subscription in the original only; the copy still calls its handler, which gives
    // the single count.
    connection.Disconnect();
    original.Raise();
    copy.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace com
