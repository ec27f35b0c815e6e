#pragma once
// A small repository for the screens' tests: Date, Time and a text field, then numeric fields
// A (4, no limits), B (5, fixed USL), C (6, no limits) and D (7, calculated UCL).
#include <memory>
#include <string>

#include "repository/JxRepository.h"
#include "viewer/shell/ViewerState.h"

namespace viewer::testing {

inline void BlankLimits(jxrep::jxChartLimits& limits) {
    limits.setUSLType(jxrep::JXLT_BLANK);
    limits.setUCLType(jxrep::JXLT_BLANK);
    limits.setUWLType(jxrep::JXLT_BLANK);
    limits.setTGTType(jxrep::JXLT_BLANK);
    limits.setLWLType(jxrep::JXLT_BLANK);
    limits.setLCLType(jxrep::JXLT_BLANK);
    limits.setLSLType(jxrep::JXLT_BLANK);
}

// Makes the repository the open application's and lists its numeric fields.
inline std::shared_ptr<jxrep::JxRepository> MakeScreenRepository() {
    auto repository = std::make_shared<jxrep::JxRepository>();
    auto& fields = *repository->Fields();
    fields.Add("Date", jxrep::jxDateTime, 10);
    fields.Add("Time", jxrep::jxDateTime, 8);
    fields.Add("Part_No", jxrep::jxText, 10);
    for (const char* name : {"A", "B", "C", "D"})
        BlankLimits(*fields.Add(name, jxrep::jxNumeric, 8, 2)->Limits());
    fields.Item(vb::Variant(5))->Limits()->setUSLType(jxrep::JXLT_FIXED);
    fields.Item(vb::Variant(7))->Limits()->setUCLType(jxrep::JXLT_CALCULATED);
    ViewerState& g = TheViewerState();
    g.repository = repository;
    g.numericFields = {0, 4, 5, 6, 7};
    g.numericFieldCount = 4;
    return repository;
}

}  // namespace viewer::testing
