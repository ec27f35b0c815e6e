/*
 * Creates a new, empty file and then gives it exactly the requested permission bits.
 */
#include "platform/ini/NewFile.h"

#include <filesystem>

#include "platform/fs/File.h"

namespace ini {

void CreateEmptyWithMode(std::string_view filename, unsigned mode) {
    files::File created = files::File::Open(filename, files::OpenMode::CreateNew, "INIFile");
    // The path is taken while the file object is still open, for use after Close.
    const std::filesystem::path native = created.Path();
    created.Close();
    std::filesystem::permissions(native, static_cast<std::filesystem::perms>(mode),
                                 std::filesystem::perm_options::replace);
}

}  // namespace ini
