/*
 * Pins down the text rules of the live value server: how an address is sorted by prefix and split
 * into its parts, how a value is prepared for writing, and how a value file's record is built and
 * read back. The functions under test take strings and return results, so the tests need no
 * fixture, server or disk file. Most are tables of input and expected output, with the input
 * printed when a case fails.
 */
#include <gtest/gtest.h>

#include "liveserver/LiveAddress.h"
#include "liveserver/ValueFile.h"

namespace {

using jxcom::AddressKind;

TEST(LiveAddress, KindAndRestByPrefixIgnoringCase) {
    struct Case {
        const char* address;
        AddressKind kind;
        const char* rest;
    };
    // The colon belongs to the prefix, so "DD:x" is a file, and so is an empty address. The rest
    // is kept as it stands: "dde: Excel|S!x" leaves a leading blank.
    const Case cases[] = {
        {"DDE:Excel|Sheet1!R1C1", AddressKind::DDE, "Excel|Sheet1!R1C1"},
        {"dde: Excel|S!x", AddressKind::DDE, " Excel|S!x"},
        {"Opc://host/Srv/a/b", AddressKind::OPC, "//host/Srv/a/b"},
        {"dNa:SITE.SVC.PT", AddressKind::DNA, "SITE.SVC.PT"},
        {"DDE:", AddressKind::DDE, ""},
        {"C:\\data\\value.txt", AddressKind::File, "C:\\data\\value.txt"},
        {"DD:x", AddressKind::File, "DD:x"},
        {"", AddressKind::File, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jxcom::KindOf(c.address), c.kind) << c.address;
        EXPECT_EQ(jxcom::RestOf(c.address), c.rest) << c.address;
    }
}

// Later bangs belong to the item. Without a bang there is no item and the address is invalid.
TEST(LiveAddress, DdeSplitsAtTheFirstBang) {
    auto a = jxcom::ParseDde("Excel|Sheet1!R1C1!x");
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.linkTopic, "Excel|Sheet1");
    EXPECT_EQ(a.item, "R1C1!x");
    EXPECT_FALSE(jxcom::ParseDde("Excel|Sheet1").valid);
    EXPECT_FALSE(jxcom::ParseDde("").valid);
}

TEST(LiveAddress, OpcNodeProgIdAndItem) {
    using P = jxcom::OpcAddress::Problem;
    struct Case {
        const char* rest;
        P problem;
        const char* node;
        const char* progId;
        const char* item;
    };
    // Two leading slashes announce a node, one means none. The program id needs a slash after it,
    // even when the item is empty: "/Vendor.Server/" is accepted, "/Vendor.Server" is not. Further
    // slashes stay in the item, as in "a/b/c".
    const Case cases[] = {
        {"/Vendor.Server/Channel1.Tag1", P::None, "", "Vendor.Server", "Channel1.Tag1"},
        {"  //plant7/Vendor.Server/a/b/c  ", P::None, "plant7", "Vendor.Server", "a/b/c"},
        {"/Vendor.Server/", P::None, "", "Vendor.Server", ""},
        {"   ", P::Empty, "", "", ""},
        {"//plant7", P::Invalid, "", "", ""},
        {"/Vendor.Server", P::Invalid, "", "", ""},
        {"xVendor/Item", P::None, "", "Vendor", "Item"},  // first character dropped unchecked
    };
    for (const Case& c : cases) {
        auto a = jxcom::ParseOpc(c.rest);
        EXPECT_EQ(a.problem, c.problem) << c.rest;
        // For a rejected address only the problem is checked, not what the other fields hold.
        if (c.problem != P::None) continue;
        EXPECT_EQ(a.node, c.node) << c.rest;
        EXPECT_EQ(a.progId, c.progId) << c.rest;
        EXPECT_EQ(a.itemId, c.item) << c.rest;
    }
}

// Site and service are cut or padded to 8 characters each and joined by a dot, 17 in all; the
// point is padded to 40. "POINT.A" has 7 characters, hence 33 blanks.
TEST(LiveAddress, HistorianWriteFieldsAreCutAndPadded) {
    auto t = jxcom::SplitDnaWrite("SITE.SERVICE.POINT.A");
    EXPECT_EQ(t.service, "SITE    .SERVICE ");
    EXPECT_EQ(t.point, "POINT.A" + std::string(33, ' '));
    auto longParts = jxcom::SplitDnaWrite("LONGSITENAME.LONGSERVICE.P");
    EXPECT_EQ(longParts.service, "LONGSITE.LONGSERV");
    auto oneDot = jxcom::SplitDnaWrite("SITE.SERVICE");
    EXPECT_EQ(oneDot.point, std::string(40, ' '));
}

TEST(LiveAddress, WriteValuesLoseBlanksAndOnePairOfQuotes) {
    // Blanks go both outside and inside the quotes. A single quote character is no pair and stays.
    EXPECT_EQ(jxcom::PrepareWriteValue("  \" 12.5 \"  "), "12.5");
    EXPECT_EQ(jxcom::PrepareWriteValue("\""), "\"");
    EXPECT_EQ(jxcom::PrepareWriteValue("a\"b"), "a\"b");
    EXPECT_EQ(jxcom::WithoutCrLf("1\r\n2\r\n"), "12");
}

TEST(ValueFile, RecordBytes) {
    double when = 45000.5;  // 2023-03-15 12:00:00
    std::string record = jxcom::BuildValueRecord("12.5", when);
    // The head is 31 bytes: 4 for the value, 27 for the commas, quoted date and time, CR LF and
    // the end mark. Blanks fill the remaining 97 up to 128.
    std::string head = "12.5,\"2023-03-15\",\"12:00:00\"\r\n\x1A";
    ASSERT_EQ(record.size(), 128u);
    EXPECT_EQ(record.substr(0, head.size()), head);
    EXPECT_EQ(record.find_first_not_of(' ', head.size()), std::string::npos);
    std::string longValue(130, 'x');
    // A record that outgrows 128 bytes is neither cut nor padded: 130 + 31 - 4 = 157.
    EXPECT_EQ(jxcom::BuildValueRecord(longValue, when).size(), 130u + head.size() - 4);
}

TEST(ValueFile, ValueOfTheFirstLine) {
    struct Case {
        std::string text;
        const char* value;
    };
    // The value ends at the first comma or line end, except that a closed pair of quotes protects
    // a comma and is removed. An unclosed quote counts as an ordinary character, so the comma
    // after it still ends the value.
    const Case cases[] = {
        {"12.5,\"2023-03-15\",\"12:00:00\"\r\n\x1A   ", "12.5"},
        {"\"1,5\",\"2023-03-15\"\r\n", "1,5"},
        {"a,b\r\nc,d", "a"},
        {"whole line", "whole line"},
        {"7\x1A,\r\nrest", "7\x1A"},
        {"\"unclosed,x", "\"unclosed"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(jxcom::ValueOfFileText(c.text), c.value) << c.text;
}

}  // namespace
