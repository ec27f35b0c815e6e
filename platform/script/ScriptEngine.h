#pragma once
// What a script language implements for the script host. An engine holds one global module: the
// objects added to it, the code added so far, its global variables and procedures.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace script {

// A script error as the host reports it. Line and column are 1-based within the text given to the
// AddCode (or ExecuteStatement, Eval) that holds the fault; 0 when the error has no position (an
// error raised before any script code ran). Text is that line of code.
class ScriptError : public vb::Error {
public:
    ScriptError(int32_t number, std::string source, std::string description, int32_t line = 0,
                int32_t column = 0, std::string text = {})
        : vb::Error(number, std::move(source), std::move(description)),
          line_(line),
          column_(column),
          text_(std::move(text)) {}

    int32_t Line() const { return line_; }
    int32_t Column() const { return column_; }
    const std::string& Text() const { return text_; }

private:
    int32_t line_;
    int32_t column_;
    std::string text_;
};

// Raised when code runs past the host's Timeout.
inline constexpr int32_t kScriptTimedOut = vb::vbObjectError + 0x1001;
inline constexpr const char* kScriptTimedOutText = "Script timed out";

// Raised by a call into an object a script made, once that script's host was reset or discarded: its
// code and variables are gone.
inline constexpr int32_t kScriptObjectGone = vb::vbObjectError + 0x1002;
inline constexpr const char* kScriptObjectGoneText = "The script this object belongs to is no longer loaded";

struct ProcedureInfo {
    std::string name;  // as the script spells it
    int32_t numArgs = 0;
    bool hasReturnValue = false;
};

// Stops code that runs too long. Engines call Check() often (every loop pass, every call); it raises
// kScriptTimedOut once the time given to Start has passed, and again at every later Check until the
// next Start, so a script cannot swallow it.
class Watchdog {
public:
    // timeoutMs < 0: no limit.
    void Start(int32_t timeoutMs);
    void Check();
    bool Expired() const { return expired_; }

private:
    int64_t deadlineNs_ = 0;
    bool limited_ = false;
    bool expired_ = false;
    uint32_t ticks_ = 0;
};

// Every failure is raised as ScriptError (a vb::Error raised by a host object reaches the host as a
// ScriptError with the same number, source and description, plus the line of the call).
class ScriptEngine {
public:
    virtual ~ScriptEngine() = default;

    // addMembers: the object's members also become global names of the script.
    virtual void AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers) = 0;
    // Compiles the code into the global module and runs its top-level statements.
    virtual void AddCode(const std::string& code) = 0;
    virtual vb::Variant Eval(const std::string& expression) = 0;
    virtual void ExecuteStatement(const std::string& statement) = 0;
    // Calls a procedure of the global module; a by-reference parameter writes back into args.
    virtual vb::Variant Run(const std::string& name, std::vector<vb::Variant>& args) = 0;
    // The procedures of the global module in definition order.
    virtual std::vector<ProcedureInfo> Procedures() const = 0;

    // Bound for every later call that runs code; -1: none.
    void setTimeout(int32_t timeoutMs) { timeoutMs_ = timeoutMs; }
    int32_t Timeout() const { return timeoutMs_; }

protected:
    int32_t timeoutMs_ = -1;
};

using ScriptEngineFactory = std::function<std::unique_ptr<ScriptEngine>()>;

// Makes a language available to every ScriptHost (name compared ignoring case). JScript is always
// there; the VBScript library registers itself through the function it offers its users.
void RegisterScriptLanguage(std::string_view language, ScriptEngineFactory factory);
bool IsScriptLanguageRegistered(std::string_view language);

// For a language library that registers itself when it is loaded: one object of this type at namespace
// scope. A static library holding it must be linked whole ($<LINK_LIBRARY:WHOLE_ARCHIVE,...>) so that
// the linker keeps the object.
struct ScriptLanguageRegistration {
    ScriptLanguageRegistration(std::string_view language, ScriptEngineFactory factory) {
        RegisterScriptLanguage(language, std::move(factory));
    }
};

}  // namespace script
