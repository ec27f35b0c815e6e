/*
 * Binds the names in a parsed script to variables, constants, class members, procedures and
 * builtins before it runs, rewriting the tree in place. A block gets two passes: Declare enters
 * its Dim and Const names, nested blocks included, then Resolve rewrites expressions through
 * BindName, which turns the answer of Bind into a node. Expression nodes receive the pointer that
 * owns them, so they can replace themselves with a bound node or a folded literal. They share the
 * resolver's current scope, procedure, class, module-level flag and stack of With slots, so these
 * must be set first. Names still unknown become variables or stay late bound.
 */
#include "platform/script/vbs/Resolver.h"

#include <cctype>
#include <unordered_set>

#include "platform/script/vbs/Builtins.h"
#include "platform/script/vbs/Nodes.h"
#include "platform/script/vbs/Runtime.h"
#include "platform/script/vbs/SyntaxError.h"
#include "platform/vb/Operators.h"

namespace vbs {

namespace {
constexpr int kNameRedefined = 1041;
constexpr int kExpectedLiteralConstant = 1045;
constexpr int kInvalidUseOfMe = 1037;
constexpr int kCannotHaveMultipleDefaults = 1052;
// Raised for parameters on Class_Terminate as well as on Class_Initialize.
constexpr int kInitializeWithArguments = 1053;

// Nodes made here take the position of the source node they stand for, so errors still point into
// the script text.
template <class T>
std::unique_ptr<T> At(Pos pos) {
    auto n = std::make_unique<T>();
    n->pos = pos;
    return n;
}
}  // namespace

// Script names ignore case, so tables are keyed by this form: "Foo" and "FOO" are one name. The
// cast to unsigned char is needed because tolower is undefined for negative char values.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void ResolveBlock(const Block& block, Resolver& r) {
    for (const auto& s : block) s->Resolve(r);
}

// Must run over a whole body before ResolveBlock. With "x = 1" above "Dim x" in a procedure, a
// single pass would give x an implicit slot at its first use and then reject the Dim as a
// redefinition.
void DeclareBlock(const Block& block, Resolver& r) {
    for (const auto& s : block) s->Declare(r);
}

// ---- scopes ------------------------------------------------------------------------------------

void Resolver::ResolveChunk(Chunk& chunk) {
    // Names first, so that code may use procedures, classes and variables defined further down.
    // One text defines each name once; later texts (ExecuteGlobal, another AddCode) may replace a
    // procedure.
    std::unordered_set<std::string> defined;
    // Classes and procedures share this one set, so a class and a Sub of the same name in one text
    // clash, whatever their case.
    auto defineOnce = [&](const std::string& name, Pos pos) {
        if (!defined.insert(Lower(name)).second) throw SyntaxError(kNameRedefined, pos.line, pos.column);
    };
    for (const auto& cls : chunk.classes) {
        defineOnce(cls->name, cls->pos);
        // A class may take over the name of a class from an earlier text, but not that of a
        // variable, constant or procedure.
        if (rt_.Find(Lower(cls->name)) && rt_.Find(Lower(cls->name))->kind != GlobalName::Kind::Class)
            throw SyntaxError(kNameRedefined, cls->pos.line, cls->pos.column);
    }
    for (const auto& proc : chunk.procs) defineOnce(proc->name, proc->pos);
    // The duplicate checks above finish before the first definition, so a text they reject has not
    // yet changed the runtime's names.
    for (const auto& cls : chunk.classes) rt_.DefineClass(cls);
    for (const auto& proc : chunk.procs) rt_.DefineProcedure(proc);
    scope_ = &chunk.scope;
    // At module level variables and constants go to the runtime, not into scope_. The chunk's own
    // scope then only hands out the hidden slots of With blocks.
    moduleLevel_ = true;
    DeclareBlock(chunk.statements, *this);
    ResolveBlock(chunk.statements, *this);

    for (const auto& cls : chunk.classes) {
        ClassDef& c = *cls;
        // Fields go in before the procedures, so the loop below can detect a method or property
        // that reuses a field's name. The index into c.fields becomes the field number that Bind
        // later hands out.
        for (size_t i = 0; i < c.fields.size(); ++i) {
            auto& m = c.Add(Lower(c.fields[i].name));
            if (m.field >= 0 || m.method) throw SyntaxError(kNameRedefined, c.pos.line, c.pos.column);
            m.field = static_cast<int>(i);
            m.isPublic = c.fields[i].isPublic;
        }
        for (const auto& p : c.procs) {
            std::string lower = Lower(p->name);
            auto& m = c.Add(lower);
            // The accessors of a property share one Member, and place picks the one this procedure
            // fills. Get X followed by Let X is accepted. A second Get X finds its place taken,
            // and Sub X after Get X mixes a method with a property, so both raise 1041.
            Procedure** place = &m.method;
            switch (p->kind) {
                case ProcKind::PropertyGet: place = &m.get; break;
                case ProcKind::PropertyLet: place = &m.let; break;
                case ProcKind::PropertySet: place = &m.set; break;
                default: break;
            }
            if (*place || m.field >= 0 ||
                (m.method && p->kind != ProcKind::Sub && p->kind != ProcKind::Function) ||
                ((m.get || m.let || m.set) && place == &m.method))
                throw SyntaxError(kNameRedefined, p->pos.line, p->pos.column);
            *place = p.get();
            m.isPublic = p->isPublic;
            if (lower == "class_initialize" || lower == "class_terminate") {
                if (!p->params.empty())
                    throw SyntaxError(kInitializeWithArguments, p->pos.line, p->pos.column);
                (lower == "class_initialize" ? c.initialize : c.terminate) = p.get();
            }
        }
        for (const auto& p : c.procs) {
            if (!p->isDefault) continue;
            const ClassDef::Member* m = c.Find(Lower(p->name));
            // The test compares members, not procedures, so a Get and a Let of the same name may
            // both be marked default. Two different names raise 1052.
            if (c.defaultMember && c.defaultMember != m)
                throw SyntaxError(kCannotHaveMultipleDefaults, p->pos.line, p->pos.column);
            c.defaultMember = m;
        }
    }
    // Procedure bodies come after the top-level code because that code may create module variables
    // without a Dim. If it holds "total = 0", a procedure that uses total now binds to the global
    // instead of getting a local of its own.
    for (const auto& proc : chunk.procs) ResolveProcedure(*proc);
    for (const auto& cls : chunk.classes) {
        // While cls_ is set, Bind sees the members of this class and Me is allowed. It is cleared
        // afterwards so that code outside the class gets neither.
        cls_ = cls.get();
        for (auto& field : cls->fields) {
            LocalScope none;
            scope_ = &none;
            moduleLevel_ = false;
            for (auto& d : field.dims) d->Resolve(*this, d);
        }
        for (const auto& p : cls->procs) ResolveProcedure(*p);
        cls_ = nullptr;
    }
}

void Resolver::ResolveProcedure(Procedure& proc) {
    proc_ = &proc;
    proc.explicitNames = explicit_;
    scope_ = &proc.scope;
    moduleLevel_ = false;
    // Parameters take the first slots in their order, then comes the result, then the variables of
    // the body. If counting starts at 0, Function F(a, b) with "Dim t" gives a = 0, b = 1, result
    // = 2 and t = 3.
    for (const auto& p : proc.params) {
        std::string lower = Lower(p.name);
        if (scope_->slots.count(lower)) throw SyntaxError(kNameRedefined, proc.pos.line, proc.pos.column);
        scope_->slots[lower] = scope_->slotCount++;
    }
    // The result slot gets no entry in slots; Bind reaches it through the procedure's name.
    if (proc.kind == ProcKind::Function || proc.kind == ProcKind::PropertyGet)
        proc.resultSlot = scope_->slotCount++;
    DeclareBlock(proc.body, *this);
    ResolveBlock(proc.body, *this);
    proc_ = nullptr;
    scope_ = nullptr;
}

// Resolves code that runs inside an existing frame. Names already in scope bind to that frame's
// slots, while moduleLevel_ makes new ones global. A With in the block still raises
// scope.slotCount, so the frame must have room for that many slots when the block runs.
void Resolver::ResolveInFrame(Block& block, LocalScope& scope, const Procedure* proc, ClassDef* cls) {
    scope_ = &scope;
    moduleLevel_ = true;
    proc_ = proc;
    cls_ = cls;
    DeclareBlock(block, *this);
    ResolveBlock(block, *this);
}

// There is no Declare pass, as an expression declares nothing. e may point to a different node
// afterwards.
void Resolver::ResolveExprInFrame(ExprPtr& e, LocalScope& scope, const Procedure* proc, ClassDef* cls) {
    scope_ = &scope;
    moduleLevel_ = true;
    proc_ = proc;
    cls_ = cls;
    e->Resolve(*this, e);
}

void Resolver::DeclareVariable(const std::string& name, Pos pos) {
    std::string lower = Lower(name);
    if (moduleLevel_) {
        // Local names of a procedure that Execute runs in stay what they are.
        if (scope_ && scope_->slots.count(lower)) return;
        // Repeating a Dim for a module variable passes this check, while a clash with a procedure,
        // class or constant raises 1041. Inside a procedure, below, any repeat is an error.
        if (GlobalName* g = rt_.Find(lower); g && g->kind != GlobalName::Kind::Variable)
            throw SyntaxError(kNameRedefined, pos.line, pos.column);
        rt_.DeclareVariable(lower);
        return;
    }
    if (scope_->slots.count(lower) || scope_->constants.count(lower))
        throw SyntaxError(kNameRedefined, pos.line, pos.column);
    scope_->slots[lower] = scope_->slotCount++;
}

void Resolver::DeclareConstant(const std::string& name, vb::Variant value, Pos pos) {
    std::string lower = Lower(name);
    if (moduleLevel_) {
        // Only a name of another kind clashes here, so a later text may define the same module
        // constant again.
        if (GlobalName* g = rt_.Find(lower); g && g->kind != GlobalName::Kind::Constant)
            throw SyntaxError(kNameRedefined, pos.line, pos.column);
        rt_.DefineConstant(lower, std::move(value));
        return;
    }
    if (scope_->slots.count(lower) || scope_->constants.count(lower))
        throw SyntaxError(kNameRedefined, pos.line, pos.column);
    scope_->constants[lower] = std::move(value);
}

// The slot has no name, so script code cannot reach it and no Dim can collide with it. scope_ must
// be set.
int Resolver::HiddenSlot() {
    return scope_->slotCount++;
}

// Gives the slot of the innermost open With. A leading dot outside any With raises 1002.
int Resolver::CurrentWith(Pos pos) const {
    if (withSlots_.empty()) throw SyntaxError(1002, pos.line, pos.column);
    return withSlots_.back();
}

// ---- names -------------------------------------------------------------------------------------

Binding Resolver::Bind(const std::string& name, bool hasArgs, bool isCall) {
    // The first match wins, from the nearest scope outwards: locals, the function's result, class
    // members, globals, builtins, then members of the global objects. A script's own procedure
    // thus hides a builtin of the same name.
    std::string lower = Lower(name);
    Binding b;
    if (scope_) {
        if (auto it = scope_->slots.find(lower); it != scope_->slots.end()) {
            b.kind = Binding::Kind::Local;
            b.index = it->second;
            return b;
        }
        if (auto it = scope_->constants.find(lower); it != scope_->constants.end()) {
            b.kind = Binding::Kind::Constant;
            b.value = it->second;
            return b;
        }
    }
    // Inside a function its name is the result, unless it is called with arguments.
    if (proc_ && proc_->resultSlot >= 0 && !hasArgs && lower == Lower(proc_->name)) {
        // In "Fact = n * Fact(n - 1)" the left Fact has no arguments and is the result slot; the
        // right one has them and goes on to find the procedure. Empty parentheses count as
        // arguments too, so "Fact()" also recurses.
        b.kind = Binding::Kind::Local;
        b.index = proc_->resultSlot;
        return b;
    }
    if (cls_) {
        if (const ClassDef::Member* m = cls_->Find(lower)) {
            if (m->field >= 0) {
                b.kind = Binding::Kind::Field;
                b.index = m->field;
            } else {
                b.kind = Binding::Kind::Method;
            }
            return b;
        }
    }
    if (GlobalName* g = rt_.Find(lower)) {
        switch (g->kind) {
            case GlobalName::Kind::Variable:
                b.kind = Binding::Kind::Global;
                b.index = g->index;
                return b;
            case GlobalName::Kind::Constant:
                b.kind = Binding::Kind::Constant;
                b.value = g->value;
                return b;
            case GlobalName::Kind::Procedure:
                b.kind = Binding::Kind::Procedure;
                b.proc = g->proc;
                return b;
            case GlobalName::Kind::Class: b.kind = Binding::Kind::Late; return b;
        }
    }
    if (const vb::Variant* c = FindBuiltinConstant(lower)) {
        b.kind = Binding::Kind::Constant;
        b.value = *c;
        return b;
    }
    if (const Builtin* fn = FindBuiltin(lower)) {
        b.kind = Binding::Kind::Builtin;
        b.builtin = fn;
        return b;
    }
    // Asked before the fallbacks below, which would otherwise turn the name of such a member into
    // a new variable and hide it.
    for (const auto& obj : rt_.globalMemberObjects) {
        if (obj && obj->FindMember(name)) return b;  // Late: the object answers at run time
    }
    // With explicit names on, an unknown name is no error at this point. It stays late bound, so
    // code resolved later can still define it.
    if (explicit_) return b;
    if (moduleLevel_) {
        // Undeclared names of top-level code become module variables; called names may still be
        // procedures defined by later code.
        if (isCall) return b;
        b.kind = Binding::Kind::Global;
        b.index = rt_.DeclareVariable(lower);
        return b;
    }
    b.kind = Binding::Kind::LateOrLocal;
    b.index = scope_->slots[lower] = scope_->slotCount++;
    return b;
}

// args is null when the source has no argument list and points to an empty vector for "f()"; the
// two bind differently. The caller must have resolved the arguments already, since they are moved
// into the new node as they are.
ExprPtr Resolver::BindName(const std::string& name, Pos pos, std::vector<ExprPtr>* args, bool isCall) {
    bool hasArgs = args != nullptr;
    Binding b = Bind(name, hasArgs, isCall || hasArgs);
    // Arguments after a variable, field or constant are an index: a(1) becomes an IndexExpr over
    // the node for a.
    auto withArgs = [&](ExprPtr base) -> ExprPtr {
        if (!args) return base;
        auto idx = At<IndexExpr>(pos);
        idx->base = std::move(base);
        idx->args = std::move(*args);
        return idx;
    };
    switch (b.kind) {
        case Binding::Kind::Local:
        case Binding::Kind::Field:
        case Binding::Kind::Global: {
            auto v = At<VarExpr>(pos);
            v->loc.kind = b.kind == Binding::Kind::Local   ? VarLoc::Kind::Local
                          : b.kind == Binding::Kind::Field ? VarLoc::Kind::Field
                                                           : VarLoc::Kind::Global;
            v->loc.index = b.index;
            v->loc.name = name;
            return withArgs(std::move(v));
        }
        case Binding::Kind::Constant: {
            auto lit = std::make_unique<LiteralExpr>(b.value);
            lit->pos = pos;
            return withArgs(std::move(lit));
        }
        case Binding::Kind::Procedure: {
            auto call = At<ProcCallExpr>(pos);
            call->slot = b.proc;
            if (args) call->args = std::move(*args);
            return call;
        }
        // A bare member name becomes a call on Me. The node does not pass through
        // MemberExpr::Resolve, so lowerName is filled in here. Me needs no check, because this
        // kind arises only while cls_ is set.
        case Binding::Kind::Method: {
            auto m = At<MemberExpr>(pos);
            m->object = At<MeExpr>(pos);
            m->name = name;
            m->lowerName = Lower(name);
            m->hasArgs = hasArgs;
            if (args) m->args = std::move(*args);
            m->allowPrivate = true;
            return m;
        }
        case Binding::Kind::Builtin: {
            auto call = At<BuiltinCallExpr>(pos);
            call->fn = b.builtin;
            if (args) call->args = std::move(*args);
            return call;
        }
        case Binding::Kind::Late:
        case Binding::Kind::LateOrLocal: {
            auto call = At<LateCallExpr>(pos);
            call->loc.kind = b.kind == Binding::Kind::Late ? VarLoc::Kind::Late : VarLoc::Kind::LateOrLocal;
            call->loc.index = b.index;
            call->loc.name = name;
            // Both flags are kept because they differ: the statement "Foo" is a call without
            // arguments.
            call->hasArgs = hasArgs;
            call->isCall = isCall;
            if (args) call->args = std::move(*args);
            return call;
        }
    }
    return nullptr;
}

// ---- node binding ------------------------------------------------------------------------------

namespace {
// ParenExpr::Resolve would remove the parentheses, so for an argument only the inside is resolved.
// f((x)) keeps its ParenExpr, while f(x) passes the bare variable node.
void ResolveArgs(std::vector<ExprPtr>& args, Resolver& r) {
    for (auto& a : args) {
        if (auto* paren = dynamic_cast<ParenExpr*>(a.get())) {
            // Kept: the parentheses make the argument a value.
            paren->inner->Resolve(r, paren->inner);
        } else {
            a->Resolve(r, a);
        }
    }
}

// Folds an operation on constants, unless it raises (then it raises when it runs).
template <class F>
void Fold(ExprPtr& self, F compute) {
    // If compute raises, self keeps the original operation, so the error appears only if that code
    // is reached. A division by zero in a branch that is not taken does not stop the script from
    // loading.
    try {
        vb::Variant v = compute();
        auto lit = std::make_unique<LiteralExpr>(std::move(v));
        lit->pos = self->pos;
        // This destroys the node whose Resolve is still running. The position is copied before it,
        // and callers must not touch their members once Fold returns.
        self = std::move(lit);
    } catch (const vb::Error&) {
    }
}
}  // namespace

void MeExpr::Resolve(Resolver& r, ExprPtr&) {
    if (!r.InClass()) throw SyntaxError(kInvalidUseOfMe, pos.line, pos.column);
}

void ParenExpr::Resolve(Resolver& r, ExprPtr& self) {
    inner->Resolve(r, inner);
    // Moved out first, because assigning to self destroys this node. Dropping the parentheses also
    // lets folding see through them: in (1 + 2) * 3 the inner sum becomes the literal 3 and the
    // product 9.
    ExprPtr keep = std::move(inner);
    self = std::move(keep);
}

void UnaryExpr::Resolve(Resolver& r, ExprPtr& self) {
    operand->Resolve(r, operand);
    if (const vb::Variant* c = operand->Constant()) {
        vb::Variant v = *c;
        UnaryOp o = op;
        Fold(self, [&] { return o == UnaryOp::Neg ? vb::Neg(v) : vb::Not(v); });
    }
}

// Operands are resolved first, so folding works upwards: 2 * 3 + 4 becomes 6 + 4 and then 10.
// Operands that are not constant leave the node in place with fn set for run time.
void BinaryExpr::Resolve(Resolver& r, ExprPtr& self) {
    left->Resolve(r, left);
    right->Resolve(r, right);
    switch (op) {
        case BinaryOp::Pow: fn = vb::Pow; break;
        case BinaryOp::Mul: fn = vb::Mul; break;
        case BinaryOp::Div: fn = vb::Div; break;
        case BinaryOp::IntDiv: fn = vb::IntDiv; break;
        case BinaryOp::Mod: fn = vb::Mod; break;
        case BinaryOp::Add: fn = vb::Add; break;
        case BinaryOp::Sub: fn = vb::Sub; break;
        case BinaryOp::Concat: fn = vb::Concat; break;
        // Every script value is a Variant: a number and a text compare as Variants do.
        case BinaryOp::Eq: fn = vb::EqAsVariants; break;
        case BinaryOp::Ne: fn = vb::NeAsVariants; break;
        case BinaryOp::Lt: fn = vb::LtAsVariants; break;
        case BinaryOp::Le: fn = vb::LeAsVariants; break;
        case BinaryOp::Gt: fn = vb::GtAsVariants; break;
        case BinaryOp::Ge: fn = vb::GeAsVariants; break;
        case BinaryOp::And: fn = vb::And; break;
        case BinaryOp::Or: fn = vb::Or; break;
        case BinaryOp::Xor: fn = vb::Xor; break;
        case BinaryOp::Eqv: fn = vb::Eqv; break;
        case BinaryOp::Imp: fn = vb::Imp; break;
        // Is has no operator function and is never folded, hence the early return. Code that
        // evaluates the node must handle the null fn.
        case BinaryOp::Is: fn = nullptr; return;
    }
    const vb::Variant* a = left->Constant();
    const vb::Variant* b = right->Constant();
    // Operations on constants that hold an object are left to run time.
    if (a && b && !a->IsObject() && !b->IsObject()) {
        vb::Variant x = *a, y = *b;
        auto f = fn;
        Fold(self, [&] { return f(x, y); });
    }
}

void NameExpr::Resolve(Resolver& r, ExprPtr& self) {
    // BindName reads name by reference from this node, so it must finish before the assignment to
    // self destroys the node.
    ExprPtr bound = r.BindName(name, pos, nullptr, false);
    self = std::move(bound);
}

void CallExpr::Resolve(Resolver& r, ExprPtr& self) {
    // Done before the callee is looked at, as each path below moves args away.
    ResolveArgs(args, r);
    if (auto* name = dynamic_cast<NameExpr*>(callee.get())) {
        // A statement "Foo" with no arguments still names a call, not a variable to create.
        std::vector<ExprPtr>* a = (parens || !args.empty()) ? &args : nullptr;
        ExprPtr bound = r.BindName(name->name, pos, a, true);
        self = std::move(bound);
        return;
    }
    if (auto* member = dynamic_cast<MemberExpr*>(callee.get()); member && !member->hasArgs) {
        // Folds obj.Foo(1) into a single member access that carries its arguments.
        // MemberExpr::Resolve then runs ResolveArgs over them again, so resolving an already bound
        // expression must leave its meaning unchanged.
        member->args = std::move(args);
        member->hasArgs = true;
        ExprPtr m = std::move(callee);
        m->Resolve(r, m);
        self = std::move(m);
        return;
    }
    // (expr)(args), f(1)(2): index into whatever the callee yields.
    callee->Resolve(r, callee);
    // For f(1)(2) the callee f(1) has just been bound as a call, and 2 becomes the index into its
    // result.
    auto idx = At<IndexExpr>(pos);
    idx->base = std::move(callee);
    idx->args = std::move(args);
    self = std::move(idx);
}

void MemberExpr::Resolve(Resolver& r, ExprPtr&) {
    lowerName = Lower(name);
    // A leading dot has no object; it gets one that reads the hidden slot of the innermost With.
    // As object is then set, a second Resolve keeps that binding.
    if (!object) {
        auto v = At<VarExpr>(pos);
        v->loc.kind = VarLoc::Kind::Local;
        v->loc.index = r.CurrentWith(pos);
        object = std::move(v);
    } else {
        object->Resolve(r, object);
    }
    ResolveArgs(args, r);
}

// ---- statements --------------------------------------------------------------------------------

void CallStmt::Resolve(Resolver& r) {
    call->Resolve(r, call);
}

void AssignStmt::Resolve(Resolver& r) {
    value->Resolve(r, value);
    target->Resolve(r, target);
}

void DimStmt::Declare(Resolver& r) {
    for (auto& item : items) r.DeclareVariable(item.name, item.pos);
}

void DimStmt::Resolve(Resolver& r) {
    for (auto& item : items) {
        for (auto& d : item.dims) d->Resolve(r, d);
        // Declare has already entered the name, so this finds the variable. For code run by
        // Execute it can be a local of the running procedure.
        item.target = r.BindName(item.name, item.pos, nullptr, false);
    }
}

void ConstStmt::Declare(Resolver& r) {
    for (auto& [name, value] : items) {
        // Constants are resolved in the Declare pass, so code above the Const can use them too.
        // Items are entered one at a time: in "Const A = 2, B = A * 3" A is known when B is folded
        // to 6. A value that does not reduce to a literal raises 1045.
        value->Resolve(r, value);
        const vb::Variant* c = value->Constant();
        if (!c) throw SyntaxError(kExpectedLiteralConstant, value->pos.line, value->pos.column);
        r.DeclareConstant(name, *c, pos);
    }
}

// ReDim may resize a variable that already exists, so it claims no name here. Resolve binds the
// name like any other use, which can create the variable if it is undeclared.
void ReDimStmt::Declare(Resolver&) {}

void ReDimStmt::Resolve(Resolver& r) {
    for (auto& item : items) {
        for (auto& d : item.dims) d->Resolve(r, d);
        item.target = r.BindName(item.name, item.pos, nullptr, false);
    }
}

void IfStmt::Declare(Resolver& r) {
    // Blocks open no scope of their own: a Dim inside a branch declares the name for the whole
    // procedure or module, whether or not the branch runs.
    for (auto& [cond, body] : branches) DeclareBlock(body, r);
    DeclareBlock(otherwise, r);
}

void IfStmt::Resolve(Resolver& r) {
    for (auto& [cond, body] : branches) {
        cond->Resolve(r, cond);
        ResolveBlock(body, r);
    }
    ResolveBlock(otherwise, r);
}

void SelectStmt::Declare(Resolver& r) {
    for (auto& c : cases) DeclareBlock(c.body, r);
    DeclareBlock(otherwise, r);
}

void SelectStmt::Resolve(Resolver& r) {
    subject->Resolve(r, subject);
    for (auto& c : cases) {
        for (auto& v : c.values) v->Resolve(r, v);
        ResolveBlock(c.body, r);
    }
    ResolveBlock(otherwise, r);
}

void ForStmt::Declare(Resolver& r) {
    // The loop variable is not declared by For; it binds in Resolve like any other name.
    DeclareBlock(body, r);
}

void ForStmt::Resolve(Resolver& r) {
    var->Resolve(r, var);
    from->Resolve(r, from);
    to->Resolve(r, to);
    if (step) step->Resolve(r, step);
    ResolveBlock(body, r);
}

void ForEachStmt::Declare(Resolver& r) {
    DeclareBlock(body, r);
}

void ForEachStmt::Resolve(Resolver& r) {
    var->Resolve(r, var);
    group->Resolve(r, group);
    ResolveBlock(body, r);
}

void DoStmt::Declare(Resolver& r) {
    DeclareBlock(body, r);
}

void DoStmt::Resolve(Resolver& r) {
    // A Do loop may have no condition at all.
    if (cond) cond->Resolve(r, cond);
    ResolveBlock(body, r);
}

void WithStmt::Declare(Resolver& r) {
    DeclareBlock(body, r);
}

void WithStmt::Resolve(Resolver& r) {
    // The object is resolved before the push, so in "With .Child" the dot still refers to the
    // enclosing With. Each With has its own slot, and after PopWith the outer object is current
    // again.
    object->Resolve(r, object);
    slot = r.HiddenSlot();
    r.PushWith(slot);
    ResolveBlock(body, r);
    r.PopWith();
}

void EraseStmt::Resolve(Resolver& r) {
    for (auto& t : targets) t->Resolve(r, t);
}

}  // namespace vbs
