#pragma once
// An INI-style text file read into an INIlines list and written back with the key column layout:
// keys after LeadingSpaces blanks, "=" in column EqualPos when the key leaves room for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ini/INIlines.h"
#include "platform/ini/IniLine.h"

namespace ini {

// How the file is looked for. The version lister's variant counts a folder or a path over 128
// characters as missing and sends no trace lines.
enum class FileAccess { Standard, VersionLister };

class INIfile {
public:
    explicit INIfile(FileAccess access = FileAccess::Standard) : access_(access) {}

    // Created empty on first read.
    INIlines& getINIlines();
    void setINIlines(std::shared_ptr<INIlines> lines) { lines_ = std::move(lines); }

    bool UcaseSection() const { return ucaseSection_; }
    void setUcaseSecton(bool value) { ucaseSection_ = value; }
    int16_t LeadingSpaces() const { return leadingSpaces_; }
    void setLeadingSpaces(int16_t value) { leadingSpaces_ = value; }
    int16_t EqualPos() const { return equalPos_; }
    void setEqualPos(int16_t value) { equalPos_ = value; }

    // Replaces the list with the file's key and header lines. A missing file gives an empty list;
    // a file that exists but cannot be read raises the file error.
    void LoadFile(std::string_view filename);
    // Writes the list, replacing the file; False when it could not be written (the old file is
    // then left whole). newFileMode: permission bits for a file that does not exist yet (else
    // the user's default); an existing file keeps its own.
    bool SaveFile(std::string_view filename, std::optional<unsigned> newFileMode = std::nullopt);

    // Why the last SaveFile failed.
    const std::string& LastError() const { return lastError_; }

    // The text SaveFile writes.
    std::string BuildText() const;

private:
    bool FileExists(std::string_view path) const;

    FileAccess access_;
    std::shared_ptr<INIlines> lines_;
    bool ucaseSection_ = false;
    int16_t leadingSpaces_ = 3;
    int16_t equalPos_ = 17;
    std::string lastError_;
};

// Appends the key and header lines of the text to the list as LoadFile does: only CR LF ends a
// line, a line that ParseIniLine gives no key is dropped, and each line carries its section header.
void AddIniLines(std::string_view text, INIlines& lines);

}  // namespace ini
