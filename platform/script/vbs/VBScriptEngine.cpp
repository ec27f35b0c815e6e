/*
 * Gives a script host its entry points to one Runtime: adding objects and code, evaluating, and
 * calling procedures by name. The calls that run script go through Guarded, which resets the
 * runtime's position, starts the time limit and rethrows failures as ScriptError. Names from the
 * host are lowered before they reach the runtime's table, whose keys are lower-case. Variables and
 * procedures stay in the Runtime from one call to the next.
 */
#include "platform/script/vbs/VBScriptEngine.h"

#include "platform/script/vbs/Objects.h"
#include "platform/script/vbs/Parser.h"
#include "platform/script/vbs/Resolver.h"
#include "platform/script/vbs/Runtime.h"
#include "platform/script/vbs/SyntaxError.h"

namespace vbs {

namespace {
constexpr int32_t kProcedureNotDefined = 35;

std::string LineOf(const std::string* text, int line) {
    if (!text || line < 1) return {};
    size_t start = 0;
    for (int i = 1; i < line; ++i) {
        start = text->find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    size_t end = text->find_first_of("\r\n", start);
    return text->substr(start, end == std::string::npos ? std::string::npos : end - start);
}
}  // namespace

VBScriptEngine::VBScriptEngine() : rt_(std::make_unique<Runtime>()) {}

VBScriptEngine::~VBScriptEngine() = default;

// Runs script code for the host: starts the time limit and turns every failure into a ScriptError
// that names the line of the fault.
template <class Fn>
auto VBScriptEngine::Guarded(const std::string& text, Fn&& fn) -> decltype(fn()) {
    rt_->watchdog.Start(timeoutMs_);
    rt_->pos = {};
    rt_->source.reset();
    rt_->depth = 0;
    try {
        // SyntaxError derives from vb::Error, so its handler must come before that one.
        return fn();
    } catch (const SyntaxError& e) {
        // The faulty text is the one being compiled: the host's, or one given to Execute.
        const std::string* source = rt_->source ? rt_->source.get() : &text;
        if (rt_->pos.line == 0) source = &text;
        throw script::ScriptError(e.Number(), e.Source(), e.Description(), e.Line(), e.Column(),
                                  LineOf(source, e.Line()));
    } catch (const script::ScriptError& e) {
        // An error that already names a line passes unchanged; otherwise it gets the position of
        // the running statement, if there is one.
        if (e.Line() != 0 || rt_->pos.line == 0) throw;
        throw script::ScriptError(e.Number(), e.Source().empty() ? kRuntimeErrorSource : e.Source(),
                                  e.Description(), rt_->pos.line, rt_->pos.column,
                                  LineOf(rt_->source.get(), rt_->pos.line));
    } catch (const vb::Error& e) {
        throw script::ScriptError(e.Number(), e.Source().empty() ? kRuntimeErrorSource : e.Source(),
                                  e.Description(), rt_->pos.line, rt_->pos.column,
                                  LineOf(rt_->source.get(), rt_->pos.line));
    }
}

// Adding an object under the name of an existing variable replaces that variable's value.
void VBScriptEngine::AddObject(const std::string& name, vb::ObjectPtr object, bool addMembers) {
    int index = rt_->DeclareVariable(Lower(name));
    rt_->globals[static_cast<size_t>(index)] = vb::Variant(object);
    if (addMembers) {
        if (com::DispatchPtr d = com::AsDispatch(vb::Variant(object))) {
            rt_->globalMemberObjects.push_back(std::move(d));
            // The object's members do not enter `names`, so the version is bumped by hand to make
            // late-bound call sites look again.
            ++rt_->version;
        }
    }
}

void VBScriptEngine::AddCode(const std::string& code) {
    Guarded(code, [&] { rt_->ExecuteGlobal(code); });
}

void VBScriptEngine::ExecuteStatement(const std::string& statement) {
    Guarded(statement, [&] { rt_->ExecuteGlobal(statement); });
}

vb::Variant VBScriptEngine::Eval(const std::string& expression) {
    return Guarded(expression, [&] {
        // This frame has no procedure and no slots, so the expression sees module-level names.
        Frame top{*rt_};
        return rt_->Eval(top, expression);
    });
}

vb::Variant VBScriptEngine::Run(const std::string& name, std::vector<vb::Variant>& args) {
    return Guarded(name, [&]() -> vb::Variant {
        GlobalName* g = rt_->Find(Lower(name));
        if (!g || g->kind != GlobalName::Kind::Procedure) throw vb::Error(kProcedureNotDefined);
        // The copied pointer keeps the procedure alive even if the code it runs redefines it.
        ProcedurePtr proc = g->proc->proc;
        ArgPack pack;
        // The pack points into the host's vector, so a ByRef parameter writes its result back to
        // `args`.
        for (auto& a : args) pack.refs.push_back(&a);
        return rt_->Call(*proc, nullptr, pack);
    });
}

std::vector<script::ProcedureInfo> VBScriptEngine::Procedures() const {
    std::vector<script::ProcedureInfo> out;
    for (const auto& p : rt_->procedureList) {
        script::ProcedureInfo info;
        info.name = p->name;
        info.numArgs = static_cast<int32_t>(p->params.size());
        // Here a return value is reported for Function procedures and no other kind.
        info.hasReturnValue = p->kind == ProcKind::Function;
        out.push_back(std::move(info));
    }
    return out;
}

void RegisterVBScript() {
    script::RegisterScriptLanguage("VBScript", [] { return std::make_unique<VBScriptEngine>(); });
}

}  // namespace vbs

namespace {
// Linking the library is enough to make the language available.
const bool kRegistered = (vbs::RegisterVBScript(), true);
}  // namespace
