/*
 * Rebuilds the picker's items from scratch, going through the repository's fields in order and
 * keeping the numeric ones.
 */
#include "charts/chart_module/NavigationFields.h"

#include "charts/chart_module/Scale.h"

namespace jxcharts {

void LoadNavigationItems(NavigationItems& Items, jxrep::JxRepository& Repository) {
    Items.Clear();
    for (int32_t i = 1; i <= Repository.Fields()->Count(); ++i) {
        const jxrep::jxDataFieldPtr field = Repository.Fields()->Item(vb::Variant(i));
        // Skipped fields leave gaps in the keys: with a text field in second place they run v1,
        // v3.
        if (!IsNumericField(field->FieldType())) continue;
        Items.Add("v" + std::to_string(i), field->FieldName(), 0, static_cast<int16_t>(field->Index()));
    }
}

}  // namespace jxcharts
