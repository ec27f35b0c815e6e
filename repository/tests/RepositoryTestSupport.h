/*
 * Runs each test against a temporary folder of its own, which holds both the system folder and the
 * settings store. SetUp creates the folder and points the process at it, and TearDown undoes that
 * and deletes it. The free functions build cells and limits, read values and ranges back, catch
 * raised errors and handle the invalid flags of statistics.
 */
#pragma once
// A fresh system folder and settings store for each test, and small helpers for the grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "repository/JxRepository.h"

namespace jxrep::testing {

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "jxrep-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters, so it needs the string's own
        // writable buffer. A failure ends SetUp here, before folder_ is set.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(SystemFolder());
        // The variable holds for the whole process, so tests of this fixture cannot share a
        // process in parallel.
        setenv("JX_SYSTEM_DIR", SystemFolder().c_str(), 1);
        registry::UseStoreFile((folder_ / "registry.txt").string());
    }
    // Lets go of the store file and the variable before deleting the folder they point into.
    void TearDown() override {
        registry::UseStoreFile("");
        unsetenv("JX_SYSTEM_DIR");
        std::filesystem::remove_all(folder_);
    }

    std::string SystemFolder() const { return (folder_ / "system").string(); }
    // Only names the path; a test that needs the file has to write it.
    std::string StatsFile() const { return (folder_ / "system" / "jxstats.sys").string(); }
    const std::filesystem::path& Folder() const { return folder_; }

    // A repository with `count` numeric fields named F1, F2, ...
    static JxRepositoryPtr WithNumericFields(int count) {
        auto repository = std::make_shared<JxRepository>();
        for (int i = 1; i <= count; ++i) repository->Fields()->Add("F" + std::to_string(i), jxNumeric, 8, 2);
        return repository;
    }

private:
    std::filesystem::path folder_;
};

// The defaults give an ordinary cell, with no attribute and not excluded.
inline DataValueType Cell(vb::Variant value, int32_t attribute = jxAttribute_None, bool excluded = false) {
    return DataValueType{std::move(value), attribute, excluded};
}

// Returns the value alone; the cell's attribute and excluded flag are dropped.
inline vb::Variant ValueAt(const JxRepository& repository, int32_t row, int32_t column) {
    DataValueType cell;
    repository.GetValue(row, column, cell);
    return cell.Value;
}

// Seven different, falling values: a base of 10 gives 16 down to 10, so two limits mixed up in a
// test would show.
inline DataValueLimits LimitsWith(double base) {
    return DataValueLimits{base + 6, base + 5, base + 4, base + 3, base + 2, base + 1, base};
}

// The error `call` raises; fails the test when it raises none.
inline vb::Error RaisedBy(const std::function<void()>& call) {
    // Catches vb::Error only; an exception of another type passes through to the test.
    try {
        call();
    } catch (const vb::Error& error) {
        return error;
    }
    ADD_FAILURE() << "no error was raised";
    // ADD_FAILURE does not stop the test, so the caller still needs an error object to look at.
    return vb::Error(0);
}

struct Span {
    int32_t start;
    int32_t end;
    bool operator==(const Span&) const = default;
};
inline Span RangeOf(const JxRepository& repository, int32_t index) {
    auto range = repository.TibSelections()->Item(vb::Variant(index));
    return {range->StartIndex(), range->EndIndex()};
}
// GoogleTest finds this by its name in the namespace of Span and prints a failed range as "1..20".
inline void PrintTo(const Span& span, std::ostream* os) {
    *os << span.start << ".." << span.end;
}

// Marks every selection of every field valid, as a finished calculation would.
inline void MarkAllValid(JxRepository& repository) {
    // Sets the flags only; no statistic is worked out.
    for (const auto& field : *repository.Fields())
        for (const auto& selection : *field->Selections()) selection->Statistics()->setStatsInvalid(false);
}
inline bool IsInvalid(JxRepository& repository, int32_t field, int32_t selection) {
    return repository.Fields()
        ->Item(vb::Variant(field))
        ->Selections()
        ->Item(vb::Variant(selection))
        ->Statistics()
        ->StatsInvalid();
}

}  // namespace jxrep::testing
