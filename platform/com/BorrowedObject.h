#pragma once
// The script object of an object that scripts reach but do not own, such as a window control: its
// members and events come from T::Members() (a com::MemberTable<T>), and it calls them only while
// the object lives. A call after the object's end raises 5 (a script may keep the reference longer
// than the window lives).
//
// The owner derives from com::BorrowedByScripts<T> (last among its bases, so that the object is
// detached before the owner's bases go) and hands out Object(), the same one on every call:
//   class Gauge : public QWidget, public com::BorrowedByScripts<Gauge> {
//   public:
//       static const com::MemberTable<Gauge>& Members();
//   };
//   host.AddObject("Gauge1", gauge.Object());
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/MemberTable.h"
#include "platform/vb/Error.h"

namespace com {

template <class T>
class BorrowedObject : public Dispatch {
public:
    explicit BorrowedObject(T& object) : object_(&object) {}

    void Detach() { object_ = nullptr; }
    bool Attached() const { return object_ != nullptr; }

    vb::Variant Invoke(std::string_view name, CallKind kind, Args& args) override {
        return T::Members().Invoke(Object(), name, kind, args);
    }
    std::optional<MemberInfo> FindMember(std::string_view name) const override {
        return T::Members().Find(name);
    }
    std::vector<std::string> MemberNames() const override { return T::Members().Names(); }
    std::vector<vb::Variant> NewEnum() override { return T::Members().NewEnum(Object()); }
    std::string TypeName() const override { return T::Members().TypeName(); }
    std::vector<EventConnection> ConnectEvents(const EventSink& sink) override {
        return T::Members().ConnectEvents(Object(), sink);
    }

private:
    T& Object() const {
        if (!object_) throw vb::Error(vb::err::InvalidProcedureCall);
        return *object_;
    }

    T* object_;
};

template <class T>
class BorrowedByScripts {
public:
    BorrowedByScripts(const BorrowedByScripts&) = delete;
    BorrowedByScripts& operator=(const BorrowedByScripts&) = delete;

    const std::shared_ptr<BorrowedObject<T>>& Object() {
        if (!object_) object_ = std::make_shared<BorrowedObject<T>>(static_cast<T&>(*this));
        return object_;
    }

protected:
    BorrowedByScripts() = default;
    ~BorrowedByScripts() {
        if (object_) object_->Detach();
    }

private:
    std::shared_ptr<BorrowedObject<T>> object_;
};

}  // namespace com
