#include <gtest/gtest.h>

#include "tool/html/MediaRules.h"

namespace {

TEST(MediaRules, EachMediaRuleGoesWithItsWholeBlockAndEveryOtherRuleStays) {
    struct Case {
        std::string given, kept;
    } cases[] = {
        {"p{color:red} @media screen { p.b {color:green} } p.d{color:blue}", "p{color:red}  p.d{color:blue}"},
        {"@media (max-width: 600px) { .c { color: blue } } .d { color: red }", " .d { color: red }"},
        {"@MEDIA print{a{b:c}}x{y:z}", "x{y:z}"},
        {"@media screen { @media (min-width: 1px) { a { b: c } } d { e: f } } g { h: i }", " g { h: i }"},
        {"@media screen { a { content: \"}\" } /* } */ b { c: '{' } } d { e: f }", " d { e: f }"},
        {"/* @media screen { */ a { b: c } /* } */", "/* @media screen { */ a { b: c } /* } */"},
        {"a { content: \"@media x { \" } b { c: d }", "a { content: \"@media x { \" } b { c: d }"},
        {"@import url(x.css); @media print; a { b: c }", "@import url(x.css);  a { b: c }"},
        {"@media-like { a: b } @mediaeval { c: d }", "@media-like { a: b } @mediaeval { c: d }"},
        {"a { b: c; @media print { d: e } } f { g: h }", "a { b: c;  } f { g: h }"},
        {"a { b: c } @media screen { d { e: f }", "a { b: c } "},
        {"@media screen", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::WithoutMediaRules(c.given), c.kept) << c.given;
}

TEST(MediaRules, OnlyTheStyleElementsOfAPageChange) {
    struct Case {
        std::string given, kept;
    } cases[] = {
        {"<html><STYLE type=\"text/css\">@media screen { p { color: red } } p.x { color: blue }</STYLE>"
         "<p>@media screen { kept }</p><Style>@media print{a{b:c}}</Style></html>",
         "<html><STYLE type=\"text/css\"> p.x { color: blue }</STYLE><p>@media screen { kept }</p>"
         "<Style></Style></html>"},
        {"<style media=\"a>b\">@media x{y{z:1}}a{b:c}</style>", "<style media=\"a>b\">a{b:c}</style>"},
        {"<!-- <style>@media x{y{z:1}}</style> --><styles>@media x{}</styles>",
         "<!-- <style>@media x{y{z:1}}</style> --><styles>@media x{}</styles>"},
        {"<style>a{b:c}@media x{y{z:1}", "<style>a{b:c}"},
        {"<p>no style</p>", "<p>no style</p>"},
    };
    for (const Case& c : cases) EXPECT_EQ(jxtool::PageWithoutMediaRules(c.given), c.kept) << c.given;
}

}  // namespace
