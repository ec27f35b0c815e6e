#pragma once
// The add-record program's user scripts: the global script and the application's own, run in one
// script host with the open application as "JXfile" and the parameters as "Parms".
#include <memory>
#include <string>

#include "platform/script/ScriptHost.h"
#include "platform/vb/Variant.h"

namespace jxadd {

class AddScripts {
public:
    // Reads JXscript.jxx of `systemFolder` and `<application path without extension>.jxx`, and loads
    // them. A script the host refuses is reported and gives false: the run must stop, since its
    // hooks may be what fills the record.
    bool LoadScripts(const std::string& systemFolder, const std::string& applicationPath,
                     vb::ObjectPtr jxFile, vb::ObjectPtr parms);
    // The hook's answer as text; "" when there is no such procedure or it failed (reported).
    std::string RunHook(const std::string& name, const std::string& action);

    const std::string& ScriptText() const { return text_; }

private:
    void Report(const std::string& procedure);

    script::ScriptHost host_;
    std::string text_;
    bool loaded_ = false;
};

}  // namespace jxadd
