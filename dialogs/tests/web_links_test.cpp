#include <gtest/gtest.h>

#include <QMenu>

#include "dialogs/qt/WebLinks.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/ui/Ui.h"

namespace {

TEST(WebLinks, EachLinkOpensItsPageThroughTheShellAndNullCaptionsSeparate) {
    dlgtest::App();
    constexpr jxdlg::qt::WebLink links[] = {
        {"&One", "https://a.example/1"}, {nullptr, nullptr}, {"&Two", "x y"}};
    QMenu menu;
    jxdlg::qt::AddWebLinks(menu, links);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "&One");
    EXPECT_TRUE(items[1]->isSeparator());

    ui::headless::Clear();
    items[2]->trigger();
    items[0]->trigger();
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].kind, "ShellOpen");
    EXPECT_EQ(ui::headless::Log()[0].prompt, "x y");
    EXPECT_EQ(ui::headless::Log()[0].title, "Open");
    EXPECT_EQ(ui::headless::Log()[1].prompt, "https://a.example/1");
}

}  // namespace
