// The units of measure file, as the variable editor's pick list reads it.
#include "engine/UnitsFile.h"
#include "fuzz/FuzzInput.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    return {jxaccess::UnitsFileText({{"mm", "Millimetres"}, {"kg", "Kilograms, net"}, {"", "Count"}})};
}

void Feed(std::string_view bytes) {
    Put("system/JXUNITS.SYS", bytes);
    jxaccess::ReadUnitsFile(InFolder("system/JXUNITS.SYS"));
}

}  // namespace jxfuzz
