#pragma once
// JScript on Duktape. Host objects appear as objects whose property reads, writes and calls go to
// their Dispatch; `new ActiveXObject(progId)` creates registered classes; `new Enumerator(c)` walks a
// host collection. By-reference parameters: pass an object literal {value: x}; the member reads x and
// what it leaves behind is stored back into `value`.
#include <map>
#include <string>
#include <vector>

#include "platform/script/ScriptEngine.h"

struct duk_hthread;

namespace script {

class JScriptEngine : public ScriptEngine {
public:
    JScriptEngine();
    ~JScriptEngine() override;
    JScriptEngine(const JScriptEngine&) = delete;
    JScriptEngine& operator=(const JScriptEngine&) = delete;

    void AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers) override;
    void AddCode(const std::string& code) override;
    vb::Variant Eval(const std::string& expression) override;
    void ExecuteStatement(const std::string& statement) override;
    vb::Variant Run(const std::string& name, std::vector<vb::Variant>& args) override;
    std::vector<ProcedureInfo> Procedures() const override { return procedures_; }

    Watchdog& watchdog() { return watchdog_; }

private:
    // Compiles and runs one piece of code; leaves its completion value on the stack.
    void Execute(const std::string& code, bool keepValue);
    // The error on top of the stack as the host reports it; pops it.
    ScriptError TakeError(bool compiling);
    std::string ChunkName();

    duk_hthread* ctx_;
    Watchdog watchdog_;
    std::vector<ProcedureInfo> procedures_;
    std::map<std::string, std::string> chunks_;  // chunk name -> the user's text, for error lines
};

}  // namespace script
