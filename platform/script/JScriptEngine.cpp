/*
 * Runs JScript source on a Duktape heap and reports what goes wrong as ScriptError. AddCode,
 * ExecuteStatement and Eval share Execute, which restarts the watchdog, rewrites the source,
 * compiles it and runs it; Run calls a global function by name. Results and errors travel on the
 * engine's value stack, so whoever finds one there must also pop it. Text is Windows-1252 outside
 * and UTF-8 inside the engine. chunks_ links the name given to the compiler with the user's own
 * text, from which TakeError quotes the failing line.
 */
#include "platform/script/JScriptEngine.h"

#include <duktape.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/com/Dispatch.h"
#include "platform/fs/Encoding.h"
#include "platform/script/JsBridge.h"
#include "platform/script/JsSource.h"

namespace script {

namespace {

constexpr const char* kCompileSource = "JScript compilation error";
constexpr const char* kRuntimeSource = "JScript runtime error";
constexpr const char* kStatementChunk = "statement";

constexpr int32_t kSyntaxError = 1002;
constexpr int32_t kUncaughtException = 5022;
constexpr int32_t kProcedureNotDefined = 35;

// Numbers of the errors the language raises by itself, by the error's constructor name.
int32_t NumberOfErrorName(const std::string& name) {
    if (name == "SyntaxError") return kSyntaxError;
    if (name == "ReferenceError") return 5009;
    if (name == "TypeError") return 5007;
    return kUncaughtException;
}

// Duktape calls this for errors that no protected call catches and does not allow it to return,
// hence the abort.
void OnFatal(void*, const char* message) {
    std::fprintf(stderr, "JScript engine failure: %s\n", message ? message : "");
    std::abort();
}

std::optional<std::string> StringProperty(duk_context* ctx, duk_idx_t index, const char* key) {
    // A missing property still pushes undefined, so the pop below is due in either case.
    duk_get_prop_string(ctx, index, key);
    std::optional<std::string> result;
    if (duk_is_string(ctx, -1)) result = files::Utf8ToWindows1252(duk_get_string(ctx, -1));
    duk_pop(ctx);
    return result;
}

std::optional<int32_t> IntProperty(duk_context* ctx, duk_idx_t index, const char* key) {
    duk_get_prop_string(ctx, index, key);
    std::optional<int32_t> result;
    if (duk_is_number(ctx, -1)) result = static_cast<int32_t>(duk_get_number(ctx, -1));
    duk_pop(ctx);
    return result;
}

// The engine appends " (line N)" to messages of syntax errors; the host reports the line apart.
std::string WithoutLineSuffix(std::string message) {
    const size_t at = message.rfind(" (line ");
    if (at != std::string::npos && !message.empty() && message.back() == ')') message.erase(at);
    return message;
}

// The line of a user's text of a given number: after the (n-1)th line feed, without the CR.
std::string LineOf(const std::string& text, int32_t line) {
    if (line < 1) return {};
    size_t start = 0;
    for (int32_t i = 1; i < line; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start && text[end - 1] == '\r') --end;
    return text.substr(start, end - start);
}

}  // namespace

// The four null arguments choose the default memory functions and no user data. The bridge keeps
// the address of watchdog_ inside the heap, so this object must stay where it is, which the
// deleted copy operations ensure.
JScriptEngine::JScriptEngine() : ctx_(duk_create_heap(nullptr, nullptr, nullptr, nullptr, OnFatal)) {
    js::InstallBridge(ctx_, watchdog_);
}

JScriptEngine::~JScriptEngine() {
    // Destroying the heap runs the finalizers, which release the host objects that scripts still
    // held.
    duk_destroy_heap(ctx_);
}

std::string JScriptEngine::ChunkName() {
    // The first piece of code is "code1". The shared "statement" entry counts too, so numbers may
    // skip, but the map grows with each added piece and no name comes up twice.
    return "code" + std::to_string(chunks_.size() + 1);
}

void JScriptEngine::AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers) {
    vb::Variant value(object);
    com::DispatchPtr dispatch = com::AsDispatch(value);
    if (!dispatch) throw ScriptError(vb::err::TypeMismatch, kRuntimeSource, vb::StandardDescription(13));
    const std::string utf8Name = files::Windows1252ToUtf8(name);
    // This value stays at the bottom until duk_put_global_string takes it at the end. The helper
    // call in between works above it.
    js::PushVariant(ctx_, value);
    if (addMembers) {
        duk_get_global_string(ctx_, js::kAddMembersFunction);
        duk_dup(ctx_, -2);
        duk_push_array(ctx_);
        const std::vector<std::string> members = dispatch->MemberNames();
        for (size_t i = 0; i < members.size(); ++i) {
            duk_push_string(ctx_, files::Windows1252ToUtf8(members[i]).c_str());
            duk_put_prop_index(ctx_, -2, static_cast<duk_uarridx_t>(i));
        }
        // The call passes undefined as `this`, which a non-strict function sees as the global
        // object, so the member names become globals.
        if (duk_pcall(ctx_, 2) != DUK_EXEC_SUCCESS) {
            ScriptError error = TakeError(false);
            // TakeError has popped the error; this removes the object itself, which then never
            // gets its global name.
            duk_pop(ctx_);
            throw error;
        }
        duk_pop(ctx_);
    }
    duk_put_global_string(ctx_, utf8Name.c_str());
}

ScriptError JScriptEngine::TakeError(bool compiling) {
    int32_t number = kUncaughtException;
    std::string source = compiling ? kCompileSource : kRuntimeSource;
    std::string description;
    int32_t line = 0;
    std::string chunk;
    if (duk_is_object(ctx_, -1)) {
        const std::string name = StringProperty(ctx_, -1, "name").value_or("Error");
        // Errors from the bridge carry a number, source and description of their own, and these
        // win. An error raised by the language is numbered by its constructor name.
        number = IntProperty(ctx_, -1, js::kNumberProperty).value_or(NumberOfErrorName(name));
        source = StringProperty(ctx_, -1, js::kSourceProperty).value_or(source);
        description = StringProperty(ctx_, -1, js::kDescriptionProperty)
                          .value_or(WithoutLineSuffix(StringProperty(ctx_, -1, "message").value_or("")));
        line = IntProperty(ctx_, -1, "lineNumber").value_or(0);
        chunk = StringProperty(ctx_, -1, "fileName").value_or("");
        // An error raised inside the engine's own helpers belongs to the user's line that called them.
        const std::string stack = StringProperty(ctx_, -1, "stack").value_or("");
        for (size_t open = stack.find('('); open != std::string::npos; open = stack.find('(', open + 1)) {
            const size_t colon = stack.find(':', open);
            const size_t close = stack.find(')', open);
            if (colon == std::string::npos || close == std::string::npos || colon > close) continue;
            const std::string file = stack.substr(open + 1, colon - open - 1);
            if (!chunks_.count(file)) continue;
            chunk = file;
            line = std::atoi(stack.c_str() + colon + 1);
            break;
        }
    } else {
        // A script may throw something that is not an object, as in throw "x". The text becomes
        // the description, and the line stays unknown.
        description = files::Utf8ToWindows1252(duk_safe_to_string(ctx_, -1));
    }
    duk_pop(ctx_);
    // Once the time is up, the timeout replaces whatever error the script ended with, including
    // one it threw after catching the first.
    if (watchdog_.Expired()) {
        number = kScriptTimedOut;
        source = kRuntimeSource;
        description = kScriptTimedOutText;
    }
    if (description.empty()) description = vb::StandardDescription(number);
    auto text = chunks_.find(chunk);
    // A line number means nothing without the user's text it counts in, so it is dropped together
    // with the text.
    if (text == chunks_.end()) line = 0;
    return ScriptError(number, source, description, line, 0,
                       text == chunks_.end() ? "" : LineOf(text->second, line));
}

void JScriptEngine::Execute(const std::string& code, bool keepValue) {
    // The time limit starts anew with each piece of code, not once for the engine.
    watchdog_.Start(timeoutMs_);
    const std::string rewritten = files::Windows1252ToUtf8(js::RewriteForHost(code));
    duk_push_lstring(ctx_, rewritten.data(), rewritten.size());
    const std::string chunk = keepValue ? std::string(kStatementChunk) : ChunkName();
    duk_push_string(ctx_, chunk.c_str());
    // The user's text is stored, not the rewritten one, so line numbers fit only if the rewriting
    // keeps line breaks in place. It is stored before compiling because a syntax error needs it as
    // well.
    chunks_[chunk] = code;
    // Compiling as eval code makes the call below return the completion value, which stays on the
    // stack when keepValue is set; the caller then has to pop it.
    if (duk_pcompile(ctx_, keepValue ? DUK_COMPILE_EVAL : 0) != 0) throw TakeError(true);
    // Functions are listed once the code compiles and stay listed even if running it fails. A name
    // declared again keeps its first entry.
    for (ProcedureInfo& declared : js::DeclaredFunctions(code)) {
        bool known = false;
        for (const ProcedureInfo& p : procedures_) known = known || p.name == declared.name;
        if (!known) procedures_.push_back(std::move(declared));
    }
    if (duk_pcall(ctx_, 0) != DUK_EXEC_SUCCESS) throw TakeError(false);
    if (!keepValue) duk_pop(ctx_);
}

void JScriptEngine::AddCode(const std::string& code) {
    Execute(code, false);
}

void JScriptEngine::ExecuteStatement(const std::string& statement) {
    Execute(statement, true);
    duk_pop(ctx_);
}

vb::Variant JScriptEngine::Eval(const std::string& expression) {
    // If this throws, TakeError has already popped the error, so there is no value to remove. The
    // try block below covers just the conversion.
    Execute(expression, true);
    try {
        // Some results have no Variant form, a function for one. The conversion then raises a host
        // error, which is passed on as a ScriptError after the value is popped.
        vb::Variant result = js::ToVariant(ctx_, -1);
        duk_pop(ctx_);
        return result;
    } catch (const vb::Error& e) {
        duk_pop(ctx_);
        throw ScriptError(e.Number(), kRuntimeSource, e.Description());
    }
}

vb::Variant JScriptEngine::Run(const std::string& name, std::vector<vb::Variant>& args) {
    watchdog_.Start(timeoutMs_);
    duk_get_global_string(ctx_, files::Windows1252ToUtf8(name).c_str());
    // An unknown name reads as undefined and ends here too, like a global that is not a function.
    if (!duk_is_function(ctx_, -1)) {
        duk_pop(ctx_);
        throw ScriptError(kProcedureNotDefined, kRuntimeSource,
                          vb::StandardDescription(kProcedureNotDefined));
    }
    // Duktape expects the function first and then its arguments in order. They go in as copies of
    // the values; nothing is written back to `args`.
    for (const vb::Variant& arg : args) js::PushVariant(ctx_, arg);
    if (duk_pcall(ctx_, static_cast<duk_idx_t>(args.size())) != DUK_EXEC_SUCCESS) throw TakeError(false);
    try {
        vb::Variant result = js::ToVariant(ctx_, -1);
        duk_pop(ctx_);
        return result;
    } catch (const vb::Error& e) {
        duk_pop(ctx_);
        throw ScriptError(e.Number(), kRuntimeSource, e.Description());
    }
}

}  // namespace script
