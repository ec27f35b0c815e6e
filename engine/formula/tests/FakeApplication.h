/*
 * Keeps a whole application in memory so that formulas can be evaluated and recalculated without
 * data files. A test adds its variables, then its records, and loads one into the single buffer;
 * reads and writes of fields go to that buffer, and Store copies it back to a record. Variables
 * come before records because each record is sized by the variable count at that moment.
 * Evaluation copies the definitions and the numeric values once, at construction, so later changes
 * do not reach those copies.
 */
#pragma once
// An application in memory for the formula tests: variables, global rules and stored records,
// with one record buffer as the data-file engine keeps it.
#include <string>
#include <vector>

#include "engine/formula/FixedNumber.h"
#include "engine/formula/FormulaContext.h"
#include "engine/formula/RecordHost.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Strings.h"

namespace formula::testing {

struct FakeRecord {
    std::string date = "2024-05-01";  // with century, as field 1 reads
    std::string time = "12:00:00";
    std::vector<std::string> texts;  // texts[n] is field n's stored text; 0 to 2 unused
    bool deleted = false;
};

inline LimitFacts Fixed(double value) {
    return {"F", value};
}
inline LimitFacts NoLimit() {
    return {"B", 0};
}

inline VariableFacts Numeric(std::string calc = "", std::string mask = "ZZZZZZ.ZZZZ") {
    VariableFacts v;
    // The type is chosen before the move below empties calc: a plain variable is "N", one with a
    // formula "C".
    v.Type = v.FieldType = calc.empty() ? "N" : "C";
    v.Calc = v.Calculation = std::move(calc);
    v.Mask = std::move(mask);
    v.ReportType = "V";
    // A test that needs a working limit replaces this default with Fixed; on a variable left like
    // this, @UCL gives the missing value in the evaluator tests.
    for (LimitFacts* l : {&v.USL, &v.UCL, &v.UWL, &v.TGT, &v.LWL, &v.LCL, &v.LSL}) *l = {"C", 0};
    return v;
}

inline VariableFacts Text(std::string type = "T") {
    VariableFacts v = Numeric();
    v.Type = v.FieldType = std::move(type);
    v.Mask.clear();
    return v;
}

class FakeApplication : public RecordHost {
public:
    FakeApplication() {
        // Variables 1 and 2 are the record's date and time.
        variables.push_back(Text());
        variables.push_back(Text());
    }

    std::vector<VariableFacts> variables;  // variables[0] is variable 1
    std::vector<RuleFacts> rules;          // rules[0] is rule 1
    std::vector<FakeRecord> records;       // records[0] is record 1
    FakeRecord buffer;
    // As DefinitionsStamp gives it: 0 reads the definitions for every record.
    uint64_t definitionsStamp = 0;

    // The constructor has already added two variables, so the first one added here gets number 3.
    int AddVariable(VariableFacts v) {
        variables.push_back(std::move(v));
        return static_cast<int>(variables.size());
    }
    // A record with the texts of variables 3 on; returns its number.
    int AddRecord(std::vector<std::string> texts, std::string time = "12:00:00",
                  std::string date = "2024-05-01") {
        // Three empty texts fill indexes 0 to 2, so the first text given lands at index 3 and a
        // field number can be used as the index.
        FakeRecord r{std::move(date), std::move(time), {"", "", ""}, false};
        for (std::string& t : texts) r.texts.push_back(std::move(t));
        // A short list leaves the remaining fields empty and a long one is cut. With 14 variables
        // and 7 texts the record has 15 entries, of which 10 to 14 are empty.
        r.texts.resize(variables.size() + 1);
        records.push_back(std::move(r));
        return static_cast<int>(records.size());
    }
    // The whole buffer is copied, with date, time and deleted mark. The record must already exist,
    // as the index is not checked.
    void Store(int recordNo) { records[static_cast<size_t>(recordNo - 1)] = buffer; }
    const std::string& StoredText(int recordNo, int fieldNo) const {
        return records[static_cast<size_t>(recordNo - 1)].texts[static_cast<size_t>(fieldNo)];
    }

    int FieldCount() const override { return static_cast<int>(variables.size()); }
    VariableFacts Variable(int n) const override { return variables.at(static_cast<size_t>(n - 1)); }
    int RuleCount() const override { return static_cast<int>(rules.size()); }
    RuleFacts Rule(int w) const override { return rules.at(static_cast<size_t>(w - 1)); }
    uint64_t DefinitionsStamp() const override { return definitionsStamp; }

    // The time is added as a fraction of a day, so "12:00:00" adds 43200 / 86400 = 0.5. It is read
    // at fixed places and must have two digits for each part.
    double RecordDate() const override {
        double day = 0;
        vb::TryParseDate(buffer.date, day);
        const double hours = vb::Val(buffer.time.substr(0, 2));
        const double minutes = vb::Val(buffer.time.substr(3, 2));
        const double seconds = vb::Val(buffer.time.substr(6, 2));
        return day + (hours * 3600 + minutes * 60 + seconds) / 86400;
    }
    std::string GetFieldText(int n) const override {
        if (n == 1) return buffer.date;
        if (n == 2) return buffer.time;
        return buffer.texts.at(static_cast<size_t>(n));
    }
    // A blank numeric field is Null, not 0, which is how missing values enter the formulas. Text
    // after the leading number is ignored: "12abc" reads as 12.
    vb::Variant GetTypedValue(int n) const override {
        const std::string text = vb::Trim(GetFieldText(n));
        if (!IsNumericType(n)) return text;
        if (text.empty()) return vb::Variant::Null();
        return vb::Val(text);
    }
    void PutFieldValue(int n, const vb::Variant& value) override {
        std::string& text = buffer.texts.at(static_cast<size_t>(n));
        if (!IsNumericType(n)) {
            text = vb::CStr(value);
            return;
        }
        const vb::Variant number = vb::NumberOrNull(value);
        const std::string& mask = variables.at(static_cast<size_t>(n - 1)).Mask;
        // A value that is no number is stored as blanks of the mask's width, so it reads back as
        // Null.
        text = number.IsNull() ? std::string(mask.size(), ' ') : FormatFixedOrBlank(mask, vb::CDbl(number));
    }
    // Replaces the buffer, so changes that were not stored are lost. A number outside the records
    // throws std::out_of_range.
    void GetRecord(int32_t recordNo) override { buffer = records.at(static_cast<size_t>(recordNo - 1)); }
    bool Deleted() const override { return buffer.deleted; }

private:
    bool IsNumericType(int n) const {
        const std::string& t = variables.at(static_cast<size_t>(n - 1)).Type;
        return t == "N" || t == "A" || t == "R" || t == "C";
    }
};

// A context over the application's record buffer with a buffer of one row holding it.
struct Evaluation {
    // The context is built from the three members before it, and members are initialised in the
    // order of their declaration, so context must stay last.
    explicit Evaluation(FakeApplication& app)
        : variables(SnapshotVariables(app)),
          rules(SnapshotRules(app)),
          buffer(1, app.FieldCount()),
          context{app, variables, rules, buffer, 1} {
        buffer.Set(1, 0, app.RecordDate());
        // Columns 1 and 2 are left unset; the date and time are held together in column 0.
        for (int n = 3; n <= app.FieldCount(); ++n) {
            const vb::Variant v = app.GetTypedValue(n);
            // Null is tested first so that a blank field becomes kMissing and does not go through
            // the conversion to a number.
            buffer.Set(1, n, v.IsNull() ? kMissing : vb::NumberOrZero(v));
        }
    }
    std::vector<VariableFacts> variables;
    std::vector<RuleFacts> rules;
    LookBackBuffer buffer;
    FormulaContext context;
};

}  // namespace formula::testing
