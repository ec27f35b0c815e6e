#include "platform/qt/PrintFile.h"

#include <charconv>

#include "platform/fs/File.h"
#include "platform/qt/Printer.h"
#include "platform/vb/Error.h"

namespace jxqt {
namespace {

constexpr std::string_view kSource = "Print";
// The trailer of a PDF ends "startxref", the offset of the cross-reference table, and "%%EOF".
constexpr std::string_view kStartXref = "startxref";
constexpr std::string_view kXref = "xref";
// The writer ends its file with an end of line after the "%%EOF" mark.
constexpr std::string_view kEndOfFile = "%%EOF\n";
constexpr size_t kTrailerBytes = 1024;
// Written at the end of a document found cut short, to learn from the file layer why its writes
// failed (a full disk, a file size limit, a failing device).
constexpr size_t kProbeBytes = 64 * 1024;

std::string_view TrimmedEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void RaiseWhyCutShort(const std::string& nativePath, int64_t size) {
    files::File file = files::File::Open(nativePath, files::OpenMode::ReadWriteExisting, kSource);
    file.WriteAt(size, std::string(kProbeBytes, '\0'));
    file.Flush();
    throw vb::Error(vb::err::DeviceIOError, std::string(kSource));
}

}  // namespace

bool PdfFileIsWhole(const std::string& nativePath) {
    const files::File file = files::File::Open(nativePath, files::OpenMode::Read, kSource);
    const int64_t size = file.Size();
    const int64_t tailStart = size > static_cast<int64_t>(kTrailerBytes) ? size - kTrailerBytes : 0;
    const std::string tailBytes = file.ReadAt(tailStart, static_cast<size_t>(size - tailStart));
    std::string_view tail = tailBytes;
    if (!tail.ends_with(kEndOfFile)) return false;
    tail = TrimmedEnd(tail.substr(0, tail.size() - kEndOfFile.size()));
    const size_t start = tail.rfind(kStartXref);
    if (start == std::string_view::npos) return false;
    std::string_view number = tail.substr(start + kStartXref.size());
    while (!number.empty() && (number.front() == '\n' || number.front() == '\r' || number.front() == ' '))
        number.remove_prefix(1);
    int64_t offset = -1;
    const auto [end, failed] = std::from_chars(number.data(), number.data() + number.size(), offset);
    if (failed != std::errc() || end != number.data() + number.size() || offset < 0 || offset >= size)
        return false;
    return file.ReadAt(offset, kXref.size()) == kXref;
}

PrintFile::PrintFile(const std::string& target) : written_(target, kSource) {
    Printer::Current().setWrittenFile(written_.NativePath());
}

PrintFile::~PrintFile() {
    Printer::Current().setWrittenFile({});
}

void PrintFile::Place() {
    const int64_t size = files::fileSize(written_.NativePath(), kSource);
    if (size == 0 || !PdfFileIsWhole(written_.NativePath())) RaiseWhyCutShort(written_.NativePath(), size);
    written_.Place();
}

}  // namespace jxqt
