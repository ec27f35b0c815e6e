/*
 * Runs user scripts in an engine that is created on first use from a registry of languages. Calls
 * that add or run code go through Guarded, which records a failure in the host's error object
 * before passing it on. The procedure list is a copy taken from the engine after code was added,
 * and event delivery searches that copy for handlers. Set the language before adding anything,
 * because setting it empties the host.
 */
#include "platform/script/ScriptHost.h"

#include <algorithm>
#include <map>

#include "platform/com/MemberTable.h"
#include "platform/script/JScriptEngine.h"

namespace script {

namespace {

struct LanguageEntry {
    std::string name;
    ScriptEngineFactory factory;
};

std::map<std::string, LanguageEntry>& Languages() {
    // Only JScript is present from the start. Another language, the default VBScript included,
    // must be registered before a host first needs its engine, or Engine raises an error.
    static std::map<std::string, LanguageEntry> languages = {
        {"jscript", {"JScript", [] { return std::unique_ptr<ScriptEngine>(new JScriptEngine()); }}}};
    return languages;
}

const LanguageEntry* FindLanguage(std::string_view name) {
    auto found = Languages().find(com::detail::FoldCase(name));
    return found == Languages().end() ? nullptr : &found->second;
}

}  // namespace

void RegisterScriptLanguage(std::string_view language, ScriptEngineFactory factory) {
    // The folded name is the key, so registering a language again in other letter case replaces
    // its factory. Engines already created stay as they are.
    Languages()[com::detail::FoldCase(language)] = {std::string(language), std::move(factory)};
}

bool IsScriptLanguageRegistered(std::string_view language) {
    return FindLanguage(language) != nullptr;
}

void ScriptErrorInfo::Set(const ScriptError& error) {
    number_ = error.Number();
    source_ = error.Source();
    description_ = error.Description();
    line_ = error.Line();
    column_ = error.Column();
    text_ = error.Text();
}

const Procedure& ProcedureCollection::Item(int32_t index) const {
    if (index < 1 || index > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return items_[index - 1];
}

void ProcedureCollection::Assign(const std::vector<ProcedureInfo>& infos) {
    items_.clear();
    for (const ProcedureInfo& info : infos) items_.emplace_back(info);
}

const ProcedureCollection& ScriptModule::Procedures() const {
    return host_.Procedures();
}

const ScriptModule& ScriptModuleCollection::Item(int32_t index) const {
    if (index != 1) throw vb::Error(vb::err::SubscriptOutOfRange);
    return global_;
}

ScriptHost::ScriptHost() : language_("VBScript"), modules_(*this) {}

ScriptHost::~ScriptHost() = default;

void ScriptHost::setLanguage(std::string_view language) {
    const LanguageEntry* found = FindLanguage(language);
    if (!found) throw vb::Error(vb::err::InvalidPropertyValue);
    // Comes after the lookup, so an unknown name leaves code and objects untouched. Setting the
    // current language again still empties the host.
    Reset();
    language_ = found->name;
}

void ScriptHost::setTimeout(int32_t milliseconds) {
    if (milliseconds < -1) throw vb::Error(vb::err::InvalidPropertyValue);
    timeout_ = milliseconds;
    // An engine that already exists gets the new limit at once; one created later receives it in
    // Engine.
    if (engine_) engine_->setTimeout(timeout_);
}

void ScriptHost::Reset() {
    // Connections go first, so an object that raises an event while the engine is being destroyed
    // no longer reaches this host.
    events_.Clear();
    engine_.reset();
    objectNames_.clear();
    procedures_.Assign({});
}

ScriptEngine& ScriptHost::Engine() {
    if (!engine_) {
        const LanguageEntry* found = FindLanguage(language_);
        if (!found) throw vb::Error(vb::err::CantCreateObject);
        engine_ = found->factory();
        engine_->setTimeout(timeout_);
    }
    return *engine_;
}

// Clears the error, runs the call and records what it throws. ScriptError is caught first because
// it also carries line, column and source text, which the plain vb::Error branch cannot supply.
// Exceptions of other types pass through unrecorded. An event handler run during a script call
// comes through here too and clears the error again.
template <class Fn>
auto ScriptHost::Guarded(Fn&& fn) -> decltype(fn()) {
    error_.Clear();
    try {
        return fn();
    } catch (const ScriptError& e) {
        error_.Set(e);
        throw;
    } catch (const vb::Error& e) {
        error_.Set(ScriptError(e.Number(), e.Source(), e.Description()));
        throw;
    }
}

void ScriptHost::AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers) {
    Guarded([&] {
        const std::string key = com::detail::FoldCase(name);
        if (std::find(objectNames_.begin(), objectNames_.end(), key) != objectNames_.end())
            throw vb::Error(vb::err::KeyAlreadyAssociated);
        // The name is recorded only after the engine has accepted the object, so a failed attempt
        // can be repeated under the same name. The comparison uses folded names: "Dial1" and
        // "DIAL1" collide.
        Engine().AddObject(name, object, addMembers);
        objectNames_.push_back(key);
        events_.Connect(name, object);
    });
}

void ScriptHost::AddCode(const std::string& code) {
    Guarded([&] {
        ScriptEngine& engine = Engine();
        try {
            engine.AddCode(code);
        } catch (...) {
            // Procedures compiled before a run-time error of the top-level code stay callable.
            procedures_.Assign(engine.Procedures());
            throw;
        }
        procedures_.Assign(engine.Procedures());
    });
}

vb::Variant ScriptHost::Eval(const std::string& expression) {
    return Guarded([&] { return Engine().Eval(expression); });
}

void ScriptHost::ExecuteStatement(const std::string& statement) {
    Guarded([&] {
        ScriptEngine& engine = Engine();
        engine.ExecuteStatement(statement);
        procedures_.Assign(engine.Procedures());
    });
}

vb::Variant ScriptHost::Run(const std::string& procedureName, std::vector<vb::Variant> args) {
    // args is this call's own copy, so values the procedure leaves in by-reference parameters are
    // lost here; callers who need them use RunByRef.
    return RunByRef(procedureName, args);
}

vb::Variant ScriptHost::RunByRef(const std::string& procedureName, std::vector<vb::Variant>& args) {
    return Guarded([&] { return Engine().Run(procedureName, args); });
}

}  // namespace script
