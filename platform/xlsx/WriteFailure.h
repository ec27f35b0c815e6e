#pragma once
// How the workbook writers report a file they could not write: error 75 from "xlsx".
#include <xlsxwriter.h>
#include <zip.h>

#include <cstdio>
#include <string_view>

#include "platform/fs/SystemError.h"
#include "platform/vb/Error.h"

namespace xlsx {

inline constexpr const char* kErrorSource = "xlsx";

[[noreturn]] inline void FailWriting(const char* description) {
    throw vb::Error(vb::err::PathFileAccessError, kErrorSource, description);
}

// A failure the system gave its reason for (`systemError`, an errno value such as a full disk's):
// the file layer's error for the file at `path`, which names that reason; without one, as above.
[[noreturn]] inline void FailWriting(const char* description, int systemError, std::string_view path) {
    if (systemError != 0) files::RaiseErrno(systemError, path, kErrorSource);
    FailWriting(description);
}

// The system's reason for the last failure of `archive`, 0 when it gave none.
inline int SystemErrorOf(zip_t* archive) {
    zip_error_t* error = zip_get_error(archive);
    return zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
}

// The workbook library prints its failures on standard error, naming its own files; the writer
// tells each failure once, in its caller's words. Only this thread calls the library meanwhile.
class QuietLibrary {
public:
    QuietLibrary() : shown_(stderr), sink_(std::fopen("/dev/null", "w")) {
        if (sink_) stderr = sink_;
    }
    ~QuietLibrary() {
        stderr = shown_;
        if (sink_) std::fclose(sink_);
    }
    QuietLibrary(const QuietLibrary&) = delete;
    QuietLibrary& operator=(const QuietLibrary&) = delete;

private:
    FILE* shown_;
    FILE* sink_;
};

// Raises for what the workbook writer reports as failed.
inline void CheckWritten(lxw_error error) {
    if (error != LXW_NO_ERROR) FailWriting(lxw_strerror(error));
}

}  // namespace xlsx
