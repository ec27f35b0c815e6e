#pragma once
// The view-file keys of the scalar view settings, built from JX_VIEW_FILE_SETTINGS, with their
// encoding in both directions.
#include <span>
#include <string>
#include <string_view>

#include "select/ViewState.h"

namespace jxselect {

struct FileSetting {
    std::string_view section;
    std::string_view key;
    FileForm form;
    vb::Variant (*get)(const ViewState&);
    void (*set)(ViewState&, const vb::Variant&);
};

std::span<const FileSetting> FileSettings();
// The setting of that section and key; nullptr when there is none.
const FileSetting* FindFileSetting(std::string_view section, std::string_view key);

// The value as the view file holds it.
std::string EncodeSetting(const FileSetting& setting, const ViewState& state);
// Reads the value into the state; a conversion that fails raises its error (13, 6).
void DecodeSetting(const FileSetting& setting, ViewState& state, std::string_view text);

}  // namespace jxselect
