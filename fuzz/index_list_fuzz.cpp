// The .INF settings file beside a dBase table, naming the indexes to open with it.
#include "fuzz/FuzzInput.h"
#include "platform/dbase/IndexList.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    return {dbase::IndexListText({"POPUP1.NDX", "POPUP2.NDX"})};
}

void Feed(std::string_view bytes) {
    Put("table.inf", bytes);
    dbase::ReadIndexList(InFolder("table.inf"));
}

}  // namespace jxfuzz
