#pragma once
// Whether the application a writer waits for went from under its name: renamed or removed by the
// program that holds its lock, once that program has let the lock go (a rename that fails gives
// the files their names back first), so that the writer says so at once instead of waiting out its
// bound for a data file that is not coming back.
#include <optional>
#include <string>
#include <string_view>

#include "platform/fs/File.h"

namespace jxaccess {

inline constexpr std::string_view kRenamedOrRemoved =
    "the application was renamed or removed by another program";

class GoneWhileWaiting {
public:
    // The application's data file and template as the writer opened them, and its base name.
    GoneWhileWaiting(std::string data, std::string templatePath, std::string base);
    // True when neither the data file nor the template is there, no exchange of the application's
    // files runs, and the program that held the lock of `waitedFor` (the data file last found under
    // its name, which the mover took with it) when they were first found gone has let it go.
    bool Now(const files::FileIdentity& waitedFor);

private:
    bool Absent() const;

    std::string data_, template_, base_;
    std::optional<std::string> mover_;
};

}  // namespace jxaccess
