/*
 * Registers factories under text identifiers, creates objects through them and checks the error a
 * caller sees when no object comes out. A registration outlasts the call that made it, so each
 * test that adds one removes it at the end. The last test raises an Event directly.
 */
#include <gtest/gtest.h>

#include "platform/com/ClassFactory.h"
#include "platform/com/Event.h"
#include "platform/com/tests/SampleObjects.h"

namespace com {
namespace {

TEST(ClassFactoryTest, CreatesRegisteredClassesIgnoringCase) {
    RegisterClass("JXtool.SampleSheet", [] { return std::make_shared<testing::Sheet>(); });
    DispatchPtr first = CreateObject("jxtool.samplesheet");
    DispatchPtr second = CreateObject("JXTOOL.SAMPLESHEET");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->TypeName(), "Sheet");
    // The factory runs once per creation, so one identifier gives two separate objects.
    EXPECT_NE(first, second);
    UnregisterClass("JXtool.SampleSheet");
    EXPECT_FALSE(IsClassRegistered("JXtool.SampleSheet"));
}

TEST(ClassFactoryTest, UnknownIdentifierRaises429) {
    try {
        CreateObject("JXtool.NoSuchThing");
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 429);
        EXPECT_EQ(e.Description(), "ActiveX component can't create object");
    }
}

TEST(ClassFactoryTest, FactoryGivingNoObjectRaises429) {
    RegisterClass("JXtool.Broken", [] { return DispatchPtr(); });
    // An empty pointer from the factory becomes an error, so the caller is not handed a null
    // object.
    EXPECT_THROW(CreateObject("JXtool.Broken"), vb::Error);
    UnregisterClass("JXtool.Broken");
}

TEST(EventTest, HandlersRunInOrderAndAnswerByReference) {
    Event<bool&> openDataSource;
    std::vector<int> calls;
    openDataSource.Connect([&](bool&) { calls.push_back(1); });
    openDataSource.Connect([&](bool& cancel) {
        calls.push_back(2);
        cancel = true;
    });
    bool cancel = false;
    openDataSource.Raise(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace com
