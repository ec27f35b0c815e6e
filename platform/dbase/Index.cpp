/*
 * Builds a whole index in memory from the bottom up. IndexBytes gathers the keys of the live rows,
 * sorts them and packs them into blocks, then packs one entry per finished block into the level
 * above until a level needs just one block, the root. The header is composed last, since it
 * records the root and the block count, yet it comes first in the bytes. Block numbers therefore
 * start at 1, and a number times the block size is the block's offset.
 */
#include "platform/dbase/Index.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/fs/File.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace dbase {
namespace {

constexpr size_t kEntriesAt = 4;  // a block's key count (2 bytes) and 2 bytes of padding
constexpr size_t kExpressionAt = 24;
constexpr size_t kExpressionLength = 100;

struct Entry {
    std::string key;
    uint32_t record = 0;  // 1-based row of the table; 0 in branch blocks
    uint32_t child = 0;   // block number below; 0 in leaves
};

void PutWord(std::string& b, size_t at, unsigned v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void PutLong(std::string& b, size_t at, uint32_t v) {
    PutWord(b, at, v & 0xFFFF);
    PutWord(b, at + 2, v >> 16);
}

// One block; in a branch block the last entry carries only its child pointer.
std::string Block(const std::vector<Entry>& entries, size_t group, bool branch) {
    std::string b(kIndexBlockSize, '\0');
    // A branch counts its keys, not its children: three children are stored with a count of 2.
    PutWord(b, 0, static_cast<unsigned>(entries.size() - (branch ? 1 : 0)));
    size_t at = kEntriesAt;
    for (size_t i = 0; i < entries.size(); ++i) {
        PutLong(b, at, entries[i].child);
        PutLong(b, at + 4, entries[i].record);
        if (!(branch && i + 1 == entries.size()))
            std::memcpy(&b[at + 8], entries[i].key.data(), entries[i].key.size());
        at += group;
    }
    return b;
}

}  // namespace

std::string IndexBytes(const Table& table, size_t column) {
    // at() throws for a column that does not exist, before the rows are read with unchecked
    // indexes.
    const Column& c = table.Columns().at(column);
    const auto keyLength = static_cast<size_t>(c.length);
    // Two 4-byte pointers and the key, rounded up to a multiple of 4: a key of 4 takes 12 bytes, a
    // key of 6 takes 16.
    const size_t group = (keyLength + 8 + 3) / 4 * 4;
    const size_t perBlock = (kIndexBlockSize - kEntriesAt) / group;

    std::vector<Entry> level;
    for (size_t r = 0; r < table.Rows().size(); ++r) {
        // Deleted rows are left out but still use up a number: if the first row is deleted, the
        // next one is record 2.
        if (!table.Rows()[r].deleted)
            level.push_back({table.Rows()[r].values[column], static_cast<uint32_t>(r + 1), 0});
    }
    // Stable, so rows with equal keys stay in ascending record order.
    std::stable_sort(level.begin(), level.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });

    // Leaves first, then each branch level above them, until one block holds the root.
    std::vector<std::string> blocks;
    bool branch = false;
    uint32_t root = 1;
    for (;;) {
        const size_t fill = branch ? perBlock + 1 : perBlock;
        std::vector<Entry> above;
        // The test for 0 lets an empty level through once, so a table without live rows still gets
        // a leaf with a count of 0.
        for (size_t from = 0; from < level.size() || from == 0; from += fill) {
            const std::vector<Entry> part(
                level.begin() + static_cast<std::ptrdiff_t>(from),
                level.begin() + static_cast<std::ptrdiff_t>(std::min(from + fill, level.size())));
            blocks.push_back(Block(part, group, branch));
            const auto number = static_cast<uint32_t>(blocks.size());
            // The level is sorted, so the last key of a block is its highest; the entry above
            // carries it with the block's number.
            above.push_back({part.empty() ? std::string() : part.back().key, 0, number});
            if (level.empty()) break;
        }
        // With 297 keys of width 4, 42 to a leaf, the first pass makes blocks 1 to 8 and the
        // second makes block 9, the root.
        if (above.size() == 1) {
            root = above.front().child;
            break;
        }
        level = std::move(above);
        branch = true;
    }

    std::string header(kIndexBlockSize, '\0');
    PutLong(header, 0, root);
    // The added 1 counts the header block itself.
    PutLong(header, 4, static_cast<uint32_t>(blocks.size() + 1));
    PutWord(header, 12, static_cast<unsigned>(keyLength));
    PutWord(header, 14, static_cast<unsigned>(perBlock));
    PutWord(header, 16, 0);  // character key
    PutWord(header, 18, static_cast<unsigned>(group));
    // Cut one short of the field, so at least one zero byte always follows the text.
    const std::string expression = vb::LCase(c.name).substr(0, kExpressionLength - 1);
    std::memcpy(&header[kExpressionAt], expression.data(), expression.size());

    std::string bytes = header;
    for (const std::string& b : blocks) bytes += b;
    return bytes;
}

void WriteIndex(std::string_view path, const Table& table, size_t column) {
    files::replaceFile(path, IndexBytes(table, column), "dBase");
}

}  // namespace dbase
