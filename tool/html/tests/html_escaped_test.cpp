#include <gtest/gtest.h>

#include "tool/html/HtmlText.h"

namespace jxtool {
namespace {

TEST(HtmlEscaped, MarkupCharactersBecomeEntitiesAndTheRestStays) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {{"", ""},
                 {"plain 100% text", "plain 100% text"},
                 {"<script>alert(\"x\")</script>", "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"},
                 {"A & B's &amp;", "A &amp; B's &amp;amp;"}};
    for (const auto& c : cases) EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace jxtool
