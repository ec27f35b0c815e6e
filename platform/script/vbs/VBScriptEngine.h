/*
 * Declares the engine a script host uses to run VBScript; it owns one Runtime, which carries
 * variables and procedures over from call to call.
 */
#pragma once
// The VBScript language for the script host.
#include <memory>
#include <string>
#include <vector>

#include "platform/script/ScriptEngine.h"

namespace vbs {

class Runtime;

class VBScriptEngine : public script::ScriptEngine {
public:
    VBScriptEngine();
    // Defined in the source file, where Runtime is complete, because unique_ptr needs the full
    // type to delete it.
    ~VBScriptEngine() override;

    void AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers) override;
    void AddCode(const std::string& code) override;
    vb::Variant Eval(const std::string& expression) override;
    void ExecuteStatement(const std::string& statement) override;
    vb::Variant Run(const std::string& name, std::vector<vb::Variant>& args) override;
    std::vector<script::ProcedureInfo> Procedures() const override;

private:
    template <class Fn>
    auto Guarded(const std::string& text, Fn&& fn) -> decltype(fn());

    std::unique_ptr<Runtime> rt_;
};

// Makes "VBScript" available to every script host.
void RegisterVBScript();

}  // namespace vbs
