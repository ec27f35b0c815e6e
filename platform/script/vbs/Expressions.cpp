// Evaluation of the bound expression nodes.
#include "platform/script/vbs/Arrays.h"
#include "platform/script/vbs/Builtins.h"
#include "platform/script/vbs/Nodes.h"
#include "platform/script/vbs/Objects.h"
#include "platform/script/vbs/Resolver.h"
#include "platform/script/vbs/Runtime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Operators.h"

namespace vbs {

namespace {
// The script error number that NewExpr raises when the name does not lead to a live class.
constexpr int32_t kClassNotDefined = 506;

// Let assigns an object's value (its default member); Set requires an object.
void AssignTo(vb::Variant& dst, vb::Variant value, bool isSet) {
    if (isSet) {
        if (!value.IsObject()) throw vb::Error(vb::err::ObjectRequired);
    } else if (value.IsObject()) {
        value = ValueOf(std::move(value));
    }
    // The target is written last, so a failed check or conversion leaves its old value in place.
    dst = std::move(value);
}

// Subscripts evaluated into a small buffer (arrays of more dimensions are rare).
struct Subscripts {
    // ptrs points into values, so the two belong together and values must not grow once ptrs is
    // filled. Copying this struct would leave the copy's pointers aimed at the original.
    std::vector<vb::Variant> values;
    std::vector<const vb::Variant*> ptrs;
    Subscripts(Frame& f, const std::vector<ExprPtr>& args, size_t count) {
        values.reserve(count);
        for (size_t i = 0; i < count; ++i) values.push_back(args[i]->Eval(f));
        for (const auto& v : values) ptrs.push_back(&v);
    }
};

// The common single subscript is evaluated on the stack, which avoids the two vectors of
// Subscripts. The result refers to storage inside the array, so the array must stay alive while it
// is used.
vb::Variant& ElementOf(vb::SafeArray& a, Frame& f, const std::vector<ExprPtr>& args, size_t count) {
    if (count == 1) {
        vb::Variant i = args[0]->Eval(f);
        const vb::Variant* p = &i;
        return Element(a, &p, 1);
    }
    Subscripts s(f, args, count);
    return Element(a, s.ptrs.data(), count);
}

// Prefers the real storage, so that an assignment through the result reaches the variable itself.
// When the base has no address, as with a function result, the value is parked in temp. Both keep
// and temp must outlive the returned pointer.
vb::Variant* HolderRef(Expr& base, Frame& f, std::vector<vb::Variant::ArrayPtr>& keep, vb::Variant& temp) {
    if (vb::Variant* r = base.Ref(f, keep)) return r;
    temp = base.Eval(f);
    return &temp;
}

// holder(args): an element when holder is an array, else the object's default member.
vb::Variant IndexRead(vb::Variant& holder, Frame& f, const std::vector<ExprPtr>& args) {
    if (vb::SafeArray* a = holder.AsArray()) return ElementOf(*a, f, args, args.size());
    if (holder.IsObject()) {
        ArgPack pack;
        PackArgs(f, args, pack);
        return InvokeMember(holder, com::DefaultMember, com::CallKind::PropertyGet, pack.refs);
    }
    throw vb::Error(vb::err::TypeMismatch);
}

void IndexAssign(vb::Variant& holder, Frame& f, const std::vector<ExprPtr>& args, vb::Variant value,
                 bool isSet) {
    // An array element is changed in place, while an object is asked to do the assignment itself
    // through its default member.
    if (vb::SafeArray* a = holder.AsArray()) {
        AssignTo(ElementOf(*a, f, args, args.size()), std::move(value), isSet);
        return;
    }
    if (holder.IsObject()) {
        ArgPack pack;
        PackArgs(f, args, pack);
        if (!isSet && value.IsObject()) value = ValueOf(std::move(value));
        // A property assignment takes the new value as its last argument, after the subscripts.
        // value is this function's own parameter, so the pointer stays good for the whole call.
        pack.refs.push_back(&value);
        InvokeMember(holder, com::DefaultMember,
                     isSet ? com::CallKind::PropertySet : com::CallKind::PropertyLet, pack.refs);
        return;
    }
    throw vb::Error(vb::err::TypeMismatch);
}

vb::Variant* IndexRef(vb::Variant& holder, Frame& f, const std::vector<ExprPtr>& args,
                      std::vector<vb::Variant::ArrayPtr>& keep) {
    // nullptr means "no address": PackArgs then evaluates the expression into a temporary. An
    // object's default member falls in this case.
    if (!holder.holds<vb::Variant::ArrayPtr>()) return nullptr;
    const auto& array = holder.get<vb::Variant::ArrayPtr>();
    vb::Variant& element = ElementOf(*array, f, args, args.size());
    // Shares ownership of the array, so the element's address stays valid even if the called code
    // assigns something else to the array variable.
    keep.push_back(array);
    return &element;
}
}  // namespace

// The default for nodes that cannot stand on the left of an assignment; nodes such as VarExpr and
// IndexExpr override it.
void Expr::Assign(Frame&, vb::Variant, bool) {
    throw vb::Error(vb::err::IllegalAssignment);
}

// Arguments are passed by reference where they have an address, so a procedure can change the
// caller's variable. The rest are evaluated into temporaries owned by pack, which must live until
// the call returns.
void PackArgs(Frame& f, const std::vector<ExprPtr>& args, ArgPack& pack) {
    pack.refs.resize(args.size());
    // refs takes addresses inside temps, so temps must not reallocate. Reserving room for the full
    // count up front rules that out.
    pack.temps.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (vb::Variant* r = args[i]->Ref(f, pack.keep)) {
            pack.refs[i] = r;
        } else {
            pack.temps.push_back(args[i]->Eval(f));
            pack.refs[i] = &pack.temps.back();
        }
    }
}

vb::Variant MeExpr::Eval(Frame& f) {
    // Outside a class instance there is no current object, and Me is Nothing.
    return f.me ? vb::Variant(f.me->Self()) : vb::Nothing();
}

vb::Variant UnaryExpr::Eval(Frame& f) {
    vb::Variant v = ValueOf(operand->Eval(f));
    return op == UnaryOp::Neg ? vb::Neg(v) : vb::Not(v);
}

vb::Variant BinaryExpr::Eval(Frame& f) {
    // Both operands are evaluated, left first, before the operator runs. And and Or therefore do
    // not skip their right side.
    vb::Variant a = left->Eval(f);
    vb::Variant b = right->Eval(f);
    // A node without an operator function is the Is comparison. It needs the objects themselves,
    // so it comes before ValueOf and compares identity, not default values.
    if (!fn) {
        if (!a.IsObject() || !b.IsObject()) throw vb::Error(vb::err::ObjectRequired);
        return vb::Variant(a.AsObject() == b.AsObject());
    }
    if (a.IsObject()) a = ValueOf(std::move(a));
    if (b.IsObject()) b = ValueOf(std::move(b));
    return fn(a, b);
}

// Syntax nodes are replaced before anything runs.
vb::Variant NameExpr::Eval(Frame&) {
    throw vb::Error(51);
}
vb::Variant CallExpr::Eval(Frame&) {
    throw vb::Error(51);
}

// ---- variables ---------------------------------------------------------------------------------

vb::Variant* VarExpr::Address(Frame& f) {
    switch (loc.kind) {
        case VarLoc::Kind::Local: return &f.slots[loc.index].Get();
        case VarLoc::Kind::Global: return &f.rt.globals[static_cast<size_t>(loc.index)];
        case VarLoc::Kind::Field: return &f.me->fields()[static_cast<size_t>(loc.index)];
        default: throw vb::Error(51);
    }
}

vb::Variant VarExpr::Eval(Frame& f) {
    return *Address(f);
}

vb::Variant* VarExpr::Ref(Frame& f, std::vector<vb::Variant::ArrayPtr>&) {
    return Address(f);
}

void VarExpr::Assign(Frame& f, vb::Variant value, bool isSet) {
    AssignTo(*Address(f), std::move(value), isSet);
}

vb::Variant IndexExpr::Eval(Frame& f) {
    std::vector<vb::Variant::ArrayPtr> keep;
    vb::Variant temp;
    return IndexRead(*HolderRef(*base, f, keep, temp), f, args);
}

vb::Variant* IndexExpr::Ref(Frame& f, std::vector<vb::Variant::ArrayPtr>& keep) {
    // An element has an address only if its holder has one; an array returned by a function is a
    // temporary, so nullptr is passed up.
    vb::Variant* holder = base->Ref(f, keep);
    return holder ? IndexRef(*holder, f, args, keep) : nullptr;
}

void IndexExpr::Assign(Frame& f, vb::Variant value, bool isSet) {
    std::vector<vb::Variant::ArrayPtr> keep;
    vb::Variant temp;
    IndexAssign(*HolderRef(*base, f, keep, temp), f, args, std::move(value), isSet);
}

// ---- members -----------------------------------------------------------------------------------

vb::Variant MemberExpr::Eval(Frame& f) {
    std::vector<vb::Variant::ArrayPtr> keep;
    vb::Variant temp;
    vb::Variant& target = *HolderRef(*object, f, keep, temp);
    ArgPack pack;
    // Arguments are evaluated before the member is looked up, so their side effects happen even
    // when the member turns out not to exist.
    PackArgs(f, args, pack);
    if (target.IsObject()) {
        if (auto* inst = dynamic_cast<ClassInstance*>(target.get<vb::ObjectPtr>().get())) {
            const ClassDefPtr& def = inst->definition();
            // Neither pointer ordering before the other means both share one owner, so the cached
            // member still fits. This compares without locking the weak pointer. An empty cache or
            // an instance of another class leads to a new lookup.
            if (cachedClass.owner_before(def) || def.owner_before(cachedClass)) {
                cachedMember = def->Find(lowerName);
                cachedClass = def;
            }
            // A private member is reported just like one that does not exist.
            if (!cachedMember || (!cachedMember->isPublic && !allowPrivate))
                throw vb::Error(vb::err::ObjectDoesntSupportMember);
            // The instance stays alive while its member runs, even if the call drops the last reference.
            vb::ObjectPtr hold = target.get<vb::ObjectPtr>();
            return inst->InvokeMember(*cachedMember, com::CallKind::Method, pack.refs);
        }
    }
    // Reached for host objects and for values that are no object; the general path looks the
    // member up by name and is not cached.
    return InvokeMember(target, name, com::CallKind::Method, pack.refs, allowPrivate);
}

void MemberExpr::Assign(Frame& f, vb::Variant value, bool isSet) {
    // Holds its own copy of the target, so the object stays referenced until the assignment is
    // done.
    vb::Variant target = object->Eval(f);
    ArgPack pack;
    PackArgs(f, args, pack);
    if (isSet && !value.IsObject()) throw vb::Error(vb::err::ObjectRequired);
    if (!isSet && value.IsObject()) value = ValueOf(std::move(value));
    pack.refs.push_back(&value);
    InvokeMember(target, name, isSet ? com::CallKind::PropertySet : com::CallKind::PropertyLet, pack.refs,
                 allowPrivate);
}

// ---- calls -------------------------------------------------------------------------------------

vb::Variant ProcCallExpr::Eval(Frame& f) {
    ProcedurePtr proc = slot->proc;  // held: the call may redefine the procedure
    ArgPack pack;
    PackArgs(f, args, pack);
    return f.rt.Call(*proc, nullptr, pack);
}

vb::Variant BuiltinCallExpr::Eval(Frame& f) {
    // The count is checked before the arguments are evaluated, so a wrong call has no side
    // effects. Handlers depend on this check when they read their required arguments.
    if (static_cast<int>(args.size()) < fn->minArgs || static_cast<int>(args.size()) > fn->maxArgs)
        throw vb::Error(vb::err::WrongNumberOfArguments);
    ArgPack pack;
    PackArgs(f, args, pack);
    return fn->fn(f, pack.refs);
}

// Resolves a name at run time and remembers the answer, including "nothing", until the Runtime's
// version changes. The cached pointers are valid only for that version, so code that changes the
// set of names must change the version as well.
LateCallExpr::Found LateCallExpr::Lookup(Frame& f) {
    if (loc.cachedVersion == f.rt.version) return found_;
    loc.cachedVersion = f.rt.version;
    found_ = Found::Nothing;
    std::string lower = Lower(loc.name);
    // The script's own names win over members of host objects. A name of another kind, such as a
    // class, ends the search as Nothing.
    if (GlobalName* g = f.rt.Find(lower)) {
        if (g->kind == GlobalName::Kind::Variable) {
            found_ = Found::Variable;
            variable_ = &f.rt.globals[static_cast<size_t>(g->index)];
        } else if (g->kind == GlobalName::Kind::Procedure) {
            found_ = Found::Procedure;
            proc_ = g->proc;
        } else if (g->kind == GlobalName::Kind::Constant) {
            found_ = Found::Variable;
            variable_ = &g->value;
        }
        return found_;
    }
    for (const auto& obj : f.rt.globalMemberObjects) {
        // Objects are asked in list order and the first one that knows the name is used.
        if (obj && obj->FindMember(loc.name)) {
            found_ = Found::HostMember;
            host_ = obj.get();
            return found_;
        }
    }
    return found_;
}

namespace {
// An unknown name used like a call is a type mismatch; one used as a plain value is an undefined
// variable.
[[noreturn]] void Undefined(bool asCall) {
    throw vb::Error(asCall ? vb::err::TypeMismatch : vb::err::VariableUndefined);
}
}  // namespace

vb::Variant LateCallExpr::Eval(Frame& f) {
    switch (Lookup(f)) {
        case Found::Variable: return hasArgs ? IndexRead(*variable_, f, args) : *variable_;
        case Found::Procedure: {
            // Held by a shared pointer, since running the body may give the name a new procedure.
            ProcedurePtr proc = proc_->proc;
            ArgPack pack;
            PackArgs(f, args, pack);
            return f.rt.Call(*proc, nullptr, pack);
        }
        case Found::HostMember: {
            ArgPack pack;
            PackArgs(f, args, pack);
            return host_->Invoke(loc.name, com::CallKind::Method, pack.refs);
        }
        case Found::Nothing: break;
    }
    // A statement naming nothing is a call of an undefined name, not a read of a new local.
    if (loc.kind == VarLoc::Kind::LateOrLocal && !(isCall && !hasArgs)) {
        vb::Variant& local = f.slots[loc.index].Get();
        return hasArgs ? IndexRead(local, f, args) : local;
    }
    Undefined(isCall || hasArgs);
}

void LateCallExpr::Assign(Frame& f, vb::Variant value, bool isSet) {
    switch (Lookup(f)) {
        case Found::Variable:
            if (hasArgs)
                IndexAssign(*variable_, f, args, std::move(value), isSet);
            else
                AssignTo(*variable_, std::move(value), isSet);
            return;
        case Found::Procedure: throw vb::Error(vb::err::IllegalAssignment);
        case Found::HostMember: {
            ArgPack pack;
            PackArgs(f, args, pack);
            if (!isSet && value.IsObject()) value = ValueOf(std::move(value));
            pack.refs.push_back(&value);
            host_->Invoke(loc.name, isSet ? com::CallKind::PropertySet : com::CallKind::PropertyLet,
                          pack.refs);
            return;
        }
        case Found::Nothing: break;
    }
    // When no global or host member has the name, the assignment goes to the local slot set aside
    // for it in this frame.
    if (loc.kind == VarLoc::Kind::LateOrLocal) {
        vb::Variant& local = f.slots[loc.index].Get();
        if (hasArgs)
            IndexAssign(local, f, args, std::move(value), isSet);
        else
            AssignTo(local, std::move(value), isSet);
        return;
    }
    Undefined(false);
}

vb::Variant* LateCallExpr::Ref(Frame& f, std::vector<vb::Variant::ArrayPtr>& keep) {
    vb::Variant* holder = nullptr;
    switch (Lookup(f)) {
        case Found::Variable: holder = variable_; break;
        case Found::Procedure:
        // Procedures and host members have no storage to point at; returning nullptr makes
        // PackArgs evaluate them into a temporary instead.
        case Found::HostMember: return nullptr;
        case Found::Nothing:
            if (loc.kind != VarLoc::Kind::LateOrLocal) return nullptr;
            holder = &f.slots[loc.index].Get();
            break;
    }
    return hasArgs ? IndexRef(*holder, f, args, keep) : holder;
}

vb::Variant NewExpr::Eval(Frame& f) {
    // The lookup is repeated only when the Runtime's version has changed. A name that is missing
    // or is not a class is cached as an empty pointer.
    if (cachedVersion != f.rt.version) {
        GlobalName* g = f.rt.Find(Lower(className));
        cached = g && g->kind == GlobalName::Kind::Class ? g->cls : nullptr;
        cachedVersion = f.rt.version;
    }
    // The cache is weak and does not keep the class alive, so it must be locked for use. An
    // unknown name and a class that has since gone both end in the error below.
    ClassDefPtr cls = cached.lock();
    if (!cls) throw vb::Error(kClassNotDefined);
    return vb::Variant(vb::ObjectPtr(ClassInstance::Create(std::move(cls), f.rt)));
}

}  // namespace vbs
