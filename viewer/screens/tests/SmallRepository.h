#pragma once
// A repository made in a few lines for the screens' tests: named fields and rows of values, not
// bound to the viewer.
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "viewer/screens/tests/ScreenRepository.h"

namespace viewer::testing {

struct FieldSpec {
    std::string name;
    jxrep::jxFieldTypes type = jxrep::jxNumeric;
    int16_t decimals = 0;
};

// Rows hold one value per field; an Empty value leaves the cell unset.
inline std::shared_ptr<jxrep::JxRepository> MakeRepository(
    const std::vector<FieldSpec>& fields, const std::vector<std::vector<vb::Variant>>& rows) {
    auto repository = std::make_shared<jxrep::JxRepository>();
    repository->setDateFormat("YYYY-MM-DD");
    repository->setTimeFormat("HH:MM:SS");
    for (const FieldSpec& spec : fields) {
        const jxrep::jxDataFieldPtr field = repository->Fields()->Add(spec.name, spec.type, 8, spec.decimals);
        if (spec.type == jxrep::jxDateTime) field->setFormatString("YYYY-MM-DD HH:MM:SS");
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            jxrep::DataValueType cell;
            cell.Value = rows[r][c];
            repository->SetValue(static_cast<int32_t>(r) + 1, static_cast<int32_t>(c) + 1, cell);
        }
    }
    return repository;
}

inline vb::Variant At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return vb::Variant::FromDate(vb::DateSerial(year, month, day) + vb::TimeSerial(hour, minute, second));
}

inline void SetRange(jxrep::JxRepository& repository, int32_t index, int32_t start, int32_t end) {
    const jxrep::jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(index));
    range->setStartIndex(start);
    range->setEndIndex(end);
}

inline std::pair<int32_t, int32_t> Range(jxrep::JxRepository& repository, int32_t index) {
    const jxrep::jxTibSelectionPtr range = repository.TibSelections()->Item(vb::Variant(index));
    return {range->StartIndex(), range->EndIndex()};
}

// The display text of statistic `code` of selection 2 of a field.
inline std::string StatisticText(jxrep::JxRepository& repository, int32_t field,
                                 jxrep::jxDataStatTypeConstants code) {
    return vb::CStr(repository.FieldAt(field)
                        ->Selections()
                        ->Item(vb::Variant(2))
                        ->Statistics()
                        ->Item(code)
                        ->FormattedValue());
}

}  // namespace viewer::testing
