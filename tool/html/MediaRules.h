#pragma once
// The Html window applies no @media rule: its text engine would apply some of them and lose every rule
// after one whose condition it cannot read, so each @media rule is taken out, with its whole block,
// before a page or a style sheet reaches it. Every other rule stays as written.
#include <string>
#include <string_view>

namespace jxtool {

// The style sheet without its @media rules; comments, strings and blocks inside a rule are skipped
// as the style-sheet syntax reads them.
std::string WithoutMediaRules(std::string_view styleSheet);
// The page with the @media rules taken out of each of its <style> elements.
std::string PageWithoutMediaRules(std::string_view page);

}  // namespace jxtool
