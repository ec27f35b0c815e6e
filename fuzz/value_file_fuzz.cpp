// A value file of a file address, read through the live value server as JXAdd reads its inputs.
#include "fuzz/FuzzInput.h"
#include "liveserver/ValueFile.h"
#include "liveserver/jxCOMsrvClass.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    return {jxcom::BuildValueRecord("25.013", 45300.5)};
}

void Feed(std::string_view bytes) {
    static jxcom::jxCOMsrvClass server;
    Put("gauge.txt", bytes);
    server.setSilent(true);
    server.ReadInputFile(InFolder("gauge.txt"));
}

}  // namespace jxfuzz
