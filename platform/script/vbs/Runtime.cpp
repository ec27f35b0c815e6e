/*
 * Keeps the table of module-level names and runs procedures, chunks and code compiled from text. A
 * chunk's text is parsed, stamped with its source and resolved before it runs, because resolving
 * settles how many slots its frame needs. Call and Execute build a fresh slot array and Frame and
 * hand them to ExecBlock, while `depth`, `pos` and `source` are shared by nested runs. Call sites
 * hold on to places in `globals` and `procSlots`, so entries there are added or refilled but not
 * removed.
 */
#include "platform/script/vbs/Runtime.h"

#include "platform/script/vbs/Objects.h"
#include "platform/script/vbs/Parser.h"
#include "platform/script/vbs/Resolver.h"
#include "platform/vb/Error.h"

namespace vbs {

namespace {
constexpr int32_t kOutOfStackSpace = 28;
// Deep enough for any reasonable recursion, shallow enough for the C++ stack under sanitizers.
constexpr int kMaxCallDepth = 400;

// The constructor takes its increment back before it throws, since no destructor runs for an
// object whose constructor failed. At depth 400 the next call counts to 401, returns to 400 and
// raises the error.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) {
        if (++depth > kMaxCallDepth) {
            --depth;
            throw vb::Error(kOutOfStackSpace);
        }
    }
    ~DepthGuard() { --depth; }
};
}  // namespace

Runtime::Runtime() : err(std::make_shared<ErrObject>()) {}

Runtime::~Runtime() {
    // Class_Terminate of objects still held by variables runs while everything else is intact.
    for (auto& g : globals) g = vb::Variant();
    for (auto& n : names) n.second.value = vb::Variant();
    // The token goes last, so Class_Terminate code started by the loops above still finds the
    // runtime alive.
    alive.reset();
}

GlobalName* Runtime::Find(const std::string& lowerName) {
    auto it = names.find(lowerName);
    return it == names.end() ? nullptr : &it->second;
}

// Declaring a variable again returns its old index and keeps its value. A name that stood for a
// procedure, class or constant is taken over by the new variable.
int Runtime::DeclareVariable(const std::string& lowerName, bool isPublic) {
    if (GlobalName* g = Find(lowerName); g && g->kind == GlobalName::Kind::Variable) return g->index;
    GlobalName g;
    g.kind = GlobalName::Kind::Variable;
    g.index = static_cast<int>(globals.size());
    g.isPublic = isPublic;
    globals.emplace_back();
    names[lowerName] = std::move(g);
    ++version;
    return static_cast<int>(globals.size()) - 1;
}

void Runtime::DefineProcedure(const ProcedurePtr& proc) {
    std::string lower = Lower(proc->name);
    GlobalName* g = Find(lower);
    if (g && g->kind == GlobalName::Kind::Procedure) {
        // Later code replaces the procedure; call sites bound to the slot see the new one.
        for (auto& p : procedureList)
            if (p == g->proc->proc) p = proc;
        // The list entry was swapped in place, so the procedure keeps its position. `version`
        // stays, because the slot's address has not changed.
        g->proc->proc = proc;
        return;
    }
    procSlots.push_back(ProcSlot{proc});
    GlobalName n;
    n.kind = GlobalName::Kind::Procedure;
    // A deque does not move its elements on push_back, so this pointer stays valid as procedures
    // are added.
    n.proc = &procSlots.back();
    names[lower] = std::move(n);
    procedureList.push_back(proc);
    ++version;
}

void Runtime::DefineClass(const ClassDefPtr& cls) {
    GlobalName n;
    n.kind = GlobalName::Kind::Class;
    n.cls = cls;
    names[Lower(cls->name)] = std::move(n);
    ++version;
}

void Runtime::DefineConstant(const std::string& lowerName, vb::Variant value) {
    GlobalName n;
    n.kind = GlobalName::Kind::Constant;
    n.value = std::move(value);
    names[lowerName] = std::move(n);
    ++version;
}

vb::Variant Runtime::Call(const Procedure& proc, ClassInstance* me, ArgPack& args) {
    Tick();
    size_t given = args.refs.size();
    if (given > proc.params.size() || static_cast<int>(given) < proc.requiredParams())
        throw vb::Error(vb::err::WrongNumberOfArguments);
    DepthGuard guard(depth);
    std::vector<Slot> slots(static_cast<size_t>(proc.scope.slotCount));
    for (size_t i = 0; i < proc.params.size(); ++i) {
        const Param& p = proc.params[i];
        // An optional parameter takes its default both when the list ends early and when its place
        // was left empty. A ByRef slot points at the caller's variant, which must outlive the
        // call.
        if (i < given && !(p.optional && args.refs[i]->IsMissing())) {
            if (p.byRef)
                slots[i].ref = args.refs[i];
            else
                slots[i].value = *args.refs[i];
        } else {
            slots[i].value = p.defaultValue;
        }
    }
    Frame frame{*this, slots.data(), me, &proc};
    Pos savedPos = pos;
    std::shared_ptr<const std::string> savedSource = source;
    source = proc.source;
    ExecBlock(proc.body, frame);
    // Only a normal return restores the caller's position: an error keeps the line of the fault.
    pos = savedPos;
    source = std::move(savedSource);
    if (proc.resultSlot < 0) return {};
    return std::move(slots[static_cast<size_t>(proc.resultSlot)].value);
}

void Runtime::RunChunk(Chunk& chunk) {
    std::vector<Slot> slots(static_cast<size_t>(chunk.scope.slotCount));
    Frame frame{*this, slots.data(), nullptr, nullptr};
    source = chunk.source;
    ExecBlock(chunk.statements, frame);
}

namespace {
void SetSources(Chunk& chunk, const std::string& text) {
    chunk.source = std::make_shared<const std::string>(text);
    for (auto& p : chunk.procs) p->source = chunk.source;
    for (auto& c : chunk.classes)
        for (auto& p : c->procs) p->source = chunk.source;
}

// A frame for code compiled while `f` runs: the procedure's own variables come first, as references
// to the running frame's slots, then the new code's temporaries.
std::vector<Slot> SlotsSeeing(Frame& f, const LocalScope& scope) {
    std::vector<Slot> slots(static_cast<size_t>(scope.slotCount));
    // If the procedure has 5 slots and its copied scope grew to 7, slots 0 to 4 refer to the
    // running variables and 5 and 6 are new. Get() follows an existing reference, so no chain
    // builds up.
    int own = f.proc ? f.proc->scope.slotCount : 0;
    for (int i = 0; i < own; ++i) slots[static_cast<size_t>(i)].ref = &f.slots[i].Get();
    return slots;
}

ClassDef* ClassOf(Frame& f) {
    return f.me ? const_cast<ClassDef*>(&f.me->def()) : nullptr;
}
}  // namespace

void Runtime::ExecuteGlobal(const std::string& text) {
    std::unique_ptr<Chunk> chunk = ParseProgram(text);
    SetSources(*chunk, text);
    Resolver(*this, chunk->optionExplicit).ResolveChunk(*chunk);
    // Ownership moves to `chunks` before the run, so the syntax tree is kept for later calls. The
    // Chunk itself stays put when a nested call grows the vector.
    chunks.push_back(std::move(chunk));
    RunChunk(*chunks.back());
}

void Runtime::Execute(Frame& f, const std::string& text) {
    if (!f.proc) {
        ExecuteGlobal(text);
        return;
    }
    std::unique_ptr<Chunk> chunk = ParseProgram(text);
    SetSources(*chunk, text);
    chunk->scope = f.proc->scope;
    Resolver r(*this, f.proc->explicitNames);
    r.ResolveInFrame(chunk->statements, chunk->scope, f.proc, ClassOf(f));
    chunks.push_back(std::move(chunk));
    Chunk& c = *chunks.back();
    std::vector<Slot> slots = SlotsSeeing(f, c.scope);
    // The new frame starts with resumeNext off, and an On Error in the text ends with it. An error
    // leaves `source` on this text, so it is reported with the right line.
    Frame frame{*this, slots.data(), f.me, f.proc};
    std::shared_ptr<const std::string> saved = source;
    source = c.source;
    ExecBlock(c.statements, frame);
    source = std::move(saved);
}

vb::Variant Runtime::Eval(Frame& f, const std::string& text) {
    ExprPtr e = ParseExpression(text);
    LocalScope scope = f.proc ? f.proc->scope : LocalScope{};
    Resolver r(*this, f.proc && f.proc->explicitNames);
    r.ResolveExprInFrame(e, scope, f.proc, ClassOf(f));
    // Slots are built after resolving, which may have added temporaries to the scope.
    std::vector<Slot> slots = SlotsSeeing(f, scope);
    Frame frame{*this, slots.data(), f.me, f.proc};
    return e->Eval(frame);
}

}  // namespace vbs
