#pragma once
// The node types of the tree. Parser builds the syntax nodes (NameExpr, CallExpr); the resolver
// replaces them by bound nodes (VarExpr, ProcCallExpr, BuiltinCallExpr, ...).
#include <string>
#include <utility>
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/script/vbs/Ast.h"

namespace vbs {

// ---- expressions -------------------------------------------------------------------------------

struct LiteralExpr : Expr {
    vb::Variant value;
    explicit LiteralExpr(vb::Variant v) : value(std::move(v)) {}
    vb::Variant Eval(Frame&) override { return value; }
    const vb::Variant* Constant() const override { return &value; }
};

// An argument left out: f(1, , 3).
struct MissingArgExpr : Expr {
    vb::Variant Eval(Frame&) override { return vb::Variant::Missing(); }
};

struct MeExpr : Expr {
    vb::Variant Eval(Frame& f) override;
    void Resolve(Resolver& r, ExprPtr&) override;
};

// (x): a value, never a variable, so f (x) passes x by value.
struct ParenExpr : Expr {
    ExprPtr inner;
    vb::Variant Eval(Frame& f) override { return inner->Eval(f); }
    void Resolve(Resolver& r, ExprPtr& self) override;
    const vb::Variant* Constant() const override { return inner->Constant(); }
};

enum class UnaryOp { Neg, Not };
struct UnaryExpr : Expr {
    UnaryOp op;
    ExprPtr operand;
    vb::Variant Eval(Frame& f) override;
    void Resolve(Resolver& r, ExprPtr& self) override;
};

enum class BinaryOp {
    Pow,
    Mul,
    Div,
    IntDiv,
    Mod,
    Add,
    Sub,
    Concat,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};
struct BinaryExpr : Expr {
    BinaryOp op;
    ExprPtr left, right;
    vb::Variant (*fn)(const vb::Variant&, const vb::Variant&) = nullptr;
    vb::Variant Eval(Frame& f) override;
    void Resolve(Resolver& r, ExprPtr& self) override;
};

// A name as written; bound by Resolve.
struct NameExpr : Expr {
    std::string name;
    vb::Variant Eval(Frame& f) override;
    void Resolve(Resolver& r, ExprPtr& self) override;
};

// name(args) or obj.name(args) as written; bound by Resolve. `parens` is false for the arguments of
// a call statement written without parentheses.
struct CallExpr : Expr {
    ExprPtr callee;
    std::vector<ExprPtr> args;
    bool parens = true;
    vb::Variant Eval(Frame& f) override;
    void Resolve(Resolver& r, ExprPtr& self) override;
};

// Where a bound variable lives.
struct VarLoc {
    enum class Kind {
        Local,        // a slot of the running procedure (parameters by reference point elsewhere)
        Global,       // a module-level variable
        Field,        // a field of the running class instance (Me)
        Late,         // a module-level name unknown at compile time; 500 when still unknown
        LateOrLocal,  // an undeclared name in a procedure: the module-level one if it exists by then
    };
    Kind kind = Kind::Local;
    int index = 0;
    std::string name;  // Late kinds
    size_t cachedVersion = static_cast<size_t>(-1);
};

struct VarExpr : Expr {
    VarLoc loc;
    vb::Variant Eval(Frame& f) override;
    vb::Variant* Ref(Frame& f, std::vector<vb::Variant::ArrayPtr>&) override;
    void Assign(Frame& f, vb::Variant value, bool isSet) override;
    vb::Variant* Address(Frame& f);
};

// base(args) where base is a variable: an array element, or the default member of an object.
struct IndexExpr : Expr {
    ExprPtr base;
    std::vector<ExprPtr> args;
    vb::Variant Eval(Frame& f) override;
    vb::Variant* Ref(Frame& f, std::vector<vb::Variant::ArrayPtr>& keep) override;
    void Assign(Frame& f, vb::Variant value, bool isSet) override;
};

// obj.name, obj.name(args), and .name inside With (object is the With slot).
struct MemberExpr : Expr {
    ExprPtr object;  // nullptr until bound for .name inside With
    std::string name;
    std::string lowerName;
    std::vector<ExprPtr> args;
    bool hasArgs = false;
    bool allowPrivate = false;  // names of the running class, reached through Me
    // Cache of the last script class seen here and its member. Held weakly and compared by owner: the
    // class may belong to a script that is gone, and a new class may take its address.
    std::weak_ptr<const ClassDef> cachedClass;
    const ClassDef::Member* cachedMember = nullptr;
    vb::Variant Eval(Frame& f) override;
    void Assign(Frame& f, vb::Variant value, bool isSet) override;
    void Resolve(Resolver& r, ExprPtr& self) override;
};

// A module-level procedure slot: redefining a procedure in later code replaces what it holds.
struct ProcSlot {
    ProcedurePtr proc;
};

struct ProcCallExpr : Expr {
    ProcSlot* slot = nullptr;
    std::vector<ExprPtr> args;
    vb::Variant Eval(Frame& f) override;
};

struct BuiltinCallExpr : Expr {
    const Builtin* fn = nullptr;
    std::vector<ExprPtr> args;
    vb::Variant Eval(Frame& f) override;
};

// A call of a name unknown at compile time: a procedure or variable defined by later code.
struct LateCallExpr : Expr {
    VarLoc loc;
    std::vector<ExprPtr> args;
    bool hasArgs = false;
    bool isCall = false;
    vb::Variant Eval(Frame& f) override;
    void Assign(Frame& f, vb::Variant value, bool isSet) override;
    vb::Variant* Ref(Frame& f, std::vector<vb::Variant::ArrayPtr>& keep) override;

private:
    enum class Found { Nothing, Variable, Procedure, HostMember };
    Found Lookup(Frame& f);
    Found found_ = Found::Nothing;
    vb::Variant* variable_ = nullptr;
    ProcSlot* proc_ = nullptr;
    com::Dispatch* host_ = nullptr;
};

struct NewExpr : Expr {
    std::string className;
    // Held weakly: the module keeps its classes, and a class whose own methods create it would
    // otherwise hold itself.
    std::weak_ptr<ClassDef> cached;
    size_t cachedVersion = static_cast<size_t>(-1);
    vb::Variant Eval(Frame& f) override;
};

// ---- statements --------------------------------------------------------------------------------

struct CallStmt : Stmt {
    ExprPtr call;
    Flow Exec(Frame& f) override;
    void Resolve(Resolver& r) override;
};

struct AssignStmt : Stmt {
    ExprPtr target, value;
    bool isSet = false;
    Flow Exec(Frame& f) override;
    void Resolve(Resolver& r) override;
};

struct DimItem {
    std::string name;
    Pos pos;
    bool hasDims = false;  // Dim a() or Dim a(3)
    std::vector<ExprPtr> dims;
    ExprPtr target;  // bound variable
};

struct DimStmt : Stmt {
    std::vector<DimItem> items;
    bool isPublic = true;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct ConstStmt : Stmt {
    std::vector<std::pair<std::string, ExprPtr>> items;
    bool declared = false;
    Flow Exec(Frame&) override { return Flow::Normal; }
    void Declare(Resolver& r) override;
};

struct ReDimStmt : Stmt {
    bool preserve = false;
    std::vector<DimItem> items;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct IfStmt : Stmt {
    std::vector<std::pair<ExprPtr, Block>> branches;
    Block otherwise;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct SelectStmt : Stmt {
    struct Case {
        std::vector<ExprPtr> values;
        Block body;
        Pos pos;
    };
    ExprPtr subject;
    std::vector<Case> cases;
    Block otherwise;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct ForStmt : Stmt {
    ExprPtr var, from, to, step;
    Block body;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct ForEachStmt : Stmt {
    ExprPtr var, group;
    Block body;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct DoStmt : Stmt {
    enum class Test { None, PreWhile, PreUntil, PostWhile, PostUntil };
    Test test = Test::None;
    ExprPtr cond;
    Block body;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct WithStmt : Stmt {
    ExprPtr object;
    int slot = -1;
    Block body;
    Flow Exec(Frame& f) override;
    void Declare(Resolver& r) override;
    void Resolve(Resolver& r) override;
};

struct ExitStmt : Stmt {
    Flow flow = Flow::ExitProc;
    Flow Exec(Frame&) override { return flow; }
};

struct OnErrorStmt : Stmt {
    bool resumeNext = false;
    Flow Exec(Frame& f) override;
};

struct EraseStmt : Stmt {
    std::vector<ExprPtr> targets;
    Flow Exec(Frame& f) override;
    void Resolve(Resolver& r) override;
};

}  // namespace vbs
