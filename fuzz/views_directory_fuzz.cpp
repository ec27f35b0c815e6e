// The views directory (.yvm) of an application, as the selection engine loads it.
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "fuzz/Application.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"

namespace jxfuzz {
namespace {

// Built on the first call and kept for the process, so Seeds and every Feed share one application
// instead of making it anew for each input.
const std::string& Base() {
    static const std::string base = MakeApplication();
    return base;
}

}  // namespace

std::vector<std::string> Seeds() {
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Base()));
    a.Views()->Add("Daily", 1);
    a.Views()->Add("Shift A, B", 4);
    a.SaveViewsDirectory();
    a.CloseFile();
    return {files::ReadAllBytes(Base() + ".yvm")};
}

void Feed(std::string_view bytes) {
    // The bytes must be on disk before the load below, which takes the directory from the file.
    Put("app.yvm", bytes);
    jxaccess::JXaccess a;
    a.OpenFile(vb::Variant(Base()));
    a.LoadViewsDirectory();
    // Views count from 1, and an empty directory skips the loop.
    for (int32_t i = 1; i <= a.Views()->Count(); ++i) a.Views()->Item(vb::Variant(i));
    a.CloseFile();
}

}  // namespace jxfuzz
