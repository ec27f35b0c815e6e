/*
 * Feeds text through a stdio stream into a StreamDeflater and checks with zlib that the compressed
 * bytes give the same text back. The calls go in a fixed order: write to Input(), fclose it, then
 * Finish(), whose result carries the sizes, the CRC and a file that is rewound before it is read.
 * That stream has no last block, which lets pieces from DeflatedPiece stand before and after it.
 * One test skips the last two calls and just drops the deflater.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/xlsx/StreamDeflater.h"

namespace {

// What `deflated` inflates to, read as a raw deflate stream that has no last block yet; empty
// when it is not one.
std::string Inflated(const xlsx::DeflatedText& deflated) {
    std::string compressed(static_cast<size_t>(deflated.compressedSize), '\0');
    std::rewind(deflated.data);
    if (std::fread(compressed.data(), 1, compressed.size(), deflated.data) != compressed.size()) return "";
    z_stream stream = {};
    // Negative window bits make zlib expect raw deflate data, without a zlib header or checksum.
    inflateInit2(&stream, -MAX_WBITS);
    // The spare byte keeps the output from filling up on a correct stream, and lets surplus text
    // show as a mismatch in the caller.
    std::string text(static_cast<size_t>(deflated.size) + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    // A stream that holds a last block ends with Z_STREAM_END, so it does not count as open.
    const bool open = result == Z_OK && stream.avail_in == 0;
    text.resize(text.size() - stream.avail_out);
    inflateEnd(&stream);
    return open ? text : "";
}

std::string Varied(size_t length) {
    std::string text;
    // The multiplier spreads the numbers, so neighbouring cells differ: i = 1 gives 7919 and i =
    // 13 gives 102947 % 100003 = 2944.
    for (size_t i = 0; text.size() < length; ++i)
        text += "<c r=\"A" + std::to_string(i * 7919 % 100003) + "\"/>";
    text.resize(length);
    return text;
}

TEST(StreamDeflater, DeflatesWhatIsWrittenIntoAnOpenDeflateStream) {
    const struct {
        const char* what;
        std::string text;
        size_t piece;  // written this many bytes at a time
    } cases[] = {
        {"nothing", "", 1},
        {"a few bytes", "<row r=\"1\"/>", 3},
        {"several chunks in small writes", Varied(3u << 20), 4093},
        {"several chunks in one write", Varied((5u << 20) + 11), 5u << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xlsx::StreamDeflater deflater;
        // 3 MiB in pieces of 4093 bytes takes 769 writes, the last of 2304 bytes; the last case
        // writes 5 MiB and then 11 bytes.
        for (size_t at = 0; at < c.text.size(); at += c.piece)
            std::fwrite(c.text.data() + at, 1, std::min(c.piece, c.text.size() - at), deflater.Input());
        EXPECT_FALSE(deflater.InputClosed());
        // Closing flushes what stdio still buffers, so the size and CRC can cover the whole text
        // only after it.
        ASSERT_EQ(std::fclose(deflater.Input()), 0);
        EXPECT_TRUE(deflater.InputClosed());
        const xlsx::DeflatedText& deflated = deflater.Finish();
        EXPECT_EQ(deflated.size, c.text.size());
        EXPECT_EQ(deflated.crc,
                  crc32(0, reinterpret_cast<const Bytef*>(c.text.data()), static_cast<uInt>(c.text.size())));
        EXPECT_GT(deflated.compressedSize, 0u);
        EXPECT_TRUE(Inflated(deflated) == c.text);
    }
}

TEST(StreamDeflater, PiecesAroundADeflatedStreamMakeOneDeflateStream) {
    const std::string head = "<worksheet><sheetData>", tail = "</sheetData></worksheet>";
    const std::string rows = Varied(3u << 20);
    xlsx::StreamDeflater deflater;
    std::fwrite(rows.data(), 1, rows.size(), deflater.Input());
    std::fclose(deflater.Input());
    const xlsx::DeflatedText& deflated = deflater.Finish();
    std::string joined(static_cast<size_t>(deflated.compressedSize), '\0');
    std::rewind(deflated.data);
    ASSERT_EQ(std::fread(joined.data(), 1, joined.size(), deflated.data), joined.size());
    // Joining plain bytes works only if each piece ends on a byte boundary and the tail alone
    // carries the last block.
    joined = xlsx::DeflatedPiece(head, false) + joined + xlsx::DeflatedPiece(tail, true);

    const std::string whole = head + rows + tail;
    std::string text(whole.size() + 1, '\0');
    z_stream stream = {};
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef*>(joined.data());
    stream.avail_in = static_cast<uInt>(joined.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u);
    text.resize(text.size() - stream.avail_out);
    inflateEnd(&stream);
    EXPECT_TRUE(text == whole);
}

// There is nothing to expect here: the test passes when the destructor returns although the input
// was not closed.
TEST(StreamDeflater, ADeflaterDroppedWithItsInputOpenEndsCleanly) {
    xlsx::StreamDeflater deflater;
    const std::string text = Varied(2u << 20);
    std::fwrite(text.data(), 1, text.size(), deflater.Input());
}

}  // namespace
