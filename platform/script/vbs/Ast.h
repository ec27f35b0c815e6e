#pragma once
// The compiled form of a script: a tree of expressions and statements whose names are bound to
// slots, procedures or built-ins once, before the code runs (see Resolver). Running walks the tree;
// no name is looked up by text while a statement runs, except names that were unknown when the
// code was compiled (defined later by other code).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vb/Variant.h"

namespace vbs {

struct Frame;
class Resolver;
struct Procedure;
struct ClassDef;
struct Builtin;

struct Expr;
struct Stmt;
using ExprPtr = std::unique_ptr<Expr>;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct Pos {
    int line = 0;
    int column = 0;
};

// Where an argument's value lives while a call runs: a variable of the caller (by reference), or a
// temporary. Arrays whose elements are passed by reference are kept alive until the call returns.
struct ArgPack {
    std::vector<vb::Variant*> refs;
    std::vector<vb::Variant> temps;
    std::vector<vb::Variant::ArrayPtr> keep;
};

struct Expr {
    Pos pos;
    virtual ~Expr() = default;
    virtual vb::Variant Eval(Frame& f) = 0;
    // The variable this expression names (for ByRef and for assigning into arrays); nullptr when it
    // is a value. Element references keep their array alive through `keep`.
    virtual vb::Variant* Ref(Frame&, std::vector<vb::Variant::ArrayPtr>&) { return nullptr; }
    // `target = value` / `Set target = value`. Raises 501 for targets that cannot be assigned.
    virtual void Assign(Frame& f, vb::Variant value, bool isSet);
    // Binds names. May replace `self` by a bound node.
    virtual void Resolve(Resolver&, ExprPtr&) {}
    // A literal or a constant: its value, for Const and folding; nullptr otherwise.
    virtual const vb::Variant* Constant() const { return nullptr; }
};

struct Stmt {
    Pos pos;
    virtual ~Stmt() = default;
    enum class Flow { Normal, ExitFor, ExitDo, ExitProc };
    virtual Flow Exec(Frame& f) = 0;
    // Declarations (Dim, Const) are made before any name of the scope is bound.
    virtual void Declare(Resolver&) {}
    virtual void Resolve(Resolver&) {}
};

// Runs a block; statements report their position so errors name the line of the fault.
Stmt::Flow ExecBlock(const Block& block, Frame& f);
void ResolveBlock(const Block& block, Resolver& r);
void DeclareBlock(const Block& block, Resolver& r);

// The names of one procedure, or the hidden temporaries of a chunk's top-level code.
struct LocalScope {
    std::unordered_map<std::string, int> slots;  // lower-case name -> slot
    std::unordered_map<std::string, vb::Variant> constants;
    int slotCount = 0;
};

struct Param {
    std::string name;
    bool byRef = true;
    bool optional = false;
    vb::Variant defaultValue = vb::Variant::Missing();
};

enum class ProcKind { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct Procedure {
    std::string name;
    ProcKind kind = ProcKind::Sub;
    bool isPublic = true;
    bool isDefault = false;
    std::vector<Param> params;
    Block body;
    Pos pos;
    ClassDef* owner = nullptr;
    // Filled by the resolver: slots 0..params-1 are the parameters, then the result (functions and
    // Property Get), then locals and hidden temporaries.
    LocalScope scope;
    int resultSlot = -1;
    bool explicitNames = false;
    // The text the procedure was compiled from, for the line shown with an error.
    std::shared_ptr<const std::string> source;
    int requiredParams() const {
        int n = 0;
        for (const auto& p : params)
            if (!p.optional) ++n;
        return n;
    }
};
using ProcedurePtr = std::shared_ptr<Procedure>;

struct FieldDef {
    std::string name;
    bool isPublic = true;
    std::vector<ExprPtr> dims;  // Dim a(3) inside a class: created with each instance
    bool isArray = false;
};

// A Class ... End Class: fields live in each instance; members are found by name once per call
// site and the result is cached there.
struct ClassDef {
    std::string name;
    std::vector<FieldDef> fields;
    std::vector<ProcedurePtr> procs;
    Procedure* initialize = nullptr;
    Procedure* terminate = nullptr;
    Pos pos;

    struct Member {
        int field = -1;
        Procedure* method = nullptr;  // Sub or Function
        Procedure* get = nullptr;
        Procedure* let = nullptr;
        Procedure* set = nullptr;
        bool isPublic = true;
    };
    // Keyed by lower-case name.
    std::vector<std::pair<std::string, Member>> members;
    const Member* defaultMember = nullptr;
    const Member* Find(std::string_view lowerName) const;
    Member& Add(const std::string& lowerName);
};
using ClassDefPtr = std::shared_ptr<ClassDef>;

// One text given to AddCode/ExecuteGlobal: its top-level statements, procedures and classes.
struct Chunk {
    Block statements;
    std::vector<ProcedurePtr> procs;
    std::vector<ClassDefPtr> classes;
    bool optionExplicit = false;
    LocalScope scope;  // hidden temporaries of the top-level code
    std::shared_ptr<const std::string> source;
};

}  // namespace vbs
