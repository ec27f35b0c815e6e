/*
 * Writes workbooks to a temporary folder, reads them back and checks what is left on disk when a
 * read or write fails. The first tests cover the round trip of cell text and the error for paths
 * that hold no workbook. The later ones replace an existing file and look at its rights, its bytes
 * and the names beside it. Writes that must fail or die run through RunWithFileSizeLimit, whose
 * result tells the test how they ended.
 */
#include "platform/xlsx/Workbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "testing/FileSizeLimit.h"
#include "testing/TempFolder.h"

namespace {

TEST(Workbook, WrittenCellsReadBackAsText) {
    jxtest::TempFolder folder;
    const std::string path = (folder / "book.xlsx").string();
    // The values probe what a round trip could lose: the leading zero of "0101", a single byte
    // above 0x7F, and "12", which must stay text and not turn into a number. The empty strings
    // come back as empty cells.
    xlsx::WriteWorkbook(path, {{"KEY", "Colour", "Shade|Name"}, {"0101", "Red", "Caf\xe9"}, {"", "", "12"}});
    const xlsx::Workbook book = xlsx::ReadWorkbook(path);
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.activeSheet, 0u);
    const auto& sheet = book.sheets[0];
    EXPECT_EQ(sheet.kind, xlsx::SheetKind::Worksheet);
    // The last row and column count from 1, while the cells are indexed from 0, so the last cell
    // is cells[2][2].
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
    // The failed write aimed at a folder that does not exist, so the book written before it must
    // still read the same.
    EXPECT_EQ(vb::CStr(xlsx::ReadWorkbook(path).sheets[0].cells[0][0]), "A");
}

// A FIFO or a folder named like a workbook is no workbook, told at once: the read never waits for a
// peer that writes into it.
TEST(Workbook, WhatIsNoRegularFileIsNoWorkbook) {
    jxtest::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.xlsx").c_str(), 0600), 0);
    std::filesystem::create_directories(folder / "folder.xlsx");
    // Opening a FIFO for reading blocks until a writer comes. If the read did that, SIGALRM would
    // end the process after 20 seconds instead of leaving the run hanging; alarm(0) below cancels
    // it.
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

namespace {

// Names come sorted because directory_iterator promises no order. Names with a leading dot are
// included, so a left replacement file shows up too.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::vector<std::string>> kCells = {{"KEY", "Colour"}, {"0101", std::string(4000, 'r')}};

// A workbook replacing a file keeps the rights the users of that file had.
TEST(Workbook, AReplacedFileKeepsItsRights) {
    jxtest::TempFolder folder;
    const std::string path = folder.Write("out/book.xlsx", "the old book").string();
    // The mode is set explicitly, so the umask of the run does not decide what the test compares
    // with.
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    xlsx::WriteWorkbook(path, kCells);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0644));
    EXPECT_EQ(vb::CStr(xlsx::ReadWorkbook(path).sheets[0].cells[1][0]), "0101");
    EXPECT_EQ(NamesIn(folder / "out"), std::vector<std::string>{"book.xlsx"});
}

// A workbook that could not be written whole (a full disk), or whose writer was killed before it
// took the name, leaves the old file as it was; the killed one's file is removed by the next cleaner
// of left replacements.
TEST(Workbook, AFailedOrKilledWriteLeavesTheOldFile) {
    jxtest::TempFolder folder;
    const std::string path = folder.Write("out/book.xlsx", "the old book").string();
    // The result tells the endings apart: 0 for a disk-full error, 2 for another vb::Error, 1 for
    // a write that went through despite the 512-byte limit.
    const int failed = jxtest::RunWithFileSizeLimit(512, [&] {
        try {
            xlsx::WriteWorkbook(path, kCells);
        } catch (const vb::Error& e) {
            return e.Number() == vb::err::DiskFull ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(failed, 0) << "a full disk is told as one";
    EXPECT_EQ(files::ReadAllBytes(path), "the old book");
    EXPECT_EQ(NamesIn(folder / "out"), std::vector<std::string>{"book.xlsx"});

    const int killed = jxtest::RunWithFileSizeLimit(1 << 30, [&] {
        // _exit runs no destructors, so the replacement file stays behind as after a kill. The
        // exit code 9 also proves that the write got as far as the rename; the limit of 1 GiB
        // plays no part here.
        files::SetFileStepHookForTesting([](files::FileStep step, const std::string&) {
            if (step == files::FileStep::Rename) _exit(9);
            return 0;
        });
        xlsx::WriteWorkbook(path, kCells);
        return 0;
    });
    ASSERT_EQ(killed, 9);
    const std::vector<std::string> left = NamesIn(folder / "out");
    // The size has to hold before left[0] is read. A dot sorts before "b", so the replacement file
    // comes first and book.xlsx second.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].starts_with(".jx-replace-book.xlsx-")) << left[0];
    files::RemoveLeftReplacements(path);
    EXPECT_EQ(NamesIn(folder / "out"), std::vector<std::string>{"book.xlsx"});
    EXPECT_EQ(files::ReadAllBytes(path), "the old book");
}

}  // namespace
