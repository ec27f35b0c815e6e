/*
 * Checks how field values travel between the engine's record and a live value server. The fixture
 * registers a fake server under the live server's program id, so ReadAllInputFiles and
 * WriteAllOutputFiles reach it through the class factory. Tests give fields addresses, open a
 * record, set values and then call one of the two. Results show in the engine's values or in the
 * fixture's ServerLog, which outlasts the server objects.
 */
#include <gtest/gtest.h>

#include <map>

#include "controls/update/LiveValues.h"
#include "controls/update/tests/WriterFixture.h"
#include "liveserver/jxCOMsrvClass.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Strings.h"

namespace jxupdate::testing {
namespace {

// A live value server answering from a table of addresses and noting what it was sent.
struct ServerLog {
    // Tells a server that was never created from one that was created but sent nothing.
    int created = 0;
    std::map<std::string, std::string> answers;
    std::vector<std::pair<std::string, std::string>> written;
};

// Keeps only a reference to the log, so the fixture that owns the log must outlive the object.
class FakeServer : public com::Dispatchable<FakeServer> {
public:
    explicit FakeServer(ServerLog& log) : log_(log) { ++log_.created; }
    // The table is built at the first call and shared afterwards. ReadInputFile looks up with
    // operator[], so an address without an answer yields an empty text.
    static const com::MemberTable<FakeServer>& Members() {
        static const auto table =
            com::MemberTable<FakeServer>("jxCOMsrvClass")
                .Method("ReadInputFile",
                        [](FakeServer& s, const std::string& address) { return s.log_.answers[address]; })
                .Method("WriteOutputFile",
                        [](FakeServer& s, const std::string& address, const std::string& value) {
                            s.log_.written.emplace_back(address, value);
                        });
        return table;
    }

private:
    ServerLog& log_;
};

class LiveValuesTest : public WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        com::RegisterClass(kLiveServerProgId, [this] { return std::make_shared<FakeServer>(server); });
        CreateApplication(Spaced(3));
        ShowView();
    }
    void TearDown() override {
        // The registered factory captures this fixture, so the registration must not outlive the
        // test.
        com::UnregisterClass(kLiveServerProgId);
        WriterFixture::TearDown();
    }
    // Gives the template's fields addresses (by field number) and keeps them on the engine.
    void Address(int field, const std::string& input, const std::string& output = "") {
        auto f = select->JXaccess()->Fields()->Item(I(field));
        f->setInputFile(input);
        f->setOutputFile(output);
    }
    vb::Variant Value(int field) { return select->JXaccess()->Value(I(field)); }

    ServerLog server;
};

// The server is created on demand: with no address on any field, neither call may ask the factory
// for one.
TEST_F(LiveValuesTest, NoAddressCreatesNoServer) {
    Open(jxAction_Add, 1);
    ReadAllInputFiles(state);
    WriteAllOutputFiles(state, "A");
    EXPECT_EQ(server.created, 0);
}

TEST_F(LiveValuesTest, NumericInputsBecomeNumbersNullOrTheirLeadingNumber) {
    struct Case {
        const char* answer;
        vb::Variant stored;
    };
    for (const Case& c :
         {Case{"12.5", vb::Variant(12.5)}, Case{"  ", vb::Variant::Null()}, Case{"abc", vb::Variant::Null()},
          Case{"7kg", vb::Variant(7.0)}, Case{"-3.25 mm", vb::Variant(-3.25)}}) {
        Address(3, "gauge.txt");
        server.answers["gauge.txt"] = c.answer;
        Open(jxAction_Add, 1);
        // Cleared on each pass so that the result comes from this answer and not from a value the
        // field already held.
        Set(3, vb::Variant::Null());
        ReadAllInputFiles(state);
        EXPECT_EQ(Value(3).IsNull(), c.stored.IsNull()) << c.answer;
        if (!c.stored.IsNull()) {
            EXPECT_DOUBLE_EQ(vb::CDbl(Value(3)), vb::CDbl(c.stored)) << c.answer;
        }
    }
}

TEST_F(LiveValuesTest, AnEditOfTheLastRecordReadsOnlyEmptyFieldsAndTheStamp) {
    Address(2, "clock.txt");
    Address(3, "gauge.txt");
    Address(6, "notes.txt");
    server.answers = {{"clock.txt", "12:34:56"}, {"gauge.txt", "99"}, {"notes.txt", "typed"}};
    // Row 3 is the last of the three records. Its field 3 already holds 3, so the gauge's 99 is
    // ignored, while field 6 is emptied below and takes the server's text.
    Open(jxAction_Edit, 3);
    Set(6, vb::Variant(""));
    ReadAllInputFiles(state);
    EXPECT_EQ(vb::CStr(Value(2)), "12:34:56");  // the time is read whatever it held
    EXPECT_DOUBLE_EQ(vb::CDbl(Value(3)), 3.0);  // a value already there stays
    EXPECT_EQ(vb::CStr(Value(6)), "typed");
    // Three addresses were read through a single server object.
    EXPECT_EQ(server.created, 1);
}

TEST_F(LiveValuesTest, OutputsOfTheNewestRecordOnly) {
    Address(1, "", "date.out");
    Address(3, "", "value.out");
    Address(4, "", "tag.out");
    Address(6, "", "notes.out");
    struct Case {
        const char* action;
        int32_t row;
        bool writes;
    };
    // The record is opened for editing each time; only the letter passed to WriteAllOutputFiles
    // varies. "A" and "C" write even from row 1, "E" writes only from the last row, and "I" and
    // "D" write nothing.
    for (const Case& c : {Case{"A", 1, true}, Case{"C", 1, true}, Case{"E", 3, true}, Case{"E", 2, false},
                          Case{"I", 2, false}, Case{"D", 3, false}}) {
        server.written.clear();
        Open(jxAction_Edit, c.row);
        Set(3, vb::Variant(3.456));
        Set(6, vb::Variant(""));
        WriteAllOutputFiles(state, c.action);
        if (!c.writes) {
            EXPECT_TRUE(server.written.empty()) << c.action << c.row;
            continue;
        }
        // Pairs come in field order. Texts are quoted and padded to the field, as in "R03 ", and
        // 3.456 is rounded and right-aligned to six places. The empty notes field sends nothing,
        // so there is no fourth pair.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"date.out", "\"24-03-05\""}, {"value.out", "  3.46"}, {"tag.out", "\"R03 \""}};
        EXPECT_FALSE(server.written.empty()) << c.action;
        // Row 1 carries other field values, so the exact texts are compared for row 3 only.
        if (c.row == 3) {
            EXPECT_EQ(server.written, expected) << c.action;
        }
    }
}

TEST_F(LiveValuesTest, ANullNumberAndAnEmptyTextSendNothing) {
    Address(3, "", "value.out");
    Address(6, "", "notes.out");
    Open(jxAction_Add, 1);
    Set(3, vb::Variant::Null());
    Set(6, vb::Variant("  "));
    WriteAllOutputFiles(state, "A");
    // The address alone causes the server to be created, even though neither value is sent.
    EXPECT_EQ(server.created, 1);
    EXPECT_TRUE(server.written.empty());
}

TEST_F(LiveValuesTest, TheSystemsServerReadsAndWritesValueFiles) {
    jxcom::RegisterLiveServerClass();
    const std::string gauge = (temp / "gauge.txt").string(), out = (temp / "value.out").string();
    temp.Write("gauge.txt", "12.5\r\n");
    Address(3, gauge, out);
    Open(jxAction_Add, 1);
    Set(3, vb::Variant::Null());
    ReadAllInputFiles(state);
    EXPECT_DOUBLE_EQ(vb::CDbl(Value(3)), 12.5);
    WriteAllOutputFiles(state, "A");
    const std::string written = files::ReadAllBytes(out);  // the value, then the server's stamp
    // The stamp after the comma varies from run to run, so only the value before it is compared.
    EXPECT_EQ(written.substr(0, written.find(',')), " 12.50");
}

TEST_F(LiveValuesTest, AServerThatCannotBeCreatedReachesTheCaller) {
    // TearDown unregisters the id again, so unregistering has to tolerate an id that is already
    // gone.
    com::UnregisterClass(kLiveServerProgId);
    Address(3, "gauge.txt");
    Open(jxAction_Add, 1);
    try {
        ReadAllInputFiles(state);
        ADD_FAILURE();
    } catch (const vb::Error& e) {
        // 429 is Visual Basic's error for an object that cannot be created; it must arrive
        // unchanged.
        EXPECT_EQ(e.Number(), 429);
    }
}

}  // namespace
}  // namespace jxupdate::testing
