/*
 * Gives the functions their arguments in the reading they need: a value, a plain number, a
 * variable number or the cells of a look-back window. args_ views either the pieces cut here or
 * the caller's array, so that array and the argument texts must outlive the call. For a window the
 * last argument is the row count and those before it are references, which WindowData combines
 * with the buffer's rows.
 */
#include "engine/formula/FunctionCall.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineError.h"
#include "engine/formula/Evaluator.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FixedValue.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace formula {

namespace {
constexpr size_t kMaxArguments = 1000;
}

int16_t ToInteger16(double value) {
    const double r = vb::RoundHalfEven(value);
    // The test is negated so that a NaN, which fails both comparisons, would throw as well.
    if (!(r >= -32768 && r <= 32767)) throw vb::Error(vb::err::Overflow, std::string(jxaccess::kErrorSource));
    return static_cast<int16_t>(r);
}

FunctionCall::FunctionCall(const FormulaContext& ctx, std::string_view arguments) : context(ctx) {
    size_t from = 0;
    for (;;) {
        const size_t comma = arguments.find(',', from);
        // Checked before adding, so the 1001st piece throws. An empty text still gives one empty
        // argument, and "a,,b" gives three.
        if (cut_.size() == kMaxArguments) {
            throw vb::Error(vb::err::SubscriptOutOfRange, std::string(jxaccess::kErrorSource));
        }
        cut_.push_back({arguments.substr(
            from, comma == std::string_view::npos ? std::string_view::npos : comma - from)});
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // Set only once the cutting is done, since a growing cut_ may move its elements.
    args_ = cut_;
}

FunctionCall::FunctionCall(const FormulaContext& ctx, std::span<const CallArgument> arguments)
    : context(ctx), args_(arguments) {
    if (args_.size() > kMaxArguments) {
        throw vb::Error(vb::err::SubscriptOutOfRange, std::string(jxaccess::kErrorSource));
    }
}

double FunctionCall::ReadValue(const CallArgument& a) const {
    if (a.kind == CallArgument::Kind::Text) return GetArgValue(context, a.text);
    if (a.field > 0) {
        return context.reads ? context.reads->Value(context.host, a.field)
                             : FieldTextNumber(context.host.GetFieldText(a.field));
    }
    return a.field < 0 ? kMissing : a.value;
}

double FunctionCall::Plain(size_t i) const {
    return args_[i].kind == CallArgument::Kind::Text ? vb::Val(args_[i].text) : args_[i].value;
}

int FunctionCall::Reference(size_t i) const {
    if (!StartsWithV(i)) return 0;
    const CallArgument& a = args_[i];
    const int n = ToInteger16(a.kind == CallArgument::Kind::Text ? vb::Val(a.text.substr(1)) : a.named);
    // Out of range gives 0 here, whereas Value brings the number into range: with 10 variables
    // "V12" is no reference, yet its value is that of variable 10.
    return n >= 1 && n <= context.FieldCount() ? n : 0;
}

ValueList FunctionCall::ReplacedValues() const {
    ValueList values;
    values.reserve(args_.size());
    for (size_t i = 0; i < args_.size(); ++i) {
        if (!StartsWithV(i)) {
            values.push_back(Plain(i));
        } else if (Reference(i) > 0) {
            // The value travels as result text, rounded as every formula value is.
            values.push_back(vb::Val(ResultText(Value(i))));
        } else {
            values.push_back(kMissing);
        }
    }
    return values;
}

ReferenceList FunctionCall::WindowReferences() const {
    ReferenceList refs;
    // Stops before the last argument, the row count. A reference named twice is kept twice and so
    // counts twice in the window.
    for (size_t i = 0; i + 1 < args_.size(); ++i) {
        if (const int n = Reference(i)) refs.push_back(n);
    }
    return refs;
}

int FunctionCall::FirstWindowRow() const {
    const double n = Plain(args_.size() - 1);
    // At row 10 a count of 3 starts at row 8; at row 2 a count of 5 gives -2 and starts at row 1.
    // The conversion comes before the limit, so a count far too large throws an overflow. At least
    // one argument is required.
    return std::max<int>(ToInteger16(context.currentRow - n + 1), 1);
}

ValueList FunctionCall::WindowData() const {
    ReferenceList refs = WindowReferences();
    const int first = FirstWindowRow();
    // Cells outside the buffer read as missing, which the window skips.
    const LookBackBuffer& buffer = context.buffer;
    // Without this, a variable beyond the buffer's columns would index past the end of a row
    // below.
    refs.erase(std::remove_if(refs.begin(), refs.end(), [&](int n) { return n > buffer.FieldCount(); }),
               refs.end());
    const int top = std::max(first, 1);
    const int last = std::min(context.currentRow, buffer.Depth());
    // Sized for the case that no cell is missing and left unset, as the loop writes each place
    // before it is counted.
    ValueList data(static_cast<size_t>(std::max(last - top + 1, 0)) * refs.size(),
                   boost::container::default_init);
    size_t count = 0;
    for (int row = top; row <= last; ++row) {
        const double* cells = buffer.Row(row);
        for (int n : refs) {
            const double v = cells[n];
            // Each cell is stored, but the count moves on only for a present one, so the next cell
            // overwrites a missing one: 4, -9999, 6 leaves 4, 6 and a count of 2.
            data[count] = v;
            count += v != kMissing ? 1 : 0;
        }
    }
    data.resize(count);
    return data;
}

}  // namespace formula
