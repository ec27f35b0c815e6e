#pragma once
// The Compare screen's choice of its two fields on the open application, with the fall-back to
// single-variable mode when two-variable mode finds no second chartable field.
#include "viewer/screens/CompareChoices.h"

namespace jxrep {
class JxRepository;
}

namespace viewer {

class MainFrame;

// Moves currentField onto a chartable field and chooses compareField by the repository's
// Compare (True: single variable). Two variables without a second field warn once and switch the
// frame to single variable as its menu item does, without rebuilding. Answers the mode in force.
bool ChooseCompareFields(MainFrame& frame, jxrep::JxRepository& repository, const FieldTest& chartable);

}  // namespace viewer
