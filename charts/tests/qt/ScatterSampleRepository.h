#pragma once
// The sample application read through the selection engine as the viewer reads it, for the
// screenshots of the statistics panels and the scatter plot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "select/JXselect.h"
#include "select/ViewState.h"
#include "testing/TempFolder.h"

namespace jxcharts::qt::testing {

class SampleRepository {
public:
    SampleRepository() {
        for (const char* ext : {".jxt", ".jxd", ".jxi"})
            std::filesystem::copy_file(std::string(JX_SAMPLES) + "/Line1" + ext,
                                       temp_ / (std::string("Line1") + ext));
        jxselect::ResetViewStateForTesting();
        auto select = jxselect::JXselect::Create();
        select->setFilename((temp_ / "Line1").string());
        select->Initialize(false);
        repository_ = std::make_shared<jxrep::JxRepository>();
        select->Refresh(repository_, false);
    }
    ~SampleRepository() { jxselect::ResetViewStateForTesting(); }

    const jxrep::JxRepositoryPtr& Repository() const { return repository_; }
    // The field's 1-based index; 0 when there is none of that name.
    int16_t Field(const std::string& name) const {
        for (int16_t i = 1; i <= repository_->Fields()->Count(); ++i)
            if (repository_->Fields()->Item(vb::Variant(i))->FieldName() == name) return i;
        return 0;
    }

private:
    jxtest::TempFolder temp_;
    jxrep::JxRepositoryPtr repository_;
};

}  // namespace jxcharts::qt::testing
