#pragma once
// The state of one running interpreter: module-level variables and procedures, the Err object,
// the position of the statement running, and the calls between procedures.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/vbs/Ast.h"
#include "platform/script/vbs/Nodes.h"

namespace vbs {

class ClassInstance;
class ErrObject;
class Runtime;

// A local variable. A parameter passed by reference points at the caller's variable.
struct Slot {
    vb::Variant value;
    vb::Variant* ref = nullptr;
    vb::Variant& Get() { return ref ? *ref : value; }
};

struct Frame {
    Runtime& rt;
    Slot* slots = nullptr;
    ClassInstance* me = nullptr;
    const Procedure* proc = nullptr;  // nullptr for top-level code
    bool resumeNext = false;
};

// What a module-level name stands for.
struct GlobalName {
    enum class Kind { Variable, Constant, Procedure, Class };
    Kind kind = Kind::Variable;
    int index = -1;            // Variable: index into Runtime::globals
    ProcSlot* proc = nullptr;  // Procedure
    ClassDefPtr cls;           // Class
    vb::Variant value;         // Constant
    bool isPublic = true;
};

// The position an error is reported at, and what raised it.
struct ErrorPlace {
    int line = 0;
    int column = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- module-level names ----
    std::deque<vb::Variant> globals;
    std::deque<ProcSlot> procSlots;
    std::unordered_map<std::string, GlobalName> names;  // lower-case
    // Bumped whenever a name is added, so late-bound call sites know to look again.
    size_t version = 0;
    // Module procedures in definition order (the host's procedure list).
    std::vector<ProcedurePtr> procedureList;
    std::vector<std::unique_ptr<Chunk>> chunks;
    // Objects whose members are module-level names (AddObject with addMembers).
    std::vector<com::DispatchPtr> globalMemberObjects;

    GlobalName* Find(const std::string& lowerName);
    int DeclareVariable(const std::string& lowerName, bool isPublic = true);
    void DefineProcedure(const ProcedurePtr& proc);
    void DefineClass(const ClassDefPtr& cls);
    void DefineConstant(const std::string& lowerName, vb::Variant value);

    // ---- running ----
    Pos pos;                                    // of the statement running
    std::shared_ptr<const std::string> source;  // the text that statement belongs to
    int depth = 0;
    std::shared_ptr<ErrObject> err;
    // A token that script objects check before calling back into a runtime that may be gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    // Rnd's generator: a 24-bit linear congruential sequence, as the language defines it.
    uint32_t rndState = 0x50000;

    // The host's Timeout: checked at every loop pass and call.
    script::Watchdog watchdog;
    void Tick() { watchdog.Check(); }

    // Calls a script procedure. `me` is the instance for class members.
    vb::Variant Call(const Procedure& proc, ClassInstance* me, ArgPack& args);
    // Runs the top-level statements of a chunk.
    void RunChunk(Chunk& chunk);

    // Compiles and runs code in module scope (ExecuteGlobal, AddCode) or evaluates an expression
    // where the frame is (Eval, Execute).
    void ExecuteGlobal(const std::string& text);
    void Execute(Frame& f, const std::string& text);
    vb::Variant Eval(Frame& f, const std::string& text);
};

// Evaluates arguments for a call: variables by reference, everything else as a temporary.
void PackArgs(Frame& f, const std::vector<ExprPtr>& args, ArgPack& pack);

}  // namespace vbs
