#include "platform/script/vbs/Objects.h"

#include "platform/script/vbs/Arrays.h"
#include "platform/script/vbs/Resolver.h"
#include "platform/script/vbs/Runtime.h"
#include "platform/script/vbs/SyntaxError.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace vbs {

namespace {
constexpr int32_t kObjectNotACollection = 451;

// Reading a field with arguments indexes the array it holds, or calls the object's default member.
vb::Variant IndexInto(vb::Variant& holder, com::Args& args) {
    if (args.empty()) return holder;
    if (vb::SafeArray* a = holder.AsArray()) return Element(*a, args.data(), args.size());
    if (holder.IsObject()) return InvokeMember(holder, com::DefaultMember, com::CallKind::PropertyGet, args);
    throw vb::Error(vb::err::TypeMismatch);
}
}  // namespace

const ClassDef::Member* ClassDef::Find(std::string_view lowerName) const {
    for (const auto& [name, member] : members)
        if (name == lowerName) return &member;
    return nullptr;
}

ClassDef::Member& ClassDef::Add(const std::string& lowerName) {
    for (auto& [name, member] : members)
        if (name == lowerName) return member;
    members.emplace_back(lowerName, Member{});
    return members.back().second;
}

// ---- ClassInstance -----------------------------------------------------------------------------

ClassInstance::ClassInstance(ClassDefPtr def, Runtime& rt)
    : def_(std::move(def)), rt_(&rt), alive_(rt.alive) {}

std::shared_ptr<ClassInstance> ClassInstance::Create(ClassDefPtr def, Runtime& rt) {
    std::shared_ptr<ClassInstance> obj(new ClassInstance(std::move(def), rt));
    obj->self_ = obj;
    obj->fields_.resize(obj->def_->fields.size());
    for (size_t i = 0; i < obj->def_->fields.size(); ++i) {
        const FieldDef& field = obj->def_->fields[i];
        if (!field.isArray) continue;
        std::vector<int32_t> upper;
        Frame none{rt};
        for (const auto& d : field.dims) upper.push_back(Subscript(d->Eval(none)));
        obj->fields_[i] = MakeArray(upper, !field.dims.empty());
    }
    if (Procedure* init = obj->def_->initialize) {
        ArgPack args;
        rt.Call(*init, obj.get(), args);
    }
    return obj;
}

ClassInstance::~ClassInstance() {
    if (!def_->terminate || alive_.expired()) return;
    try {
        ArgPack args;
        rt_->Call(*def_->terminate, this, args);
    } catch (...) {
        // Errors in Class_Terminate are not reported: the object is gone either way.
    }
}

std::optional<com::MemberInfo> ClassInstance::FindMember(std::string_view name) const {
    const ClassDef::Member* m = name.empty() ? def_->defaultMember : def_->Find(Lower(name));
    if (!m || !m->isPublic) return std::nullopt;
    com::MemberInfo info;
    info.name = std::string(name);
    info.isMethod = m->method != nullptr;
    info.canGet = m->field >= 0 || m->get || m->method;
    info.canSet = m->field >= 0 || m->let || m->set;
    const Procedure* p = m->method ? m->method : m->get;
    if (p) {
        info.minArgs = p->requiredParams();
        info.maxArgs = static_cast<int>(p->params.size());
    }
    return info;
}

vb::Variant ClassInstance::Invoke(std::string_view name, com::CallKind kind, com::Args& args) {
    const ClassDef::Member* m = name.empty() ? def_->defaultMember : def_->Find(Lower(name));
    if (!m || !m->isPublic) throw vb::Error(vb::err::ObjectDoesntSupportMember);
    return InvokeMember(*m, kind, args);
}

vb::Variant ClassInstance::InvokeMember(const ClassDef::Member& m, com::CallKind kind, com::Args& args) {
    if (alive_.expired()) throw ObjectGone();
    auto call = [&](Procedure* p) {
        ArgPack pack;
        pack.refs = args;
        return rt_->Call(*p, this, pack);
    };
    if (kind == com::CallKind::Method || kind == com::CallKind::PropertyGet) {
        if (m.field >= 0) return IndexInto(fields_[static_cast<size_t>(m.field)], args);
        if (m.method) return call(m.method);
        if (m.get) return call(m.get);
        throw vb::Error(vb::err::ObjectDoesntSupportMember);
    }
    if (args.empty()) throw vb::Error(vb::err::WrongNumberOfArguments);
    bool isSet = kind == com::CallKind::PropertySet;
    if (m.field >= 0) {
        vb::Variant& holder = fields_[static_cast<size_t>(m.field)];
        vb::Variant value = *args.back();
        if (isSet && !value.IsObject()) throw vb::Error(vb::err::ObjectRequired);
        if (!isSet) value = ValueOf(std::move(value));
        if (args.size() == 1) {
            holder = std::move(value);
            return {};
        }
        vb::SafeArray* a = holder.AsArray();
        if (!a) throw vb::Error(vb::err::TypeMismatch);
        Element(*a, args.data(), args.size() - 1) = std::move(value);
        return {};
    }
    Procedure* p = isSet ? m.set : m.let;
    if (!p)
        throw vb::Error(m.get || m.method ? vb::err::WrongNumberOfArguments
                                          : vb::err::ObjectDoesntSupportMember);
    if (!isSet) *args.back() = ValueOf(*args.back());
    return call(p);
}

vb::Error ObjectGone() {
    return vb::Error(script::kScriptObjectGone, kRuntimeErrorSource, script::kScriptObjectGoneText);
}

// ---- Err ---------------------------------------------------------------------------------------

void ErrObject::Set(const vb::Error& e) {
    number = e.Number();
    description = e.Description();
    source = e.Source().empty() ? kRuntimeErrorSource : e.Source();
}

void ErrObject::Clear() {
    number = 0;
    source.clear();
    description.clear();
    helpFile.clear();
    helpContext = 0;
}

namespace {
enum class ErrMember { Number, Description, Source, HelpFile, HelpContext, Raise, Clear, None };

ErrMember ErrMemberOf(std::string_view name) {
    static constexpr std::pair<const char*, ErrMember> kMembers[] = {
        {"number", ErrMember::Number},
        {"description", ErrMember::Description},
        {"source", ErrMember::Source},
        {"helpfile", ErrMember::HelpFile},
        {"helpcontext", ErrMember::HelpContext},
        {"raise", ErrMember::Raise},
        {"clear", ErrMember::Clear},
    };
    if (name.empty()) return ErrMember::Number;
    std::string lower = Lower(name);
    for (const auto& [n, m] : kMembers)
        if (lower == n) return m;
    return ErrMember::None;
}

bool ObjectsGiven(const com::Args& args, size_t i) {
    return i < args.size() && !args[i]->IsMissing();
}
}  // namespace

std::optional<com::MemberInfo> ErrObject::FindMember(std::string_view name) const {
    ErrMember m = ErrMemberOf(name);
    if (m == ErrMember::None) return std::nullopt;
    com::MemberInfo info;
    info.name = std::string(name);
    info.isMethod = m == ErrMember::Raise || m == ErrMember::Clear;
    info.canGet = true;
    info.canSet = !info.isMethod;
    info.maxArgs = m == ErrMember::Raise ? 5 : 0;
    info.minArgs = m == ErrMember::Raise ? 1 : 0;
    return info;
}

vb::Variant ErrObject::Invoke(std::string_view name, com::CallKind kind, com::Args& args) {
    ErrMember m = ErrMemberOf(name);
    bool assign = kind == com::CallKind::PropertyLet || kind == com::CallKind::PropertySet;
    auto field = [&](auto& value, auto convert) -> vb::Variant {
        if (assign) {
            if (args.size() != 1) throw vb::Error(vb::err::WrongNumberOfArguments);
            value = convert(*args[0]);
            return {};
        }
        if (!args.empty()) throw vb::Error(vb::err::WrongNumberOfArguments);
        return vb::Variant(value);
    };
    auto text = [](const vb::Variant& v) { return vb::CStr(v); };
    auto integer = [](const vb::Variant& v) { return vb::CLng(v); };
    switch (m) {
        case ErrMember::Number: return field(number, integer);
        case ErrMember::Description: return field(description, text);
        case ErrMember::Source: return field(source, text);
        case ErrMember::HelpFile: return field(helpFile, text);
        case ErrMember::HelpContext: return field(helpContext, integer);
        case ErrMember::Clear:
            if (assign) throw vb::Error(vb::err::ObjectDoesntSupportMember);
            Clear();
            return {};
        case ErrMember::Raise: {
            if (assign) throw vb::Error(vb::err::ObjectDoesntSupportMember);
            if (args.empty() || args.size() > 5) throw vb::Error(vb::err::WrongNumberOfArguments);
            int32_t n = vb::CLng(*args[0]);
            std::string src = ObjectsGiven(args, 1) ? vb::CStr(*args[1]) : std::string(kRuntimeErrorSource);
            std::string desc = ObjectsGiven(args, 2) ? vb::CStr(*args[2]) : std::string();
            if (desc.empty()) desc = vb::StandardDescription(n);
            if (desc.empty()) desc = "Unknown runtime error";
            throw vb::Error(n, src, desc);
        }
        case ErrMember::None: break;
    }
    throw vb::Error(vb::err::ObjectDoesntSupportMember);
}

// ---- member calls ------------------------------------------------------------------------------

vb::Variant InvokeMember(const vb::Variant& target, std::string_view name, com::CallKind kind,
                         com::Args& args, bool allowPrivate) {
    if (!target.IsObject()) throw vb::Error(vb::err::ObjectRequired);
    const vb::ObjectPtr& obj = target.get<vb::ObjectPtr>();
    if (!obj) throw vb::Error(vb::err::ObjectVariableNotSet);
    if (auto* inst = dynamic_cast<ClassInstance*>(obj.get())) {
        const ClassDef& def = inst->def();
        const ClassDef::Member* m = name.empty() ? def.defaultMember : def.Find(Lower(name));
        if (!m || (!m->isPublic && !allowPrivate)) throw vb::Error(vb::err::ObjectDoesntSupportMember);
        return inst->InvokeMember(*m, kind, args);
    }
    com::DispatchPtr d = com::AsDispatch(target);
    if (!d) throw vb::Error(vb::err::ObjectDoesntSupportMember);
    return d->Invoke(name, kind, args);
}

vb::Variant ValueOf(vb::Variant v) {
    if (!v.IsObject()) return v;
    com::Args none;
    return InvokeMember(v, com::DefaultMember, com::CallKind::PropertyGet, none);
}

std::vector<vb::Variant> ItemsOf(const vb::Variant& group) {
    if (const vb::SafeArray* a = group.AsArray()) return a->data;
    if (!group.IsObject()) throw vb::Error(vb::err::ObjectRequired);
    if (!group.AsObject()) throw vb::Error(vb::err::ObjectVariableNotSet);
    com::DispatchPtr d = com::AsDispatch(group);
    if (!d || dynamic_cast<ClassInstance*>(d.get())) throw vb::Error(kObjectNotACollection);
    try {
        return d->NewEnum();
    } catch (const vb::Error& e) {
        if (e.Number() == vb::err::ObjectDoesntSupportMember) throw vb::Error(kObjectNotACollection);
        throw;
    }
}

}  // namespace vbs
