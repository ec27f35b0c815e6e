// CalcStatisticsOf: the statistics of several fields at once, each field's runs on one thread in
// their order, so that every field's results are what the runs one after another give.
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/threads/RunAtOnce.h"
#include "platform/ui/Ui.h"
#include "repository/CalculationSteps.h"
#include "repository/StatisticsCalculation.h"

namespace jxrep {
namespace {

// Below this many record rows per thread the calling thread does the runs: starting a thread
// costs more than it saves.
constexpr int64_t kRowsPerThread = 16384;
// Enough for each field of a report of many variables to have a thread of its own where the
// machine has the cores: a thread taking a second field doubles the time of the whole.
constexpr unsigned kMostThreads = 16;

struct Message {
    std::string prompt;
    int style;
    std::string title;
};

// Where the run on this thread keeps its message boxes while the runs go on several threads.
thread_local std::vector<Message>* keptMessages = nullptr;

struct Outcome {
    std::vector<Message> messages;
    std::exception_ptr error;
};

// The indexes of one field's runs, in their order.
using FieldRuns = std::vector<size_t>;

std::vector<FieldRuns> ByField(std::span<const StatisticsRun> runs) {
    std::vector<FieldRuns> fields;
    std::vector<int16_t> fieldOf;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto found = std::find(fieldOf.begin(), fieldOf.end(), runs[i].field);
        if (found != fieldOf.end()) {
            fields[static_cast<size_t>(found - fieldOf.begin())].push_back(i);
            continue;
        }
        fieldOf.push_back(runs[i].field);
        fields.push_back({i});
    }
    return fields;
}

int64_t RecordRows(const JxRepository& repository, std::span<const StatisticsRun> runs) {
    int64_t rows = 0;
    for (const StatisticsRun& run : runs) {
        const auto [start, end] = repository.RangeBounds(run.selection);
        if (start > 0 && end >= start) rows += end - start + 1;
    }
    return rows;
}

// Whether no object that one field's runs write or read is reached by another field's runs too (a
// script may have given two fields the same rules, limits or selections). Made here, on the
// calling thread, where the runs would make them on first read.
bool ReachApart(JxRepository& repository, std::span<const StatisticsRun> runs,
                const std::vector<FieldRuns>& fields) {
    std::vector<std::pair<const void*, size_t>> reached;
    for (size_t f = 0; f < fields.size(); ++f) {
        const auto reach = [&](const void* object) { reached.emplace_back(object, f); };
        const jxDataFieldPtr field = repository.FieldAt(runs[fields[f].front()].field);
        reach(field.get());
        reach(field->PopVars().get());
        reach(field->Limits().get());
        reach(field->ActiveRules().get());
        for (const jxRulePtr& rule : *field->ActiveRules()) reach(rule.get());
        for (size_t i : fields[f]) {
            const jxSelectionPtr selection = repository.SelectionAt(*field, runs[i].selection);
            reach(selection.get());
            reach(selection->Statistics().get());
            reach(selection->CalculatedLimits().get());
            reach(selection->ControlChartLimits().get());
            reach(selection->RangeLimits().get());
        }
    }
    std::sort(reached.begin(), reached.end());
    for (size_t i = 1; i < reached.size(); ++i)
        if (reached[i].first && reached[i].first == reached[i - 1].first &&
            reached[i].second != reached[i - 1].second)
            return false;
    return true;
}

// How many threads pay for the runs; 1 when the calling thread does them alone, as it does for
// anything the checks cannot vouch for (their errors are then raised by the runs themselves).
unsigned ThreadsFor(JxRepository& repository, std::span<const StatisticsRun> runs,
                    const std::vector<FieldRuns>& fields) {
    if (fields.size() < 2) return 1;
    try {
        const size_t threads = std::min(
            jxthreads::ThreadsFor(RecordRows(repository, runs), kRowsPerThread, kMostThreads), fields.size());
        if (threads < 2 || !repository.Fields() || !ReachApart(repository, runs, fields)) return 1;
        return static_cast<unsigned>(threads);
    } catch (...) {
        return 1;
    }
}

void RunField(JxRepository& repository, std::span<const StatisticsRun> runs, const FieldRuns& own,
              std::vector<Outcome>& outcomes) {
    for (size_t i : own) {
        Outcome& outcome = outcomes[i];
        std::vector<Message>* const held = std::exchange(keptMessages, &outcome.messages);
        try {
            repository.CalcStatistics(runs[i].field, runs[i].selection);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        keptMessages = held;
        if (outcome.error) return;
    }
}

// The fields in the order the threads take them: those whose numbers have statistics first, as
// they take the longest, so that the short ones fill in behind them.
std::vector<size_t> LongestFirst(JxRepository& repository, std::span<const StatisticsRun> runs,
                                 const std::vector<FieldRuns>& fields) {
    std::vector<size_t> order(fields.size());
    for (size_t f = 0; f < fields.size(); ++f) order[f] = f;
    std::stable_partition(order.begin(), order.end(), [&](size_t f) {
        return HasNumberStatistics(*repository.FieldAt(runs[fields[f].front()].field));
    });
    return order;
}

void RunOnThreads(JxRepository& repository, std::span<const StatisticsRun> runs,
                  const std::vector<FieldRuns>& fields, unsigned threads, size_t* failedRun) {
    std::vector<Outcome> outcomes(runs.size());
    const std::vector<size_t> order = LongestFirst(repository, runs, fields);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t f; (f = next.fetch_add(1)) < order.size();)
            RunField(repository, runs, fields[order[f]], outcomes);
    };
    // Each thread takes the next field left until none is: if fewer threads start, they share them.
    jxthreads::RunAtOnce(threads, [&](size_t) { work(); });
    for (size_t i = 0; i < outcomes.size(); ++i) {
        for (const Message& message : outcomes[i].messages)
            ShowCalculationMessage(message.prompt, message.style, message.title);
        if (!outcomes[i].error) continue;
        if (failedRun) *failedRun = i;
        std::rethrow_exception(outcomes[i].error);
    }
}

}  // namespace

void ShowCalculationMessage(const std::string& prompt, int style, const std::string& title) {
    if (keptMessages)
        keptMessages->push_back({prompt, style, title});
    else
        ui::MsgBox(prompt, style, title);
}

void HoldingCalculationMessages(const std::function<void()>& work) {
    std::vector<Message> held;
    std::vector<Message>* const outer = std::exchange(keptMessages, &held);
    auto showHeld = [&] {
        keptMessages = outer;
        for (const Message& message : held)
            ShowCalculationMessage(message.prompt, message.style, message.title);
    };
    try {
        work();
    } catch (...) {
        showHeld();
        throw;
    }
    showHeld();
}

void CalcStatisticsOf(JxRepository& repository, std::span<const StatisticsRun> runs, size_t* failedRun) {
    const std::vector<FieldRuns> fields = ByField(runs);
    const unsigned threads = ThreadsFor(repository, runs, fields);
    if (threads > 1) return RunOnThreads(repository, runs, fields, threads, failedRun);
    for (size_t i = 0; i < runs.size(); ++i) {
        try {
            repository.CalcStatistics(runs[i].field, runs[i].selection);
        } catch (...) {
            if (failedRun) *failedRun = i;
            throw;
        }
    }
}

std::vector<FailedStatistics> CalcStatisticsGoingOn(JxRepository& repository,
                                                    std::span<const StatisticsRun> runs) {
    std::vector<FailedStatistics> failures;
    while (!runs.empty()) {
        size_t failed = runs.size();
        try {
            CalcStatisticsOf(repository, runs, &failed);
            break;
        } catch (const vb::Error& e) {
            if (failed >= runs.size()) throw;
            failures.push_back({runs[failed], e});
            runs = runs.subspan(failed + 1);
        }
    }
    return failures;
}

}  // namespace jxrep
