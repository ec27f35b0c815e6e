#pragma once
// The filter made ready for a scan: each condition's field, comparison and value are worked out once,
// so that testing a record reads its bytes and allocates nothing. A scan hands over many records at
// once, and each condition is tested on all of them before the results are joined.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/FieldLayout.h"
#include "engine/Fields.h"
#include "engine/Filter.h"
#include "engine/JoinPlan.h"
#include "engine/RecordText.h"

namespace jxaccess {

class RecordFilter {
public:
    // At most this many conditions fit the joining tables.
    static constexpr int kMaxConditions = 1000;

    RecordFilter(const Filter& filter, const FieldLayout& layout, const Fields& fields);
    RecordFilter(const RecordFilter&) = delete;
    RecordFilter& operator=(const RecordFilter&) = delete;

    // 1 for each record of `run` that passes, else 0; valid until the next call. Every record passes
    // an empty filter. 9 for more than kMaxConditions conditions, or one on a variable that does not
    // exist.
    std::span<const uint8_t> Test(const RecordRun& run);
    bool Passes(RecordBytes record) { return Test({record.data(), 1, record.size()})[0] != 0; }

private:
    enum class Comparison { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual, Like, Unknown };

    // A LIKE value read once: what the field's text must do with the word V[begin, begin + length).
    struct LikePattern {
        enum class Mode { All, BeginsWith, EndsWith, Contains, Equals };
        Mode mode = Mode::All;
        size_t begin = 0, length = 0;

        static LikePattern Of(std::string_view v);
        bool Matches(std::string_view f, std::string_view v) const;
    };

    // How a condition is tested: a number read from the field against a fixed number, the field's text
    // where it lies against a fixed text or LIKE word that it must begin with, or any other way.
    enum class Method { Number, Text, BeginsWith, General };

    struct Condition {
        Method method = Method::General;
        int16_t join = Logic_NONE;
        bool opens = false, closes = false;
        const FieldLayoutEntry* field = nullptr;  // null with `stamp`, or for a variable that is none
        int fieldNo = 0;
        bool stamp = false;    // the date and time together
        bool numeric = false;  // numeric comparison
        Comparison comparison = Comparison::Unknown;
        std::string value;                             // V, upper-cased
        const FieldLayoutEntry* valueField = nullptr;  // V is this variable's text, per record
        int valueFieldNo = 0;
        double number = 0;                 // y, when V is fixed
        LikePattern like;                  // when V is fixed
        bool folds = false;                // F is compared as text, so its case plays no part
        size_t valueLength = 0;            // V without trailing blanks
        std::array<uint8_t, 3> accepts{};  // the result for F below, equal to and above V
        std::string text;                  // F of the record being tested, when not its bytes as stored
        std::string stored;                // the date with its century, sized when the filter is made
        std::string valueText;
    };

    void TestAll(Condition& c, const RecordRun& run, uint8_t* results);
    // Each record's F where it lies compared by `check(F)`, or tested the general way when its date
    // has no century.
    template <class Check>
    void TestTexts(Condition& c, const RecordRun& run, uint8_t* results, Check&& check);
    bool TestOne(Condition& c, RecordBytes record);
    std::string_view FieldText(Condition& c, RecordBytes record) const;
    // F for the text methods, in capitals or not: the field's bytes where they lie, or the date with its
    // century (and for the stamp a blank and the time) built in `stored`. Null when the date has no
    // century.
    std::string_view TextAsStored(Condition& c, RecordBytes record) const;
    static bool Compare(Comparison comparison, int order);
    static Method MethodOf(const Condition& c);

    std::vector<Condition> conditions_;
    JoinPlan plan_;
    std::vector<uint8_t> results_;  // per condition, one per record of the run
    bool missingField_ = false;     // a condition names a variable that does not exist
    const FieldLayoutEntry* date_ = nullptr;
    const FieldLayoutEntry* time_ = nullptr;
};

}  // namespace jxaccess
