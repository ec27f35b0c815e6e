/*
 * Checks that HtmlEscaped and AppendHtmlEscaped turn &, <, > and the double quote into entities
 * and leave other text, such as the apostrophe and the percent sign, as it is.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/vb/HtmlEscaping.h"

namespace vb {
namespace {

TEST(HtmlEscaped, MarkupCharactersBecomeEntitiesAndTheRestStays) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {{"", ""},
                 {"plain 100% text", "plain 100% text"},
                 {"<script>alert(\"x\")</script>", "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"},
                 {"A & B's &amp;", "A &amp; B's &amp;amp;"},
                 {"&", "&amp;"},
                 {"<<>>", "&lt;&lt;&gt;&gt;"},
                 {"tail\"", "tail&quot;"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlEscaped(c.text), c.escaped) << c.text;
        std::string page = "<td>";
        // The append form must keep what page already holds, so the cell tag stays raw before the
        // escaped text.
        AppendHtmlEscaped(page, c.text);
        EXPECT_EQ(page, std::string("<td>") + c.escaped) << c.text;
    }
    // A text holding a NUL keeps it and what follows.
    EXPECT_EQ(HtmlEscaped(std::string_view("a\0<b", 4)), std::string("a\0&lt;b", 7));
}

}  // namespace
}  // namespace vb
