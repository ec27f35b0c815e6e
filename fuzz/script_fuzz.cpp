// A user script (JX_FUZZ_LANGUAGE) loaded into the script host, and each of its procedures run.
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/vbs/VBScriptEngine.h"

namespace jxfuzz {
namespace {

constexpr int32_t kTimeoutMs = 200;

}  // namespace

std::vector<std::string> Seeds() {
    if (std::string_view(JX_FUZZ_LANGUAGE) == "JScript")
        return {
            "function JXADD_Initialize(a) {\n  var s = 0;\n  for (var i = 0; i < 10; i++) s += i;\n"
            "  return s > 40 ? 'CANCEL' : '';\n}\n",
            "function f() { var o = {a: [1, 2, 3]}; return o.a.length + ' items'; }\n"};
    return {
        "Function JXADD_Initialize(a)\r\n  Dim s, i\r\n  For i = 1 To 10: s = s + i: Next\r\n"
        "  If s > 40 Then JXADD_Initialize = \"CANCEL\"\r\nEnd Function\r\n",
        "Sub Main()\r\n  x = Split(\"a,b,c\", \",\")\r\n  y = UBound(x) & Mid(\"text\", 2, 2)\r\nEnd "
        "Sub\r\n"};
}

void Feed(std::string_view bytes) {
    vbs::RegisterVBScript();
    script::ScriptHost host;
    host.setLanguage(JX_FUZZ_LANGUAGE);
    host.setTimeout(kTimeoutMs);
    host.AddCode(std::string(bytes));
    std::vector<std::string> names;
    for (const script::Procedure& p : host.Modules().Item(1).Procedures()) names.push_back(p.Name());
    for (const std::string& name : names) {
        try {
            host.Run(name, {vb::Variant("A")});
        } catch (const std::exception&) {
            // A run-time error is the script's answer; the next procedure still runs.
        }
    }
}

}  // namespace jxfuzz
