#include "platform/xlsx/Workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "testing/TempFolder.h"

namespace {

TEST(Workbook, WrittenCellsReadBackAsText) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    xlsx::WriteWorkbook(path, {{"KEY", "Colour", "Shade|Name"}, {"0101", "Red", "Caf\xe9"}, {"", "", "12"}});
    const xlsx::Workbook book = xlsx::ReadWorkbook(path);
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.activeSheet, 0u);
    const auto& sheet = book.sheets[0];
    EXPECT_EQ(sheet.kind, xlsx::SheetKind::Worksheet);
    EXPECT_EQ(sheet.lastRow, 3);
    EXPECT_EQ(sheet.lastColumn, 3);
    EXPECT_TRUE(sheet.cells[1][0].IsString());
    EXPECT_EQ(vb::CStr(sheet.cells[1][0]), "0101");
    EXPECT_EQ(vb::CStr(sheet.cells[1][2]), "Caf\xe9");
    EXPECT_TRUE(sheet.cells[2][2].IsString());
    EXPECT_TRUE(sheet.cells[2][0].IsEmpty());
    EXPECT_FALSE(sheet.hiddenRows[1]);
}

TEST(Workbook, ReplacesAnOldFileAndRefusesWhatIsNoWorkbook) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    folder.Write("book.xlsx", "not a workbook");
    try {
        xlsx::ReadWorkbook(path);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 321);
    }
    xlsx::WriteWorkbook(path, {{"A"}});
    EXPECT_EQ(vb::CStr(xlsx::ReadWorkbook(path).sheets[0].cells[0][0]), "A");
    try {
        xlsx::WriteWorkbook((folder / "missing/book.xlsx").string(), {{"A"}});
        FAIL();
    } catch (const vb::Error&) {
    }
    EXPECT_EQ(vb::CStr(xlsx::ReadWorkbook(path).sheets[0].cells[0][0]), "A");
}

// A FIFO or a folder named like a workbook is no workbook, told at once: the read never waits for a
// peer that writes into it.
TEST(Workbook, WhatIsNoRegularFileIsNoWorkbook) {
    jxtest::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.xlsx").c_str(), 0600), 0);
    std::filesystem::create_directories(folder / "folder.xlsx");
    alarm(20);
    for (const char* name : {"pipe.xlsx", "folder.xlsx", "missing.xlsx"}) {
        try {
            xlsx::ReadWorkbook((folder / name).string());
            ADD_FAILURE() << name;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 321) << name;
        }
    }
    alarm(0);
}

}  // namespace
