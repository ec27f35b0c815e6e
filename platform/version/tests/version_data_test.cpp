#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/version/VersionData.h"

namespace {

using version::ParseVersionData;
using version::QueryFixed;
using version::QueryString;
using version::QueryTranslations;
using version::ReadVersionData;

std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string VersionText(std::uint32_t high, std::uint32_t low) {
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xffff) + "." +
           std::to_string(low >> 16) + "." + std::to_string(low & 0xffff);
}

TEST(VersionData, DefaultStampCarriesTheBuildsNumbersAndStrings) {
    auto data = ReadVersionData(JX_VERSION_DEFAULT_PROGRAM);
    ASSERT_TRUE(data);
    auto fixed = QueryFixed(*data, "\\");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->signature, version::kFixedSignature);
    EXPECT_EQ(VersionText(fixed->fileVersionHigh, fixed->fileVersionLow), JX_BUILD_VERSION);
    EXPECT_EQ(VersionText(fixed->productVersionHigh, fixed->productVersionLow), JX_BUILD_VERSION);
    EXPECT_EQ(fixed->type, 1u);
    EXPECT_EQ(fixed->operatingSystem, 0u);
    auto translations = QueryTranslations(*data, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translations);
    ASSERT_EQ(translations->size(), 1u);
    EXPECT_EQ((*translations)[0].language, 1033);
    EXPECT_EQ((*translations)[0].codePage, 1252);
    EXPECT_EQ(QueryString(*data, "\\StringFileInfo\\040904E4\\CompanyName"), "Tarvenic");
    EXPECT_EQ(QueryString(*data, "\\stringfileinfo\\040904e4\\productname"), "Jexline");
    EXPECT_EQ(QueryString(*data, "\\StringFileInfo\\040904E4\\FileDescription"), "Default stamp");
    EXPECT_FALSE(QueryString(*data, "\\StringFileInfo\\040904E4\\Comments"));
    EXPECT_FALSE(QueryString(*data, "\\StringFileInfo\\040904B0\\CompanyName"));
}

TEST(VersionData, ExplicitFieldsReadBackAsGiven) {
    auto data = ReadVersionData(JX_VERSION_HIGH_PROGRAM);
    ASSERT_TRUE(data);
    EXPECT_EQ(VersionText(data->fixed.fileVersionHigh, data->fixed.fileVersionLow), "1.65535.0.40000");
    EXPECT_EQ(VersionText(data->fixed.productVersionHigh, data->fixed.productVersionLow), "2.1.3.4");
    EXPECT_EQ(data->fixed.operatingSystem, 0x40004u);
    EXPECT_EQ(data->fixed.type, 2u);
}

TEST(VersionData, EveryTranslationBlockKeepsItsOwnStrings) {
    auto two = ReadVersionData(JX_VERSION_TWO_LANGUAGES_PROGRAM);
    ASSERT_TRUE(two);
    auto pairs = QueryTranslations(*two, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 2u);
    EXPECT_EQ((*pairs)[0].language, 1031);
    EXPECT_EQ((*pairs)[1].codePage, 1200);
    EXPECT_EQ(QueryString(*two, "\\StringFileInfo\\040904B0\\CompanyName"), "English Ltd");
    EXPECT_EQ(QueryString(*two, "\\StringFileInfo\\040704E4\\CompanyName"), "Deutsch GmbH");
}

TEST(VersionData, FilesWithoutStampHaveNoVersionData) {
    std::string text = std::string(JX_TEST_DATA) + "/../version_data_test.cpp";
    EXPECT_FALSE(ReadVersionData(JX_VERSION_UNSTAMPED_PROGRAM));
    EXPECT_FALSE(ReadVersionData(text));
    EXPECT_FALSE(ReadVersionData("/nonexistent/program"));
    EXPECT_FALSE(ReadVersionData("/"));
}

TEST(VersionData, TruncatedProgramsAreReadWithoutFault) {
    auto image = Bytes(JX_VERSION_DEFAULT_PROGRAM);
    ASSERT_TRUE(ParseVersionData(image));
    for (std::size_t size : {std::size_t{0}, std::size_t{4}, std::size_t{16}, std::size_t{63},
                             std::size_t{64}, std::size_t{200}, std::size_t{0x3a0}, image.size() / 2}) {
        std::vector<unsigned char> cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
        // The stamp lies near the start: a cut before its end leaves no data, a later cut keeps it.
        auto data = ParseVersionData(cut);
        if (data) {
            EXPECT_EQ(data->fixed.fileVersionHigh, ParseVersionData(image)->fixed.fileVersionHigh);
        }
    }
}

// Offset of the "Jexline" note's name in an image.
std::size_t NoteNameAt(const std::vector<unsigned char>& image) {
    const std::string name("Jexline\0", 8);
    auto at = std::search(image.begin(), image.end(), name.begin(), name.end());
    return static_cast<std::size_t>(at - image.begin());
}

TEST(VersionData, ANoteSizePastTheEndGivesNoData) {
    auto image = Bytes(JX_VERSION_DEFAULT_PROGRAM);
    std::size_t name = NoteNameAt(image);
    ASSERT_LT(name, image.size());
    for (std::size_t field : {std::size_t{8}, std::size_t{12}}) {  // descsz, then namesz
        auto bad = image;
        for (std::size_t i = 0; i < 4; ++i) bad[name - field + i] = 0xff;
        EXPECT_FALSE(ParseVersionData(bad)) << field;
    }
}

// A minimal ELF of the given class and byte order whose one note lies where a program header
// (or, without one, a section header) says.
std::vector<unsigned char> SyntheticElf(bool is64, bool bigEndian, bool useSections) {
    std::vector<unsigned char> out(512, 0);
    auto put = [&](std::size_t at, std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i)
            out[bigEndian ? at + width - 1 - i : at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    out[0] = 0x7f, out[1] = 'E', out[2] = 'L', out[3] = 'F';
    out[4] = is64 ? 2 : 1;
    out[5] = bigEndian ? 2 : 1;
    const std::size_t table = 128, note = 256;
    // The note: fixed information with file version 7.8.9.10, no translation, no table.
    std::size_t desc = note + 12 + 8;
    put(note, 8, 4);
    put(note + 4, 13 * 4 + 4 + 1, 4);
    put(note + 8, 1, 4);
    std::memcpy(&out[note + 12], "Jexline", 8);
    put(desc, version::kFixedSignature, 4);
    put(desc + 8, (7u << 16) | 8u, 4);
    put(desc + 12, (9u << 16) | 10u, 4);
    std::size_t noteSize = 12 + 8 + 13 * 4 + 4 + 4;
    if (is64) {
        put(useSections ? 40 : 32, table, 8);
        put(useSections ? 58 : 54, useSections ? 64 : 56, 2);
        put(useSections ? 60 : 56, 1, 2);
        put(table + (useSections ? 4 : 0), useSections ? 7 : 4, 4);
        put(table + (useSections ? 24 : 8), note, 8);
        put(table + 32, noteSize, 8);
        put(table + 48, 4, 8);
    } else {
        put(useSections ? 32 : 28, table, 4);
        put(useSections ? 46 : 42, useSections ? 40 : 32, 2);
        put(useSections ? 48 : 44, 1, 2);
        put(table + (useSections ? 4 : 0), useSections ? 7 : 4, 4);
        put(table + (useSections ? 16 : 4), note, 4);
        put(table + (useSections ? 20 : 16), noteSize, 4);
        put(table + (useSections ? 32 : 28), 4, 4);
    }
    return out;
}

TEST(VersionData, ReadsEveryClassAndByteOrderThroughEitherHeaderTable) {
    struct Case {
        bool is64, bigEndian, useSections;
    };
    for (Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                   Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        auto data = ParseVersionData(SyntheticElf(c.is64, c.bigEndian, c.useSections));
        ASSERT_TRUE(data) << c.is64 << c.bigEndian << c.useSections;
        EXPECT_EQ(VersionText(data->fixed.fileVersionHigh, data->fixed.fileVersionLow), "7.8.9.10");
        EXPECT_FALSE(QueryTranslations(*data, "\\VarFileInfo\\Translation"));
    }
}

TEST(VersionData, UnknownSubBlocksGiveNothing) {
    auto data = ReadVersionData(JX_VERSION_DEFAULT_PROGRAM);
    ASSERT_TRUE(data);
    for (const char* subBlock :
         {"", "\\\\", "VarFileInfo\\Translation", "\\VarFileInfo", "\\StringFileInfo\\040904E4",
          "\\StringFileInfo\\040904E4\\CompanyName\\x"}) {
        EXPECT_FALSE(QueryTranslations(*data, subBlock)) << subBlock;
        EXPECT_FALSE(QueryString(*data, subBlock)) << subBlock;
    }
    EXPECT_FALSE(QueryFixed(*data, "\\x"));
}

}  // namespace
