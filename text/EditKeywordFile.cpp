// Editing a keyword file as plain text and saving it.
#include <filesystem>
#include <string>

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "text/KeywordEditor.h"
#include "text/jxText.h"

namespace jxtext {

namespace {

// A file nobody may write to is never replaced, even by whoever may rename over it.
bool IsReadOnly(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(files::resolve(path), error);
    if (error || !std::filesystem::exists(status)) return false;
    using std::filesystem::perms;
    return (status.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) ==
           perms::none;
}

// False when the old contents had to stay.
bool SaveText(const std::string& path, const std::string& text) {
    if (IsReadOnly(path)) return false;
    try {
        jxaccess::RefuseOutputFile("Keyword file", path);
        files::replaceFile(path, text);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

}  // namespace

bool jxText::EditKeywordFile(const std::string& filename) {
    Words()->Clear();
    KeyWords()->Clear();
    std::string text;
    if (files::exists(filename)) {
        for (const std::string& line : files::ReadLines(filename, files::LineEnds::AnyLineEnd))
            text += line + "\r\n";
    }
    const std::optional<std::string> edited = EditKeywordText(text);
    if (!edited) return false;
    return SaveText(filename, *edited) && !edited->empty();
}

}  // namespace jxtext
