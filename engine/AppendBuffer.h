#pragma once
// Bytes appended to a file, held in memory and written in one piece, for a writer that alone appends
// to the file for a while. While held, reads and writes at or past the end the file had go to the
// held bytes and the others to the file; when not holding, everything goes to the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/fs/File.h"

namespace jxaccess {

class AppendBuffer {
public:
    explicit AppendBuffer(files::File& file) : file_(file) {}
    AppendBuffer(const AppendBuffer&) = delete;
    AppendBuffer& operator=(const AppendBuffer&) = delete;

    // Starts holding appends at the file's present end (a file that is not open holds nothing).
    void Start();
    // Drops what is held and goes back to the file.
    void Stop();
    bool Holding() const { return holding_; }
    const std::string& Path() const { return file_.Path(); }

    int64_t Size() const;
    size_t ReadAt(int64_t offset, void* buffer, size_t length) const;
    std::string ReadAt(int64_t offset, size_t length) const;
    void WriteAt(int64_t offset, const void* bytes, size_t length);
    void SetEndOfFile(int64_t size);

    size_t HeldBytes() const { return held_.size(); }
    // Where the held bytes begin in the file.
    int64_t HeldFrom() const { return base_; }
    // Holds on from the file's present end: another object of the program that joined the writer's
    // hold wrote the file meanwhile (an insert moved its last record up to where the held bytes
    // began), and the held bytes go after what it wrote, never over it.
    void Rebase();
    // Writes the held bytes at the file's end (Rebase) and holds on from the new end. A failed write cuts the
    // file back to where the held bytes begin, keeps them, and raises.
    void Flush();

private:
    files::File& file_;
    bool holding_ = false;
    int64_t base_ = 0;
    std::string held_;
};

}  // namespace jxaccess
