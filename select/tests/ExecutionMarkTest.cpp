// The data file's mark: one byte changed anywhere in the first bytes changes their digest, wherever
// it falls against the chunks read on several threads, and the two digests of one pass are those
// of two calls.
#include <gtest/gtest.h>

#include <random>

#include "platform/fs/File.h"
#include "select/ExecutionMark.h"
#include "testing/TempFolder.h"

namespace jxselect {
namespace {

// The cases below place their bytes relative to this, so they stay on the chunk boundaries if the
// chunk size changes.
constexpr uint64_t kChunk = kMarkChunkBytes;
// Three whole chunks and a part of one, enough for several threads.
constexpr uint64_t kSize = 3 * kChunk + 5001;

// Works on a file of kSize bytes written anew for each test. The seed is fixed, so the bytes, and
// with them a failing case, are the same on every run.
class ExecutionMarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string bytes(kSize, '\0');
        std::mt19937 random(11);
        for (char& b : bytes) b = static_cast<char>(random());
        path_ = temp_.Write("history.jxd", bytes).string();
    }

    // Both lengths count from the start of the file: `first` covers `bytes`, `more` covers
    // `moreBytes`, and either may be the longer.
    struct Digests {
        uint64_t first = 0;
        uint64_t more = 0;
    };
    // Both digests from one pass; they must be those of two calls.
    Digests OnePass(uint64_t bytes, uint64_t moreBytes, const std::string& what) const {
        Digests d;
        const auto mark = MarkDataFile(path_, bytes, moreBytes, &d.more);
        // An ASSERT cannot stand in a function that returns a value, so the failure is recorded
        // here and the return below keeps an empty mark from being read.
        EXPECT_TRUE(mark) << what;
        if (!mark) return d;
        d.first = mark->digest;
        EXPECT_EQ(mark->bytes, bytes) << what;
        EXPECT_EQ(mark->size, kSize) << what;
        const auto first = MarkDataFile(path_, bytes);
        const auto more = MarkDataFile(path_, moreBytes);
        EXPECT_TRUE(first && more) << what;
        // value_or lets a missing mark fail the comparison instead of reading an empty optional.
        EXPECT_EQ(first.value_or(DataFileMark{}).digest, d.first) << what;
        EXPECT_EQ(more.value_or(DataFileMark{}).digest, d.more) << what;
        return d;
    }
    // Flips one bit, so the byte is sure to differ and a second call at the same place puts it
    // back. The length of the file does not change.
    void FlipByte(uint64_t at) const {
        files::File file = files::File::Open(path_, files::OpenMode::ReadWrite);
        std::string byte = file.ReadAt(static_cast<int64_t>(at), 1);
        byte[0] = static_cast<char>(byte[0] ^ 0x10);
        file.WriteAt(static_cast<int64_t>(at), byte);
    }

    jxtest::TempFolder temp_;
    std::string path_;
};

TEST_F(ExecutionMarkTest, OneByteChangedChangesTheDigestsOfTheBytesHoldingIt) {
    struct Case {
        const char* name;
        uint64_t bytes;
        uint64_t moreBytes;
        uint64_t changed;  // the byte flipped
    };
    // Ends at 3 * kChunk + 4801, inside the last part chunk. A change at kSize - 100 (3 * kChunk +
    // 4901) therefore lies past the first digest's bytes but within those of the second.
    const uint64_t oneRecordLess = kSize - 200;
    const Case cases[] = {
        {"in the first chunk", oneRecordLess, kSize, 10},
        {"the first byte", oneRecordLess, kSize, 0},
        {"in a middle chunk", oneRecordLess, kSize, kChunk + kChunk / 2},
        {"the last byte of a chunk", oneRecordLess, kSize, 2 * kChunk - 1},
        {"the first byte of a chunk", oneRecordLess, kSize, 2 * kChunk},
        {"in the last part chunk, before the bytes", oneRecordLess, kSize, 3 * kChunk + 7},
        {"in the last part chunk, after the bytes", oneRecordLess, kSize, kSize - 100},
        {"the last byte of the file", oneRecordLess, kSize, kSize - 1},
        {"just before the bytes end", 2 * kChunk + 1001, kSize, 2 * kChunk + 1000},
        {"just after the bytes end", 2 * kChunk + 1001, kSize, 2 * kChunk + 1001},
        {"before bytes ending at a chunk's end", 2 * kChunk, kSize, 2 * kChunk - 1},
        {"after bytes ending at a chunk's end", 2 * kChunk, kSize, 2 * kChunk},
        {"more bytes across chunks", 1000, kSize, 2 * kChunk + 3},
        {"both ends in one chunk", kChunk + 10, kChunk + 4000, kChunk + 20},
        {"both ends in one chunk, more bytes short", kChunk + 4000, kChunk + 10, kChunk + 20},
        {"more bytes ending at a chunk's end", 100, 3 * kChunk, 3 * kChunk - 1},
        {"more bytes short of the bytes", kSize, 3000, 2999},
        {"more bytes short of the bytes, after them", kSize, 3000, 3000},
        {"the same length twice", kChunk + 3, kChunk + 3, kChunk + 2},
        {"one byte", 1, kSize, 0},
    };
    for (const Case& c : cases) {
        const Digests before = OnePass(c.bytes, c.moreBytes, c.name);
        FlipByte(c.changed);
        const Digests after = OnePass(c.bytes, c.moreBytes, std::string(c.name) + ", changed");
        // Restores the byte, since all cases share one file; the third pass below shows that the
        // digests are back too.
        FlipByte(c.changed);
        // Tested both ways: a byte inside must change the digest and one outside must leave it
        // alone. Offsets start at 0, so with 2 * kChunk + 1001 bytes the offset 2 * kChunk + 1000
        // is the last one inside and 2 * kChunk + 1001 the first outside.
        EXPECT_EQ(after.first != before.first, c.changed < c.bytes) << c.name;
        EXPECT_EQ(after.more != before.more, c.changed < c.moreBytes) << c.name;
        const Digests again = OnePass(c.bytes, c.moreBytes, std::string(c.name) + ", restored");
        EXPECT_EQ(again.first, before.first) << c.name;
        EXPECT_EQ(again.more, before.more) << c.name;
    }
}

TEST_F(ExecutionMarkTest, DigestsOfDifferentLengthsDiffer) {
    const Digests d = OnePass(2 * kChunk, 2 * kChunk + 8, "one word more");
    EXPECT_NE(d.first, d.more);
    // A length of 0 is valid and gives a mark, as OnePass expects one here.
    const Digests zero = OnePass(0, kChunk, "no bytes");
    EXPECT_NE(zero.first, zero.more);
}

TEST_F(ExecutionMarkTest, AFileShorterThanAskedOrUnreadableGivesNothing) {
    uint64_t more = 0;
    EXPECT_TRUE(MarkDataFile(path_, kSize));
    EXPECT_FALSE(MarkDataFile(path_, kSize + 1));
    // Either length running one byte past the end is enough to refuse the whole mark, even when
    // the other one fits.
    EXPECT_FALSE(MarkDataFile(path_, 100, kSize + 1, &more));
    EXPECT_FALSE(MarkDataFile(path_, kSize + 1, 100, &more));
    // Asking for no bytes still needs a file that can be opened, so a missing path gives nothing
    // rather than the digest of no bytes.
    EXPECT_FALSE(MarkDataFile((temp_ / "missing.jxd").string(), 0));
    EXPECT_FALSE(MarkDataFile(temp_.path().string(), 0));  // a folder
    const std::string empty = temp_.Write("empty.jxd", "").string();
    // An empty file is not a failure in itself: it has a mark as long as no bytes are asked of it,
    // and one byte is already too many.
    const auto mark = MarkDataFile(empty, 0, 0, &more);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->size, 0u);
    EXPECT_EQ(more, mark->digest);
    EXPECT_FALSE(MarkDataFile(empty, 1));
}

// A file whose reads end before the size it reports: a system file that says 4096 bytes and holds a
// line, as a file cut short while it is read would.
TEST_F(ExecutionMarkTest, AReadEndingShortOfTheSizeGivesNothing) {
    const std::string cut = "/sys/devices/system/cpu/online";
    // Asking for no bytes yields the reported size without depending on how much can be read.
    const auto identity = MarkDataFile(cut, 0);
    // Skips where the path does not exist or reports a size too small to be sure that the line
    // inside is shorter.
    if (!identity || identity->size < 64) GTEST_SKIP() << cut << " reports no size here";
    EXPECT_FALSE(MarkDataFile(cut, identity->size));
}

}  // namespace
}  // namespace jxselect
