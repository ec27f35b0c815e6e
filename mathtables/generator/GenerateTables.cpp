// Writes FtableData.inc and ZtableData.inc into the folder given as the only argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "mathtables/generator/TableSources.h"

namespace {

// Binary mode keeps the line ends as generated, so the files can be compared byte for byte;
// existing content is discarded.
bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    // The second file is attempted only when the first reported success; either failure gives exit
    // code 1, while 2 means wrong arguments.
    bool ok = Write(folder + "/FtableData.inc", jxmath::generator::FtableSource()) &&
              Write(folder + "/ZtableData.inc", jxmath::generator::ZtableSource());
    return ok ? 0 : 1;
}
