#pragma once
// Objects as scripts reach them: instances of script classes, the Err object, and the one way every
// member call goes (script class, or host object through com::Dispatch).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/script/vbs/Ast.h"
#include "platform/vb/Error.h"

namespace vbs {

class Runtime;
struct Frame;

// An instance of a script Class. It is a Dispatch too, so host code can call it like any object.
class ClassInstance : public com::Dispatch {
public:
    static std::shared_ptr<ClassInstance> Create(ClassDefPtr def, Runtime& rt);
    ~ClassInstance() override;

    std::string TypeName() const override { return def_->name; }
    vb::Variant Invoke(std::string_view name, com::CallKind kind, com::Args& args) override;
    std::optional<com::MemberInfo> FindMember(std::string_view name) const override;

    // Me: nullptr while Class_Terminate runs (the last reference is already gone).
    vb::ObjectPtr Self() const { return self_.lock(); }
    const ClassDef& def() const { return *def_; }
    const ClassDefPtr& definition() const { return def_; }
    std::vector<vb::Variant>& fields() { return fields_; }

    vb::Variant InvokeMember(const ClassDef::Member& m, com::CallKind kind, com::Args& args);

private:
    ClassInstance(ClassDefPtr def, Runtime& rt);
    ClassDefPtr def_;
    Runtime* rt_;
    std::weak_ptr<int> alive_;
    std::weak_ptr<ClassInstance> self_;
    std::vector<vb::Variant> fields_;
};

// What a call into an object of a runtime that is gone raises.
vb::Error ObjectGone();

// Err: the last error caught under On Error Resume Next, and Raise.
class ErrObject : public com::Dispatch {
public:
    std::string TypeName() const override { return "ErrObject"; }
    vb::Variant Invoke(std::string_view name, com::CallKind kind, com::Args& args) override;
    std::optional<com::MemberInfo> FindMember(std::string_view name) const override;

    void Set(const vb::Error& e);
    void Clear();
    int32_t number = 0;
    std::string source;
    std::string description;
    std::string helpFile;
    int32_t helpContext = 0;
};

// obj.name(args) for reading or calling (kind Method or PropertyGet: decided by what the member
// is), and for assignment (PropertyLet/PropertySet, value last in args). `allowPrivate` for members
// reached through Me.
vb::Variant InvokeMember(const vb::Variant& target, std::string_view name, com::CallKind kind,
                         com::Args& args, bool allowPrivate = false);
// The value an object stands for where a value is needed (its default member); other values as
// they are. 438 when the object has no default member.
vb::Variant ValueOf(vb::Variant v);
// The items For Each visits.
std::vector<vb::Variant> ItemsOf(const vb::Variant& group);

}  // namespace vbs
