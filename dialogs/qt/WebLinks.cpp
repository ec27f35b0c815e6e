/*
 * Turns a table of captions and addresses into menu items, each of which passes its address to the
 * shell when triggered.
 */
#include "dialogs/qt/WebLinks.h"

#include <QMenu>
#include <string>

#include "platform/ui/Ui.h"

namespace jxdlg::qt {
namespace {

constexpr WebLink kMakerPages[] = {
    {"Products", "https://www.tarvenic.example/products"},
    {"Web-Based Training", "https://www.tarvenic.example/training"},
    {"Tips and Advice", "https://www.tarvenic.example/advice"},
    {nullptr, nullptr},
    {"Tarvenic Home Page", "https://www.tarvenic.example/"},
};

void OpenWebPage(const std::string& address) {
    ui::ShellOpenRequest request;
    request.verb = "Open";
    request.file = address;
    request.show = 1;
    ui::ShellOpen(request);
}

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const WebLink> MakerPages() {
    return kMakerPages;
}

void AddWebLinks(QMenu& menu, std::span<const WebLink> links) {
    for (const WebLink& link : links) {
        // This test comes before address is read: a separator's address is null too and must not
        // reach std::string.
        if (!link.caption) {
            menu.addSeparator();
            continue;
        }
        // The handler captures its own copy, so the caller's table need not outlive this call.
        const std::string address = link.address;
        QObject::connect(menu.addAction(QString::fromLatin1(link.caption)), &QAction::triggered, &menu,
                         [address] { OpenWebPage(address); });
    }
}

}  // namespace jxdlg::qt
