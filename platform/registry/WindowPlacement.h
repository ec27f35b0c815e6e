#pragma once
// A window's place, size and state as the settings store keeps them for every window of the system:
// decimal texts in twips under "Left", "Top", "Width", "Height", and a state value (0 normal,
// 1 minimised, 2 maximised) under a name each window chooses.
#include <optional>
#include <string_view>

namespace registry {

struct StoredPlacement {
    std::optional<int> left, top, width, height, state;  // none: missing, or not a whole number
};

// The values under `keyPath`; an unreadable store reads as one without them.
StoredPlacement ReadStoredPlacement(std::string_view keyPath, std::string_view stateName);

struct PlacementValues {
    int left = 0, top = 0, width = 0, height = 0, state = 0;
};
// Creates the key when missing and writes the five values ("Height", "Left", "Top", "Width", then the
// state: a new key lists them in that order). A store that cannot be written is left as
// it was, silently: placement is a convenience, and must not fail the window's close.
void WriteStoredPlacement(std::string_view keyPath, const PlacementValues& values,
                          std::string_view stateName);

}  // namespace registry
