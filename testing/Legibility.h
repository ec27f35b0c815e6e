#pragma once
// Whether a window shows its texts whole: every label, button, check box, radio button, group box
// title and grid header has room for its text in its own font, inside its parents and above its
// siblings; every entry of a list box has room in the box or its drop-down, and of a list in the
// list; and no scroll bar shows where nothing scrolls.
#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

namespace jxtesting {

// The screen sizes users have.
inline const QSize kScreen800{800, 600};
inline const QSize kScreen1024{1024, 768};
inline const QSize kScreen1280{1280, 1024};

// One line for each text of `window` that does not show whole (naming the widget, its text and
// the room it lacks); empty when all show.
std::vector<std::string> CutTexts(QWidget& window);

// Shows `window` as it opens on a screen of `screen` (a window that can be resized no larger than
// the screen, one of a fixed size as it is) and then, when it can be resized, filling the screen.
// Returns the lines of CutTexts at each, with one more when the window is larger than the screen.
std::vector<std::string> CutTextsOnScreen(QWidget& window, QSize screen);

}  // namespace jxtesting
