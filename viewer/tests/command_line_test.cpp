/*
 * Fixes how the start-up arguments become an application, a view name and a default folder.
 * SplitArguments separates the leading options from the rest, which it joins into one text.
 * ReadCommandLine parses such a text and asks a callback whether the name it arrived at exists, so
 * these tests need no disk. AbsoluteArguments rewrites relative names against a start folder.
 */
#include <gtest/gtest.h>

#include <set>

#include "viewer/shell/CommandLine.h"

namespace viewer {
namespace {

// The strings in existing play the disk. They are compared exactly, so a case passes only if the
// parser asks with the very spelling listed, such as the upper-case .JXT it appends itself.
struct CommandLineCase {
    const char* name;
    std::string text;
    std::set<std::string> existing;
    CommandLineResult expected;
};

// Has to stand above kCases: the table copies it while it is being built, and such objects of one
// file are initialised from top to bottom.
const std::string kStartFolder = "C:\\Work\\";

CommandLineResult Opens(std::string app, std::string view, std::string folder, std::string tested) {
    CommandLineResult r;
    r.appFile = std::move(app);
    r.viewName = std::move(view);
    r.defaultFolder = std::move(folder);
    r.openAtStart = true;
    r.testedName = std::move(tested);
    return r;
}

// For texts that open no application. openAtStart and the names not set here keep the defaults of
// CommandLineResult.
CommandLineResult Nothing(std::string folder, std::string tested) {
    CommandLineResult r;
    r.defaultFolder = std::move(folder);
    r.testedName = std::move(tested);
    return r;
}

// A directory list leaves appFile and viewName untouched and keeps the start folder, even when the
// list itself lies elsewhere.
CommandLineResult DirList(std::string dir) {
    CommandLineResult r;
    r.defaultFolder = kStartFolder;
    r.openAtStart = true;
    r.directoryListNamed = true;
    r.directoryList = dir;
    r.testedName = dir;
    return r;
}

// A name with an application extension sets the default folder to its own folder, which is empty
// for plain "Plant.jxt" and is kept even if the file is not found. A name without one leaves the
// start folder alone and is tried with .JXT added. So "notes.txt" is tried as "notes.txt.JXT",
// while "notes.html" is refused before any test.
const CommandLineCase kCases[] = {
    {"QuotedTemplate",
     "\"C:\\Data\\Plant.jxt\"",
     {"C:\\Data\\Plant.jxt"},
     Opens("C:\\Data\\Plant", "", "C:\\Data\\", "C:\\Data\\Plant.jxt")},
    {"DataFileWithView",
     "C:\\Data\\Plant.JXD [Shift A]",
     {"C:\\Data\\Plant.JXD"},
     Opens("C:\\Data\\Plant", "Shift A", "C:\\Data\\", "C:\\Data\\Plant.JXD")},
    {"ViewWithoutClosingBracket",
     "C:\\Data\\Plant.JXD [Shift A",
     {"C:\\Data\\Plant.JXD"},
     Opens("C:\\Data\\Plant", "Shift A", "C:\\Data\\", "C:\\Data\\Plant.JXD")},
    {"BlanksInsideBracketsKept",
     "C:\\Data\\Plant.jxi [ Shift A ]",
     {"C:\\Data\\Plant.jxi"},
     Opens("C:\\Data\\Plant", " Shift A ", "C:\\Data\\", "C:\\Data\\Plant.jxi")},
    {"NoFolderEmptiesTheDefault", "Plant.jxt", {"Plant.jxt"}, Opens("Plant", "", "", "Plant.jxt")},
    {"NoExtensionTriesTheTemplate",
     "C:\\Data\\Plant",
     {"C:\\Data\\Plant.JXT"},
     Opens("C:\\Data\\Plant", "", kStartFolder, "C:\\Data\\Plant.JXT")},
    {"FourLetterExtensionRefused", "notes.html", {"notes.html"}, Nothing(kStartFolder, "")},
    {"ThreeLetterExtensionTriedAsName", "notes.txt", {}, Nothing(kStartFolder, "notes.txt.JXT")},
    {"ShortNameTried", "abc", {"abc.JXT"}, Opens("abc", "", kStartFolder, "abc.JXT")},
    {"DirListIgnoresTheView",
     "C:\\Lists\\Plant.DIR [Shift A]",
     {"C:\\Lists\\Plant.DIR"},
     DirList("C:\\Lists\\Plant.DIR")},
    {"DirListInLowerCase", "c:\\lists\\plant.dir", {"c:\\lists\\plant.dir"}, DirList("c:\\lists\\plant.dir")},
    {"Empty", "", {}, Nothing(kStartFolder, "")},
    {"BlanksOnly", "    ", {}, Nothing(kStartFolder, "")},
    {"QuotedNameWithView",
     "\"C:\\My Data\\Plant.jxt [Night]\"",
     {"C:\\My Data\\Plant.jxt"},
     Opens("C:\\My Data\\Plant", "Night", "C:\\My Data\\", "C:\\My Data\\Plant.jxt")},
    {"MissingTemplateKeepsItsFolder",
     "C:\\Data\\Gone.jxt [A]",
     {},
     Nothing("C:\\Data\\", "C:\\Data\\Gone.jxt")},
};

TEST(ReadCommandLine, EveryCaseGivesItsSixResultsAndTestsItsName) {
    for (const CommandLineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> tested;
        // Records each name asked about, so that the number of existence tests can be checked as
        // well as the answer.
        const CommandLineResult r = ReadCommandLine(c.text, kStartFolder, [&](const std::string& path) {
            tested.push_back(path);
            return c.existing.contains(path);
        });
        EXPECT_EQ(r.appFile, c.expected.appFile);
        EXPECT_EQ(r.viewName, c.expected.viewName);
        EXPECT_EQ(r.defaultFolder, c.expected.defaultFolder);
        EXPECT_EQ(r.openAtStart, c.expected.openAtStart);
        EXPECT_EQ(r.directoryListNamed, c.expected.directoryListNamed);
        EXPECT_EQ(r.directoryList, c.expected.directoryList);
        EXPECT_EQ(r.testedName, c.expected.testedName);
        // No candidate name means the callback must not run at all; otherwise it must run exactly
        // once.
        if (c.expected.testedName.empty())
            EXPECT_TRUE(tested.empty());
        else
            EXPECT_EQ(tested, std::vector<std::string>{c.expected.testedName});
    }
}

TEST(SplitArguments, LeadingRunOptionsThenTheRestJoinedByOneBlank) {
    const ProgramArguments split =
        SplitArguments({"--screen=Control", "--exit", "C:\\My", "Data\\a.jxt", "[x]"});
    EXPECT_EQ(split.runOptions, (std::vector<std::string>{"--screen=Control", "--exit"}));
    EXPECT_EQ(split.commandLine, "C:\\My Data\\a.jxt [x]");
    // Options count only before the first ordinary argument. After it, "--exit" is part of the
    // text.
    EXPECT_EQ(SplitArguments({"a.jxt", "--exit"}).commandLine, "a.jxt --exit");
    EXPECT_TRUE(SplitArguments({"a.jxt", "--exit"}).runOptions.empty());
}

TEST(AbsoluteArguments, TheApplicationAndThePrintFileComeFromTheStartFolder) {
    struct Case {
        std::vector<std::string> arguments, expected;
    };
    // Pieces of a name split at its blanks are joined again before the folder goes in front, and
    // the view in brackets stays at the end. "../apps/Line1" seen from "/w" becomes "/apps/Line1".
    // Names that are already absolute keep their place but lose their quotes, and --screen passes
    // through unchanged.
    const Case cases[] = {
        {{"Line1.jxt"}, {"/w/Line1.jxt"}},
        {{"--screen=Log", "--print=out.pdf", "../apps/Line1"},
         {"--screen=Log", "--print=/w/out.pdf", "/apps/Line1"}},
        {{"my", "apps/Line1.jxt", "[Shift", "A]"}, {"/w/my apps/Line1.jxt [Shift A]"}},
        {{"\"/data/my apps/Line1.jxt\""}, {"/data/my apps/Line1.jxt"}},
        {{"--print=/tmp/x.pdf"}, {"--print=/tmp/x.pdf"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbsoluteArguments(c.arguments, "/w"), c.expected) << c.expected.size();
    EXPECT_EQ(NamedFile(" \"a b.jxt\" [v]"), "a b.jxt");
}

}  // namespace
}  // namespace viewer
