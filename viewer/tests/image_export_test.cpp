/*
 * Two tables pin down the name offered for an exported image, built from a base path and a screen
 * number, and the test that tells a bitmap path from others.
 */
#include <gtest/gtest.h>

#include "viewer/shell/ImageExport.h"

namespace viewer {
namespace {

TEST(ImageExport, EachScreenOffersItsOwnNameAndAddNone) {
    // Screen 6 is the one row that expects the base path without a suffix.
    const std::pair<int32_t, std::string> cases[] = {
        {0, "/data/Line1 - Log Sheet"},
        {1, "/data/Line1 - Prioritize"},
        {2, "/data/Line1 - Control"},
        {3, "/data/Line1 - Relate"},
        {4, "/data/Line1 - Compare"},
        {5, "/data/Line1 - Report"},
        {6, "/data/Line1"},
        {7, "/data/Line1 - Summary"},
        {8, "/data/Line1 - Trieto"},
    };
    for (const auto& [screen, name] : cases) EXPECT_EQ(ImageFileName("/data/Line1", screen), name) << screen;
}

TEST(ImageExport, OnlyABmpEndingInAnyCaseIsABitmap) {
    // A bare "bmp" has no dot, so the letters alone do not make it a bitmap name.
    const std::pair<std::string, bool> cases[] = {
        {"x.bmp", true},   {"x.BMP", true}, {"x.Bmp", true}, {"x.jpg", false},
        {"x.jpeg", false}, {"bmp", false},  {"x", false},
    };
    for (const auto& [path, bitmap] : cases) EXPECT_EQ(IsBitmapName(path), bitmap) << path;
}

}  // namespace
}  // namespace viewer
