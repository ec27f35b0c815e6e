#pragma once
// The picture an empty rule list shows centred in its grid.
#include <QImage>

namespace jxcharts::qt {

inline constexpr int kNoViolationsWidth = 300;
inline constexpr int kNoViolationsHeight = 50;

// Grey words on white, made once.
const QImage& NoRuleViolationsPicture();

}  // namespace jxcharts::qt
