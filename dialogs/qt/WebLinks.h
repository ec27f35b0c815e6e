#pragma once
// The maker's web pages that the programs' Help menus offer, each opened through the shell-open
// hook (the desktop's browser).
#include <span>

class QMenu;

namespace jxdlg::qt {

struct WebLink {
    const char* caption;  // nullptr: a separator
    const char* address;
};

// The maker's pages as most programs list them; the captions and addresses are the site's.
std::span<const WebLink> MakerPages();

// One item per link, in order.
void AddWebLinks(QMenu& menu, std::span<const WebLink> links);

}  // namespace jxdlg::qt
