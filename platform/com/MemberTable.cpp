/*
 * Keeps a class's members as type-erased thunks and resolves calls to them by name. Members sit in
 * order_ in the order they were listed, and index_ maps each case-folded name to its position
 * there. A call runs from InvokeOn through Lookup to a thunk, which casts the void* back to the
 * class, so self must point to the very type the table was built for.
 */
#include "platform/com/MemberTable.h"

namespace com::detail {

// Folds ASCII letters only, whatever the locale; other bytes pass unchanged.
std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// With one required and one optional parameter, 1 or 2 arguments pass, while 0 or 3 raise 450. It
// must run before the arguments are converted, because ArgSlot dereferences a required argument
// without a null check.
void CheckArgCount(size_t given, int minArgs, int maxArgs) {
    if (given < static_cast<size_t>(minArgs) || given > static_cast<size_t>(maxArgs))
        throw vb::Error(vb::err::WrongNumberOfArguments);
}

vb::Variant InvokeOnResult(const vb::Variant& result, CallKind kind, Args& args) {
    DispatchPtr inner = RequireDispatch(result);
    return inner->Invoke(DefaultMember, kind, args);
}

MemberTableBase::MemberTableBase(std::string typeName) : typeName_(std::move(typeName)) {}

void MemberTableBase::AddGetter(std::string name, Thunk getter) {
    Add(std::move(name)).getter = std::move(getter);
}
void MemberTableBase::AddSetter(std::string name, Thunk setter) {
    Add(std::move(name)).setter = std::move(setter);
}
void MemberTableBase::AddMethod(std::string name, Thunk method) {
    Add(std::move(name)).method = std::move(method);
}
void MemberTableBase::SetDefault(std::string_view name) {
    defaultKey_ = FoldCase(name);
}
void MemberTableBase::SetEnumerator(Enumerator enumerate) {
    enumerate_ = std::move(enumerate);
}
void MemberTableBase::AddEvent(std::string name, Connector connect) {
    events_.push_back(EventEntry{std::move(name), std::move(connect)});
}

vb::Variant MemberTableBase::InvokeOn(void* self, std::string_view name, CallKind kind, Args& args) const {
    const Entry& entry = Lookup(name);
    if (kind == CallKind::Method || kind == CallKind::PropertyGet) {
        if (entry.method) return entry.method->call(self, args);
        if (!entry.getter) throw vb::Error(vb::err::PropertyIsWriteOnly);
        // A getter without parameters cannot take the arguments, so they go to the default member
        // of the object it returns: obj.Fields(2) reads Fields, then calls its result with 2.
        if (entry.getter->maxArgs == 0 && !args.empty()) {
            Args none;
            return InvokeOnResult(entry.getter->call(self, none), kind, args);
        }
        return entry.getter->call(self, args);
    }
    if (entry.method) throw vb::Error(vb::err::ObjectDoesntSupportMember);
    // Without a getter there is no result to forward to, so a surplus of arguments still goes to
    // the setter, whose own count check rejects it.
    if (entry.setter && (static_cast<int>(args.size()) <= entry.setter->maxArgs || !entry.getter))
        return entry.setter->call(self, args);
    // The last argument is the value, so more than one means an index was written: obj.Fields(2) =
    // x arrives as two arguments and becomes an assignment on the object Fields returns.
    if (entry.getter && entry.getter->maxArgs == 0 && args.size() > 1) {
        Args none;
        return InvokeOnResult(entry.getter->call(self, none), kind, args);
    }
    if (!entry.setter) throw vb::Error(vb::err::PropertyIsReadOnly);
    return entry.setter->call(self, args);
}

std::optional<MemberInfo> MemberTableBase::Find(std::string_view name) const {
    const Entry* entry = TryLookup(name);
    if (!entry) return std::nullopt;
    MemberInfo info;
    info.name = entry->name;
    info.isMethod = entry->method.has_value();
    info.canGet = entry->getter.has_value() || info.isMethod;
    info.canSet = entry->setter.has_value();
    if (entry->method) {
        info.minArgs = entry->method->minArgs;
        info.maxArgs = entry->method->maxArgs;
    } else if (entry->getter) {
        info.minArgs = entry->getter->minArgs;
        info.maxArgs = entry->getter->maxArgs;
    } else {
        // The assigned value is not counted: a setter taking an index and a value reports 1.
        info.minArgs = entry->setter->minArgs - 1;
        info.maxArgs = entry->setter->maxArgs - 1;
    }
    return info;
}

std::vector<std::string> MemberTableBase::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : order_) names.push_back(entry.name);
    return names;
}

std::vector<vb::Variant> MemberTableBase::NewEnumOf(void* self) const {
    if (!enumerate_) throw vb::Error(vb::err::ObjectDoesntSupportMember);
    return enumerate_(self);
}

std::vector<std::string> MemberTableBase::EventNames() const {
    std::vector<std::string> names;
    for (const EventEntry& entry : events_) names.push_back(entry.name);
    return names;
}

std::vector<EventConnection> MemberTableBase::ConnectEventsOf(void* self, const EventSink& sink) const {
    std::vector<EventConnection> connections;
    for (const EventEntry& entry : events_) connections.push_back(entry.connect(self, sink));
    return connections;
}

// A name already listed in any case yields its existing entry, which is how a getter and setter
// come to share one. The reference is good only until the next Add, as order_ may reallocate.
MemberTableBase::Entry& MemberTableBase::Add(std::string name) {
    std::string key = FoldCase(name);
    auto found = index_.find(key);
    if (found != index_.end()) return order_[found->second];
    index_.emplace(std::move(key), order_.size());
    order_.push_back(Entry{std::move(name), {}, {}, {}});
    return order_.back();
}

const MemberTableBase::Entry* MemberTableBase::TryLookup(std::string_view name) const {
    auto found = index_.find(name.empty() ? defaultKey_ : FoldCase(name));
    return found == index_.end() ? nullptr : &order_[found->second];
}

const MemberTableBase::Entry& MemberTableBase::Lookup(std::string_view name) const {
    const Entry* entry = TryLookup(name);
    if (!entry) throw vb::Error(vb::err::ObjectDoesntSupportMember);
    return *entry;
}

}  // namespace com::detail
