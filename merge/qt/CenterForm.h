#pragma once
// Centres a dialog over the main window, in whole twips as the merge's dialogs are laid out.
class QWidget;

namespace jxmerge::qt {

// Each difference of the sizes is rounded to whole twips, then halved with the remainder dropped.
int CentredOffset(double ownerTwips, double ownTwips);
void CenterForm(QWidget& window, const QWidget& owner);

}  // namespace jxmerge::qt
