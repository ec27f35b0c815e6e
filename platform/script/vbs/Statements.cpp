// Running the statement nodes.
#include "platform/script/vbs/Arrays.h"
#include "platform/script/vbs/Nodes.h"
#include "platform/script/vbs/Objects.h"
#include "platform/script/vbs/Runtime.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Operators.h"

namespace vbs {

namespace {
using Flow = Stmt::Flow;

bool Condition(Frame& f, Expr& e) {
    return vb::IsTrue(ValueOf(e.Eval(f)));
}

// A null from Ref means the expression is not a variable. `keep` holds on to arrays on the way to
// an element, so it must live as long as the returned pointer is used.
vb::Variant* VariableOf(Frame& f, Expr& e, std::vector<vb::Variant::ArrayPtr>& keep) {
    vb::Variant* v = e.Ref(f, keep);
    if (!v) throw vb::Error(vb::err::VariableUndefined);
    return v;
}

// The bounds are evaluated from left to right: `a(2, 3)` gives {2, 3}, and an empty list gives an
// empty vector.
std::vector<int32_t> UpperBounds(Frame& f, const std::vector<ExprPtr>& dims) {
    std::vector<int32_t> upper;
    upper.reserve(dims.size());
    for (const auto& d : dims) upper.push_back(Subscript(ValueOf(d->Eval(f))));
    return upper;
}

// Leaving a loop body: Exit For/Do stop the loop they belong to, the rest goes up.
bool Leaves(Flow flow, Flow mine, Flow& out) {
    // With `mine` as ExitFor, an ExitFor becomes Normal and ends just that loop. An ExitDo stays
    // ExitDo in `out`, so the For loop ends and an enclosing Do gets to see it.
    if (flow == Flow::Normal) return false;
    out = flow == mine ? Flow::Normal : flow;
    return true;
}
}  // namespace

// `pos` is set before each statement runs, so an error is reported at the right place. resumeNext
// is read again for each statement, which lets On Error take effect from the next one. A called
// procedure has its own frame with the flag off: an error there ends the call, and the caller
// resumes after its call statement.
Flow ExecBlock(const Block& block, Frame& f) {
    for (const auto& s : block) {
        f.rt.pos = s->pos;
        if (!f.resumeNext) {
            Flow flow = s->Exec(f);
            if (flow != Flow::Normal) return flow;
            continue;
        }
        try {
            Flow flow = s->Exec(f);
            if (flow != Flow::Normal) return flow;
        } catch (const vb::Error& e) {
            // The time limit must get through On Error Resume Next, or an endless loop could
            // swallow it and run on.
            if (e.Number() == script::kScriptTimedOut) throw;
            f.rt.err->Set(e);
        }
    }
    return Flow::Normal;
}

Flow CallStmt::Exec(Frame& f) {
    call->Eval(f);
    return Flow::Normal;
}

// The value is complete before Assign starts, so a failing right side leaves the target as it was.
Flow AssignStmt::Exec(Frame& f) {
    target->Assign(f, value->Eval(f), isSet);
    return Flow::Normal;
}

Flow DimStmt::Exec(Frame& f) {
    for (auto& item : items) {
        // A plain `Dim x` has nothing to do at run time. `Dim a()` has the flag but no bounds, and
        // so passes false as the last argument where `Dim a(3)` passes true.
        if (!item.hasDims) continue;
        std::vector<vb::Variant::ArrayPtr> keep;
        *VariableOf(f, *item.target, keep) = MakeArray(UpperBounds(f, item.dims), !item.dims.empty());
    }
    return Flow::Normal;
}

// Items are handled in order, so in `ReDim a(2), b(UBound(a))` the second item already sees the
// new bound 2.
Flow ReDimStmt::Exec(Frame& f) {
    for (auto& item : items) {
        std::vector<vb::Variant::ArrayPtr> keep;
        ReDimension(*VariableOf(f, *item.target, keep), UpperBounds(f, item.dims), preserve);
    }
    return Flow::Normal;
}

// Conditions after the first true one are not evaluated. The Flow of the chosen body is passed up,
// so an Exit inside it reaches its loop.
Flow IfStmt::Exec(Frame& f) {
    for (auto& [cond, body] : branches) {
        if (Condition(f, *cond)) return ExecBlock(body, f);
    }
    return ExecBlock(otherwise, f);
}

Flow SelectStmt::Exec(Frame& f) {
    vb::Variant v = ValueOf(subject->Eval(f));
    for (auto& c : cases) {
        // Errors in a case value are reported at its Case, not at the Select line.
        f.rt.pos = c.pos;
        for (auto& value : c.values) {
            vb::Variant eq = vb::EqAsVariants(v, ValueOf(value->Eval(f)));
            // A Null comparison counts as no match, so the search goes on to the next value and in
            // the end to Case Else.
            if (!eq.IsNull() && vb::IsTrue(eq)) return ExecBlock(c.body, f);
        }
    }
    return ExecBlock(otherwise, f);
}

namespace {
bool IsLoopInteger(const vb::Variant& v) {
    return v.holds<int16_t>() || v.holds<int32_t>() || v.holds<uint8_t>();
}
// Callers must have checked IsLoopInteger, because the last line takes what is left to be a byte.
int64_t IntOf(const vb::Variant& v) {
    if (v.holds<int16_t>()) return v.get<int16_t>();
    if (v.holds<int32_t>()) return v.get<int32_t>();
    return v.get<uint8_t>();
}
}  // namespace

// Start, limit and step are evaluated once, so changing their variables in the body does not alter
// the loop. A string such as "3" becomes a Double and sends the loop down the Variant path, as
// Empty does.
Flow ForStmt::Exec(Frame& f) {
    vb::Variant first = ValueOf(from->Eval(f));
    vb::Variant last = ValueOf(to->Eval(f));
    vb::Variant by = step ? ValueOf(step->Eval(f)) : vb::Variant(static_cast<int16_t>(1));
    for (const vb::Variant* v : {&first, &last, &by}) {
        if (v->IsNull()) throw vb::Error(vb::err::InvalidUseOfNull);
        if (!v->IsNumericType() && !v->IsEmpty()) *const_cast<vb::Variant*>(v) = vb::Variant(vb::CDbl(*v));
    }
    std::vector<vb::Variant::ArrayPtr> keep;
    vb::Variant* counter = VariableOf(f, *var, keep);
    // A zero step counts as ascending: with start <= limit the loop runs until something leaves
    // it, otherwise not at all.
    bool ascending = !vb::IsTrue(vb::Lt(by, vb::Variant(static_cast<int16_t>(0))));
    Flow out = Flow::Normal;

    if (IsLoopInteger(first) && IsLoopInteger(last) && IsLoopInteger(by)) {
        // Integer loops without Variant arithmetic; the counter keeps the widest type of the three.
        bool wide = first.holds<int32_t>() || last.holds<int32_t>() || by.holds<int32_t>();
        // 64 bits leave room for the sum past a 32-bit limit, so store can test the range
        // afterwards. In `For i = 32766 To 32767` the last step gives 32768, which is stored as a
        // 32-bit value and ends the loop.
        int64_t i = IntOf(first), end = IntOf(last), s = IntOf(by);
        auto store = [&](int64_t value) {
            if (!wide && value >= INT16_MIN && value <= INT16_MAX)
                *counter = vb::Variant(static_cast<int16_t>(value));
            else if (value >= INT32_MIN && value <= INT32_MAX)
                *counter = vb::Variant(static_cast<int32_t>(value));
            else
                throw vb::Error(vb::err::Overflow);
        };
        // The counter gets its start value before the test: `For i = 5 To 1` skips the body and
        // leaves i at 5.
        store(i);
        while (ascending ? i <= end : i >= end) {
            if (Leaves(ExecBlock(body, f), Flow::ExitFor, out)) return out;
            f.rt.Tick();
            // The counter is looked up and read again because the body may have changed it. If the
            // body sets i to 8, a step of 1 goes on with 9.
            counter = VariableOf(f, *var, keep);
            i = IsLoopInteger(*counter) ? IntOf(*counter) : static_cast<int64_t>(vb::CLng(*counter));
            i += s;
            store(i);
        }
        return Flow::Normal;
    }
    *counter = first;
    // From 0 to 1 with step 0.25 the body runs five times, and the counter ends at 1.25.
    while (vb::IsTrue(ascending ? vb::Le(*counter, last) : vb::Ge(*counter, last))) {
        if (Leaves(ExecBlock(body, f), Flow::ExitFor, out)) return out;
        f.rt.Tick();
        counter = VariableOf(f, *var, keep);
        *counter = vb::Add(*counter, by);
    }
    return Flow::Normal;
}

Flow ForEachStmt::Exec(Frame& f) {
    std::vector<vb::Variant::ArrayPtr> keep;
    vb::Variant holder;
    vb::Variant* g = group->Ref(f, keep);
    if (!g) {
        holder = group->Eval(f);
        g = &holder;
    }
    // The items are gathered before the first pass, so adding to the group in the body does not
    // change the number of passes.
    std::vector<vb::Variant> items = ItemsOf(*g);
    Flow out = Flow::Normal;
    for (auto& item : items) {
        // The kind is read before the item is moved from; objects need the Set form of assignment.
        bool isObject = item.IsObject();
        var->Assign(f, std::move(item), isObject);
        if (Leaves(ExecBlock(body, f), Flow::ExitFor, out)) return out;
        f.rt.Tick();
    }
    return Flow::Normal;
}

// The Pre tests can skip the body altogether, while the Post tests come after the first pass.
// Without a test the loop ends by an Exit or an error.
Flow DoStmt::Exec(Frame& f) {
    Flow out = Flow::Normal;
    while (true) {
        if (test == Test::PreWhile && !Condition(f, *cond)) break;
        if (test == Test::PreUntil && Condition(f, *cond)) break;
        if (Leaves(ExecBlock(body, f), Flow::ExitDo, out)) return out;
        f.rt.Tick();
        if (test == Test::PostWhile && !Condition(f, *cond)) break;
        if (test == Test::PostUntil && Condition(f, *cond)) break;
    }
    return Flow::Normal;
}

// The object is evaluated once and kept in its slot while the body runs. Clearing the slot
// afterwards releases it at the end of the With, also when an Exit leaves the body.
Flow WithStmt::Exec(Frame& f) {
    Slot& s = f.slots[slot];
    s.value = object->Eval(f);
    Flow flow = ExecBlock(body, f);
    s.value = vb::Variant();
    return flow;
}

// Both forms clear Err. The flag belongs to this frame, and ExecBlock reads it before the next
// statement.
Flow OnErrorStmt::Exec(Frame& f) {
    f.resumeNext = resumeNext;
    f.rt.err->Clear();
    return Flow::Normal;
}

Flow EraseStmt::Exec(Frame& f) {
    for (auto& t : targets) {
        std::vector<vb::Variant::ArrayPtr> keep;
        vb::Variant* v = VariableOf(f, *t, keep);
        vb::SafeArray* a = v->AsArray();
        if (!a) throw vb::Error(vb::err::TypeMismatch);
        // A fixed array keeps its bounds and has its elements reset; a dynamic one is replaced by
        // an array without dimensions.
        if (a->fixed) {
            for (auto& e : a->data) e = vb::Variant();
        } else {
            *v = vb::Variant::MakeArray(std::vector<vb::SafeArray::Bound>{});
        }
    }
    return Flow::Normal;
}

}  // namespace vbs
