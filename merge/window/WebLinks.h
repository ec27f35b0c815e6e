#pragma once
// The maker's web pages that the Help menus offer, opened in the desktop's browser.
class QMenu;

namespace jxmerge {

void AddWebLinks(QMenu& menu);

}  // namespace jxmerge
