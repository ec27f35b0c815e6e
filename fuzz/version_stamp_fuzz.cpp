// The version stamp reader of the version lister, on any file it may meet.
#include <fstream>
#include <iterator>

#include "fuzz/FuzzInput.h"
#include "platform/version/VersionData.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    std::ifstream in(JX_FUZZ_STAMPED_PROGRAM, std::ios::binary);
    return {std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

void Feed(std::string_view bytes) {
    auto data = version::ParseVersionData(
        std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    if (!data) return;
    version::QueryTranslations(*data, "\\VarFileInfo\\Translation");
    version::QueryString(*data, "\\StringFileInfo\\040904E4\\CompanyName");
}

}  // namespace jxfuzz
