/*
 * Adds one action to a menu for each row of a fixed table and passes the row's address to
 * ui::ShellOpen when the action is triggered.
 */
#include "merge/window/WebLinks.h"

#include <QMenu>

#include "platform/ui/Ui.h"

namespace jxmerge {
namespace {

struct WebLink {
    const char* caption;
    const char* address;
};
// The captions and addresses are the site's, not the program's.
constexpr WebLink kWebLinks[] = {
    {"Products", "https://www.tarvenic.example/products"},
    {"Web-Based Training", "https://www.tarvenic.example/training"},
    {"Tips and Advice", "https://www.tarvenic.example/advice"},
    {"Tarvenic Home Page", "https://www.tarvenic.example/"},
};

}  // namespace

void AddWebLinks(QMenu& menu) {
    for (const WebLink& link : kWebLinks) {
        // The lambda copies this pointer to a string literal, so it is still valid when the action
        // fires after this function has returned.
        const char* address = link.address;
        // The menu is the connection's context object, so the connection ends with it.
        QObject::connect(menu.addAction(QString::fromLatin1(link.caption)), &QAction::triggered, &menu,
                         [address] {
                             ui::ShellOpenRequest request;
                             request.file = address;
                             ui::ShellOpen(request);
                         });
    }
}

}  // namespace jxmerge
