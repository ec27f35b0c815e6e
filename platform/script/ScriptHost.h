#pragma once
// The script host programs and libraries run user scripts in: choose a language, add host objects and
// code, list and run procedures, and read the last error.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptEvents.h"
#include "platform/vb/Variant.h"

namespace script {

// The last script error: Number 0 when there is none.
class ScriptErrorInfo {
public:
    int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }
    int32_t Line() const { return line_; }
    int32_t Column() const { return column_; }
    const std::string& Text() const { return text_; }
    void Clear() { *this = ScriptErrorInfo(); }

    void Set(const ScriptError& error);

private:
    int32_t number_ = 0;
    std::string source_;
    std::string description_;
    int32_t line_ = 0;
    int32_t column_ = 0;
    std::string text_;
};

class Procedure {
public:
    explicit Procedure(ProcedureInfo info) : info_(std::move(info)) {}
    const std::string& Name() const { return info_.name; }
    int32_t NumArgs() const { return info_.numArgs; }
    bool HasReturnValue() const { return info_.hasReturnValue; }

private:
    ProcedureInfo info_;
};

// 1-based, in definition order; Item out of range raises 9.
class ProcedureCollection {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    const Procedure& Item(int32_t index) const;
    std::vector<Procedure>::const_iterator begin() const { return items_.begin(); }
    std::vector<Procedure>::const_iterator end() const { return items_.end(); }

    void Assign(const std::vector<ProcedureInfo>& infos);

private:
    std::vector<Procedure> items_;
};

class ScriptModule {
public:
    explicit ScriptModule(class ScriptHost& host) : host_(host) {}
    std::string Name() const { return "Global"; }
    const ProcedureCollection& Procedures() const;

private:
    ScriptHost& host_;
};

// The host has one module, the global one.
class ScriptModuleCollection {
public:
    explicit ScriptModuleCollection(ScriptHost& host) : global_(host) {}
    int32_t Count() const { return 1; }
    // Raises 9 for anything but 1.
    const ScriptModule& Item(int32_t index) const;

private:
    ScriptModule global_;
};

class ScriptHost {
public:
    ScriptHost();
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // "VBScript" (the default) or "JScript", or another registered language; any letter case. Setting
    // it drops the code and objects added so far. An unknown name raises 380.
    const std::string& Language() const { return language_; }
    void setLanguage(std::string_view language);

    // Milliseconds a call may run code; -1 none. The default is 10000.
    int32_t Timeout() const { return timeout_; }
    void setTimeout(int32_t milliseconds);

    // Drops all code, variables, procedures and objects; keeps the language and the timeout.
    void Reset();

    // A second object of the same name raises 457. The object's events run the script's procedures
    // <name>_<event> (platform/script/ScriptEvents.h).
    void AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers = false);

    // Each of these clears Error first; a failure sets Error and raises it as a vb::Error.
    void AddCode(const std::string& code);
    vb::Variant Eval(const std::string& expression);
    void ExecuteStatement(const std::string& statement);
    vb::Variant Run(const std::string& procedureName, std::vector<vb::Variant> args = {});
    // As Run; what the procedure leaves in a by-reference parameter goes back into args.
    vb::Variant RunByRef(const std::string& procedureName, std::vector<vb::Variant>& args);

    const ProcedureCollection& Procedures() const { return procedures_; }
    const ScriptModuleCollection& Modules() const { return modules_; }

    ScriptErrorInfo& Error() { return error_; }
    const ScriptErrorInfo& Error() const { return error_; }

private:
    ScriptEngine& Engine();
    template <class Fn>
    auto Guarded(Fn&& fn) -> decltype(fn());

    std::string language_;
    int32_t timeout_ = 10000;
    std::unique_ptr<ScriptEngine> engine_;
    std::vector<std::string> objectNames_;
    ProcedureCollection procedures_;
    ScriptModuleCollection modules_;
    ScriptErrorInfo error_;
    ScriptEvents events_{*this};
};

}  // namespace script
