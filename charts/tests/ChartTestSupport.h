#pragma once
// Small repositories and a recording surface with fixed metrics for the chart tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "charts/surface/RecordingSurface.h"
#include "repository/JxRepository.h"

namespace jxcharts::testing {

// Repositories read machine-wide settings from the system folder: give each test an empty one.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "jxcharts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        setenv("JX_SYSTEM_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("JX_SYSTEM_DIR");
        std::filesystem::remove_all(folder_);
    }
    const std::filesystem::path& Folder() const { return folder_; }

    // One numeric field "X" holding the values in records 1, 2, ...; nullopt leaves a cell empty.
    static jxrep::JxRepositoryPtr WithValues(const std::vector<std::optional<double>>& values) {
        auto repository = std::make_shared<jxrep::JxRepository>();
        repository->Fields()->Add("X", jxrep::jxNumeric, 8, 2);
        for (size_t i = 0; i < values.size(); ++i) {
            jxrep::DataValueType cell;
            if (values[i]) cell.Value = vb::Variant(*values[i]);
            repository->SetValue(static_cast<int32_t>(i + 1), 1, cell);
        }
        return repository;
    }

    static void SetTib(jxrep::JxRepository& repository, int n, int32_t start, int32_t end) {
        auto tib = repository.TibSelections()->Item(vb::Variant(n));
        tib->setStartIndex(start);
        tib->setEndIndex(end);
    }

    static std::pair<int32_t, int32_t> Tib(jxrep::JxRepository& repository, int n) {
        auto tib = repository.TibSelections()->Item(vb::Variant(n));
        return {tib->StartIndex(), tib->EndIndex()};
    }

    FixedFontMetrics metrics_;
    RecordingSurface dc_{metrics_};

private:
    std::filesystem::path folder_;
};

}  // namespace jxcharts::testing
