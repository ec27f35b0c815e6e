/*
 * Works out the C, P and L variables of one record in the host's record buffer and keeps the same
 * values in the current row of the look-back buffer, from which the moving functions read.
 * ReCalcRecord drives it: it brings the look-back rows to the record, reads the definitions again
 * when the host's stamp calls for it, then takes the variables in ascending number. Whoever writes
 * a result must also drop the cached read in reads_ and set the look-back cell, or later formulas
 * of the record work with the old value. Filling or moving the rows loads records through the
 * host, which replaces its record buffer.
 */
#include "engine/formula/Recalculator.h"

#include <algorithm>

#include "engine/EngineTrace.h"
#include "engine/formula/Evaluator.h"
#include "engine/formula/FixedNumber.h"
#include "engine/formula/FixedValue.h"
#include "engine/formula/FormulaContext.h"
#include "engine/formula/MaxBack.h"
#include "engine/formula/Normalize.h"
#include "engine/formula/PopupLookup.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace formula {
namespace {

void Trace(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(jxaccess::kTraceModule, procedure, message);
}

// An empty text counts as blank too.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Null and whatever does not convert to a number become kMissing, so that the look-back cells can
// be plain doubles.
double NumberOrMissing(const vb::Variant& value) {
    if (value.holds<double>()) return value.get<double>();
    const vb::Variant number = vb::NumberOrNull(value);
    return number.IsNull() ? kMissing : vb::CDbl(number);
}

// Entry n is variable n's type letter, 0 for a type of any other length, so that each record tells
// the types apart without comparing texts.
std::string TypeLetters(const std::vector<VariableFacts>& variables) {
    std::string letters(variables.size(), '\0');
    for (size_t n = 1; n < variables.size(); ++n) {
        if (variables[n].Type.size() == 1) letters[n] = variables[n].Type[0];
    }
    return letters;
}

void RefreshVariables(const RecordHost& host, std::vector<VariableFacts>& variables) {
    const int count = host.FieldCount();
    // One entry more than there are variables, so that the index is the variable number; entry 0
    // stays unused.
    variables.resize(static_cast<size_t>(std::max(count, 0)) + 1);
    for (int n = 1; n <= count; ++n) variables[static_cast<size_t>(n)] = host.Variable(n);
}

void RefreshRules(const RecordHost& host, std::vector<RuleFacts>& rules) {
    const int count = host.RuleCount();
    rules.resize(static_cast<size_t>(std::max(count, 0)) + 1);
    for (int w = 1; w <= count; ++w) rules[static_cast<size_t>(w)] = host.Rule(w);
}

}  // namespace

// The deepest look-back of any C variable decides the number of rows. With no formula looking back
// the answer is still 1.
int16_t Recalculator::GetMaxBack() const {
    int depth = 0;
    const int count = host_.FieldCount();
    for (int n = 1; n <= count; ++n) {
        const VariableFacts v = host_.Variable(n);
        if (v.Type == "C") depth = std::max(depth, FormulaLookBack(v.Calculation));
    }
    if (depth == 0) depth = 1;
    Trace("GetMaxBack", std::to_string(depth));
    return static_cast<int16_t>(depth);
}

// Setting positioned_ afterwards tells ReCalcRecord that the rows already stand at this record, so
// that it neither fills nor shifts them for the same number.
void Recalculator::SetupReCalc(int32_t recordNo) {
    Trace("SetupRecalc", std::to_string(recordNo));
    PrepareForReCalcBuffering(recordNo);
    positioned_ = recordNo;
}

void Recalculator::PrepareForReCalcBuffering(int32_t recordNo) {
    Trace("PrepareForReCalcBuffering", std::to_string(recordNo));
    // One row beyond the look-back, so at least 2. Row depth_ is the current record and row 1 the
    // oldest.
    depth_ = GetMaxBack() + 1;
    // Forces the next ReCalcRecord to read definitions and formulas again, as no stamp passes its
    // test against 0.
    definitionsStamp_ = 0;
    const std::vector<VariableFacts> variables = SnapshotVariables(host_);
    const std::string letters = TypeLetters(variables);
    buffer_ = LookBackBuffer(depth_, host_.FieldCount());
    int row = depth_;
    // Fills from the bottom row upwards. A deleted record uses no row: with 3 rows, record 10
    // current and 9 deleted, rows 3, 2 and 1 hold records 10, 8 and 7.
    for (int32_t n = recordNo; n >= 1 && row >= 1; --n) {
        host_.GetRecord(n);
        if (host_.Deleted()) continue;
        LoadRow(row--, variables, letters);
    }
    // The loop has left an earlier record in the host's buffer; the formulas read and write that
    // buffer, so the wanted record must be loaded again.
    host_.GetRecord(recordNo);
    currentRow_ = depth_;
}

// Moves the window by one row, whatever the distance between the two record numbers, and does not
// test the deleted flag. It loads with variables_ and typeLetters_, which must be up to date
// before the call.
void Recalculator::BubbleReCalcBuffer(int32_t recordNo, bool tracing) {
    if (tracing) Trace("BubbleReCalcBuffer", std::to_string(recordNo));
    buffer_.ShiftUp();
    // LoadRow leaves columns 1 and 2 alone and may stop before the last one, so values of the
    // former record would otherwise remain.
    buffer_.ClearRow(currentRow_);
    host_.GetRecord(recordNo);
    LoadRow(currentRow_, variables_, typeLetters_);
    positioned_ = recordNo;
    currentRow_ = depth_;
}

// Column 0 takes the date and time as a day number; columns from 3 take one number per variable.
// Fields 1 and 2, the date and time texts, are not loaded.
void Recalculator::LoadRow(int row, const std::vector<VariableFacts>& variables, const std::string& letters) {
    buffer_.Set(row, 0, host_.RecordDate());
    // The buffer keeps the field count it was built with, while the definitions may have been read
    // later; the smaller count keeps both indexes in range.
    const int count = std::min(buffer_.FieldCount(), static_cast<int>(variables.size()) - 1);
    for (int c = 3; c <= count; ++c) {
        const vb::Variant value = host_.GetTypedValue(c);
        double number = kMissing;
        switch (letters[static_cast<size_t>(c)]) {
            case 'T':
            case 'L': number = GetResultValue(vb::CStr(value)); break;
            case 'P': {
                // Only the key at the front of the stored text gives the number, two characters
                // per level: KeyID 2 takes the first 4.
                const int keyLength = std::max(2 * variables[static_cast<size_t>(c)].KeyID, 0);
                number = GetResultValue(vb::Left(vb::CStr(value), keyLength));
                break;
            }
            case 'N':
            case 'A':
            case 'R':
            case 'C': number = NumberOrMissing(value); break;
            default: break;
        }
        buffer_.Set(row, c, number);
    }
}

void Recalculator::ReCalcRecord(int32_t recordNo) {
    const bool tracing = trace::Active();
    if (tracing) Trace("ReCalcRecord", std::to_string(positioned_));
    // Without a SetupReCalc positioned_ stays 0, and the rows are filled anew for every record.
    if (positioned_ == 0) PrepareForReCalcBuffering(recordNo);
    // A change of the definitions reaches the next record.
    const uint64_t stamp = host_.DefinitionsStamp();
    // A stamp of 0 comes from a host that cannot tell, so it counts as a change each time.
    const bool refresh = stamp == 0 || stamp != definitionsStamp_;
    definitionsStamp_ = stamp;
    if (refresh) {
        RefreshVariables(host_, variables_);
        typeLetters_ = TypeLetters(variables_);
    }
    // Must follow the refresh above, since the new row is loaded by the current type letters. The
    // same record number again leaves the rows where they are.
    if (positioned_ != 0 && positioned_ != recordNo) BubbleReCalcBuffer(recordNo, tracing);
    if (refresh) RefreshRules(host_, rules_);
    // The cached reads belong to the record before.
    reads_.Clear();
    const FormulaContext context{host_, variables_, rules_, buffer_, currentRow_, &reads_};
    // The ascending order matters: a formula of variable 5 sees the new result of variable 4, but
    // still the stored value of variable 7.
    for (int i = 1; i < static_cast<int>(variables_.size()); ++i) {
        const VariableFacts& v = variables_[static_cast<size_t>(i)];
        const char letter = typeLetters_[static_cast<size_t>(i)];
        if (letter == 'C') {
            CalculateVariable(i, v, context, refresh, tracing);
        } else if (letter == 'P' || letter == 'L') {
            LookUpVariable(i, v, variables_);
        }
    }
}

// Normalises and compiles only when the text or the field count differs from what the entry was
// made for; a new entry's count of -1 matches no real one. The returned reference lasts until
// formulas_ grows again.
Recalculator::Formula& Recalculator::FormulaOf(int i, const std::string& calc, int fieldCount) {
    if (formulas_.size() <= static_cast<size_t>(i)) formulas_.resize(static_cast<size_t>(i) + 1);
    Formula& f = formulas_[static_cast<size_t>(i)];
    if (f.fieldCount != fieldCount || f.calc != calc) {
        f.calc = calc;
        f.fieldCount = fieldCount;
        f.normalized = vb::Trim(calc);
        if (!f.normalized.empty()) NormalizeFormula(f.normalized);
        f.compiled = f.normalized.empty() ? nullptr : CompiledFormula::Compile(f.normalized, fieldCount);
    }
    return f;
}

// An empty text gives no number, but a text that does not start with one gives 0, as Val reads it.
// A reference is followed once only.
std::optional<double> Recalculator::ResultNumber(std::string r, const FormulaContext& context) const {
    if (r.starts_with('V')) {
        // A bare reference: the value of that variable; none outside the variables.
        const double n = vb::RoundHalfEven(vb::Val(std::string_view(r).substr(1)));
        r = n >= 1 && n <= static_cast<double>(context.FieldCount())
                ? vb::Trim(host_.GetFieldText(static_cast<int>(n)))
                : std::string();
    }
    if (r.empty()) return std::nullopt;
    return vb::Val(r);
}

void Recalculator::CalculateVariable(int i, const VariableFacts& v, const FormulaContext& context,
                                     bool refreshed, bool tracing) {
    const std::string name = tracing ? "V" + std::to_string(i) : std::string();
    if (tracing) Trace("ReCalc", name + ", " + v.Calc);
    // Comparing the calculation text is left out for records that share the definitions; the entry
    // is then taken by its index alone.
    Formula& f = refreshed || formulas_.size() <= static_cast<size_t>(i)
                     ? FormulaOf(i, v.Calc, context.FieldCount())
                     : formulas_[static_cast<size_t>(i)];
    std::optional<double> r;
    if (f.normalized.empty()) {
        // A blank calculation keeps the variable's own stored number, which still passes through
        // the mask below.
        r = ResultNumber(vb::Trim(host_.GetFieldText(i)), context);
    } else if (f.compiled && !rewriting_) {
        const FormulaOutcome outcome = f.compiled->Evaluate(context);
        r = outcome.computed ? std::optional<double>(outcome.value)
                             : ResultNumber(vb::Trim(outcome.text), context);
    } else {
        // A copy, because the evaluation rewrites its text and the kept normalised form serves
        // later records.
        std::string text = f.normalized;
        r = ResultNumber(vb::Trim(EvaluateFormula(context, text)), context);
    }
    // The missing value and an empty result leave the variable blank; any other is stored as its
    // mask writes it.
    std::optional<double> stored;
    if (r && *r != kMissing) stored = FixedOrBlankValue(v.Mask, *r);
    // Formulas of higher-numbered variables may read this one and must not get the value cached
    // before the result.
    reads_.Forget(i);
    if (stored.has_value()) {
        const double value = stored.value();
        host_.PutFieldValue(i, value);
        buffer_.Set(currentRow_, i, value);
        if (tracing) Trace("ReCalc", name + ", Result = " + vb::CStr(value));
    } else {
        host_.PutFieldValue(i, vb::Variant(vb::NullValue{}));
        buffer_.Set(currentRow_, i, kMissing);
        if (tracing) Trace("ReCalc", name + ", Result = Null");
    }
}

// Takes the key from the variable's own text (P) or from the text of the variable it refers to
// (L), both cut to this variable's key length. A blank key, a reference out of range or a key
// without a table record leaves the stored text as it is.
void Recalculator::LookUpVariable(int i, const VariableFacts& v,
                                  const std::vector<VariableFacts>& variables) {
    const bool popup = v.Type == "P";
    const int keyLength = std::max(2 * v.KeyID, 0);
    std::string key;
    if (popup) {
        key = vb::Left(host_.GetFieldText(i), keyLength);
    } else {
        if (v.Lookup < 1 || v.Lookup >= static_cast<int>(variables.size())) return;
        key = vb::Left(host_.GetFieldText(v.Lookup), keyLength);
    }
    if (IsBlank(key)) return;
    const int popupKeyLength = GetPopupKeyLength(v.Popup);
    // When the popup has more levels than the key, the last level moves to the end and spaces fill
    // the gap: key length 4, popup length 6 and key "0102" give "01  02". The size test protects
    // the cut of the last two characters.
    if (popupKeyLength > keyLength && key.size() >= 2) {
        key = key.substr(0, static_cast<size_t>(std::max(keyLength - 2, 0))) +
              std::string(static_cast<size_t>(popupKeyLength - keyLength), ' ') + key.substr(key.size() - 2);
    }
    const std::string entry = LookupValue(v.Popup, key);
    if (entry.empty()) return;
    const std::string data = LookupCompData(v.Popup, entry, v.CompData);
    std::string text;
    if (popup) {
        // A popup key ending in 99 keeps the text already stored, even though its table record was
        // found.
        if (key.ends_with("99")) return;
        // Stored as the entry grid showed it: in capitals for an upper-case variable.
        text = key + "-" + data;
        if (v.UpperCase) text = vb::UCase(text);
    } else {
        // A lookup variable gets the data item alone, without key or capitals, and an empty item
        // is written too.
        text = data;
    }
    reads_.Forget(i);
    host_.PutFieldValue(i, text);
    buffer_.Set(currentRow_, i, GetResultValue(vb::Trim(text)));
}

}  // namespace formula
