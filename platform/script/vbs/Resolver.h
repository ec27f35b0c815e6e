#pragma once
// Binds the names of a chunk before it runs: local variables to slots of their procedure, fields to
// slots of their instance, module-level names to the runtime's tables, built-ins to their functions.
#include <string>
#include <vector>

#include "platform/script/vbs/Ast.h"

namespace vbs {

class Runtime;

struct Binding {
    enum class Kind { Local, Field, Global, Constant, Procedure, Method, Builtin, Late, LateOrLocal };
    Kind kind = Kind::Late;
    int index = -1;
    struct ProcSlot* proc = nullptr;
    const Builtin* builtin = nullptr;
    vb::Variant value;
};

class Resolver {
public:
    Resolver(Runtime& rt, bool optionExplicit) : rt_(rt), explicit_(optionExplicit) {}

    // Binds everything of a freshly parsed chunk and makes its names known to the runtime.
    void ResolveChunk(Chunk& chunk);
    // Binds code compiled while a procedure runs (Eval, Execute): its names see that procedure's
    // variables; new names become module-level.
    // `scope` starts as a copy of the running procedure's scope; its extra slots are the code's own.
    void ResolveInFrame(Block& block, LocalScope& scope, const Procedure* proc, ClassDef* cls);
    void ResolveExprInFrame(ExprPtr& e, LocalScope& scope, const Procedure* proc, ClassDef* cls);

    // ---- used by the nodes ----
    Binding Bind(const std::string& name, bool hasArgs, bool isCall);
    // The bound node for `name` or `name(args)`.
    ExprPtr BindName(const std::string& name, Pos pos, std::vector<ExprPtr>* args, bool isCall);
    void DeclareVariable(const std::string& name, Pos pos);
    void DeclareConstant(const std::string& name, vb::Variant value, Pos pos);
    int HiddenSlot();
    void PushWith(int slot) { withSlots_.push_back(slot); }
    void PopWith() { withSlots_.pop_back(); }
    // The slot of the innermost With; 1002-free code never uses .name outside one.
    int CurrentWith(Pos pos) const;
    bool InClass() const { return cls_ != nullptr; }
    Runtime& runtime() { return rt_; }

private:
    void ResolveProcedure(Procedure& proc);

    Runtime& rt_;
    bool explicit_;
    LocalScope* scope_ = nullptr;
    // Declarations go to module level (top-level code, and code compiled by Eval/Execute).
    bool moduleLevel_ = true;
    const Procedure* proc_ = nullptr;
    ClassDef* cls_ = nullptr;
    std::vector<int> withSlots_;
};

std::string Lower(std::string_view s);

}  // namespace vbs
