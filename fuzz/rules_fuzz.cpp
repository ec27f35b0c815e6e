// The global rules file of the system folder, read by every new engine object.
#include "engine/JXaccess.h"
#include "fuzz/FuzzInput.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    return {
        "[RULES]\r\n"
        "[RULE]\r\n   NAME         = One point beyond the limits\r\n   DESCRIPTION  = Outside\r\n"
        "   LETTER       = A\r\n   TYPE         = 1\r\n   COUNT        = 1\r\n   OUTOF        = 1\r\n\r\n"
        "[RULE]\r\n   NAME         = Seven in a row\r\n   LETTER       = B\r\n   TYPE         = 4\r\n"
        "   COUNT        = 7\r\n   OUTOF        = 7\r\n\r\n",
    };
}

void Feed(std::string_view bytes) {
    Put("system/JXRULES.SYS", bytes);
    jxaccess::JXaccess a;
    for (int32_t i = 1; i <= a.Rules()->Count(); ++i) a.Rules()->Item(vb::Variant(i));
}

}  // namespace jxfuzz
