// The simulated live-value server's settings file (an INI file of items), read on every call.
#include "fuzz/FuzzInput.h"
#include "platform/live/LiveProviders.h"
#include "platform/live/SimulatedServer.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    return {
        "[DDE:Excel|Sheet1]\r\nR1C1=12.5\r\n[OPC:Vendor.Server]\r\nChannel1.Tag1=42\r\n"
        "Channel1.Bad=!ERROR 5 Refused\r\n[DNA]\r\nSITE.SERVICE.POINT=3.5\r\n"};
}

void Feed(std::string_view bytes) {
    Put("liveserver.ini", bytes);
    live::MakeSimulatedDde()->Open("Excel|Sheet1", 0)->Request("R1C1");
    std::string answer(32, '\0');
    live::MakeSimulatedHistorian()->GetRTValueAsString("SITE.SERVICE.POINT", answer, 32);
}

}  // namespace jxfuzz
