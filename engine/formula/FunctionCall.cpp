#include "engine/formula/FunctionCall.h"

#include <algorithm>
#include <cmath>

#include "engine/MemberKinds.h"
#include "engine/formula/Evaluator.h"
#include "engine/formula/FixedNumber.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace formula {

namespace {
constexpr size_t kMaxArguments = 1000;
}

int16_t ToInteger16(double value) {
    const double r = vb::RoundHalfEven(value);
    if (!(r >= -32768 && r <= 32767)) throw vb::Error(vb::err::Overflow, std::string(jxaccess::kErrorSource));
    return static_cast<int16_t>(r);
}

FunctionCall::FunctionCall(const FormulaContext& ctx, std::string_view arguments) : context(ctx) {
    size_t from = 0;
    for (;;) {
        const size_t comma = arguments.find(',', from);
        if (args_.size() == kMaxArguments) {
            throw vb::Error(vb::err::SubscriptOutOfRange, std::string(jxaccess::kErrorSource));
        }
        args_.push_back(
            arguments.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
}

double FunctionCall::Value(size_t i) const {
    return GetArgValue(context, args_[i]);
}

double FunctionCall::Plain(size_t i) const {
    return vb::Val(args_[i]);
}

int FunctionCall::Reference(size_t i) const {
    if (!StartsWithV(i)) return 0;
    const int n = ToInteger16(vb::Val(args_[i].substr(1)));
    return n >= 1 && n <= context.FieldCount() ? n : 0;
}

std::vector<double> FunctionCall::ReplacedValues() const {
    std::vector<double> values;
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

std::vector<int> FunctionCall::WindowReferences() const {
    std::vector<int> refs;
    for (size_t i = 0; i + 1 < args_.size(); ++i) {
        if (const int n = Reference(i)) refs.push_back(n);
    }
    return refs;
}

int FunctionCall::FirstWindowRow() const {
    const double n = Plain(args_.size() - 1);
    return std::max<int>(ToInteger16(context.currentRow - n + 1), 1);
}

std::vector<double> FunctionCall::WindowData() const {
    std::vector<double> data;
    const std::vector<int> refs = WindowReferences();
    for (int row = FirstWindowRow(); row <= context.currentRow; ++row) {
        for (int n : refs) {
            const double v = context.buffer.ValueAt(row, n);
            if (v != kMissing) data.push_back(v);
        }
    }
    return data;
}

}  // namespace formula
