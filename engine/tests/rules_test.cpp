/*
 * Checks how the engine loads its rules file and uses the result. Files are written into a
 * temporary system folder and loaded through a fresh JXaccess, which also replaces the
 * process-wide default rule letters. Further tests map the letters of an application template onto
 * the global list and pin the lookups and error numbers of the Rules collection. Rule letters are
 * positions: the first section gets A, the second B.
 */
#include <gtest/gtest.h>

#include "engine/GlobalRuleLetters.h"
#include "engine/JXaccess.h"
#include "engine/tests/EngineTestSupport.h"
#include "testing/TempFolder.h"

using namespace jxaccess;
using enginetest::CrLf;
using enginetest::ErrorOf;

namespace {

struct Loaded {
    std::vector<std::string> rules;  // key:name:min:max:cond:zone:desc1:desc3
    std::string letters;
};

// Writes the text as the rules file, loads it and flattens each rule to one string, so that a case
// compares as plain text. The letters are read after the rules because loading sets them. The file
// has to exist before the engine object asks for its rules.
Loaded Load(const std::string& rulesFile) {
    jxtest::TempFolder temp;
    temp.Write("system/JXRULES.SYS", rulesFile);
    JXaccess a;
    Loaded out;
    for (const RulePtr& r : *a.Rules()) {
        out.rules.push_back(r->Key() + ":" + r->Name() + ":" + std::to_string(r->Min()) + ":" +
                            std::to_string(r->Max()) + ":" + r->Cond() + ":" + r->Zone() + ":" + r->Desc1() +
                            ":" + r->Desc3());
    }
    out.letters = DefaultRuleLetters();
    return out;
}

}  // namespace

TEST(RulesFile, LoadsGoodAndDefectiveFiles) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> rules;
        std::string letters;
    };
    std::vector<std::string> many;
    // Thirty sections, four more than there are letters from A to Z; the expected list below stops
    // at R26 with key Z.
    for (int i = 1; i <= 30; ++i) many.insert(many.end(), {"[RULE]", "CODE=R" + std::to_string(i)});
    std::vector<std::string> first26;
    for (int i = 1; i <= 26; ++i) {
        first26.push_back(std::string(1, static_cast<char>('A' + i - 1)) + ":R" + std::to_string(i) +
                          ":0:0::::");
    }
    // Three cases show the rules of the loader best. A section without CODE still takes letter A,
    // so R2 gets key B, while the default letters are "A" because they count the loaded rules.
    // MIN=5 placed before CODE=R2 still belongs to R1, as the new rule starts at its CODE line.
    // MIN=40000 does not fit 16 bits and leaves 0, and MAX=3 after it is still read.
    const std::vector<Case> cases = {
        {"three rules in file order",
         enginetest::Fixture("JXRULES.SYS"),
         {"A:R1:1:1:>:UCL:One point above UCL:", "B:R2:2:3:>:UWL:Two of three above UWL:",
          "C:R3:7:7:>:PREV:Seven rising:"},
         "ABC"},
        {"any case and spacing",
         CrLf({"  [rule] ", "  code  =  Up1  ", " min = 2", "Max=3", "cond= >= ", "zone=+3S",
               "desc1= Mixed Case "}),
         {"A:Up1:2:3:>=:+3S:Mixed Case:"},
         "A"},
        {"a section without CODE uses up a letter",
         CrLf({"[RULE]", "MIN=1", "[RULE]", "CODE=R2"}),
         {"B:R2:0:0::::"},
         "A"},
        {"a MIN before its section's CODE changes the rule before",
         CrLf({"[RULE]", "CODE=R1", "[RULE]", "MIN=5", "CODE=R2"}),
         {"A:R1:5:0::::", "B:R2:0:0::::"},
         "AB"},
        {"leading numbers, rounding half to even",
         CrLf({"[RULE]", "CODE=R1", "MIN=2.5", "MAX=3.5", "[RULE]", "CODE=R2", "MIN=12abc", "MAX=x"}),
         {"A:R1:2:4::::", "B:R2:12:0::::"},
         "AB"},
        {"last line without line end is not read",
         CrLf({"[RULE]", "CODE=R1"}) + "DESC3=lost",
         {"A:R1:0:0::::"},
         "A"},
        {"other sections and keys change nothing",
         CrLf({"CODE=X", "[UNITS]", "CODE=U", "[RULE]", "CODE=R1", "COLOUR=red"}),
         {"A:R1:0:0::::"},
         "A"},
        {"defective: value out of range",
         CrLf({"[RULE]", "CODE=R1", "MIN=40000", "MAX=3"}),
         {"A:R1:0:3::::"},
         "A"},
        {"defective: key before the first CODE",
         CrLf({"[RULE]", "ZONE=UCL", "CODE=R1", "ZONE=LCL"}),
         {"A:R1:0:0::LCL::"},
         "A"},
        {"defective: two CODE lines in a section",
         CrLf({"[RULE]", "CODE=R1", "MIN=1", "CODE=R9", "MIN=9", "[RULE]", "CODE=R2"}),
         {"A:R1:1:0::::", "B:R2:0:0::::"},
         "AB"},
        {"defective: more than 26 rules", CrLf(many), first26, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.file);
        EXPECT_EQ(loaded.rules, c.rules);
        EXPECT_EQ(loaded.letters, c.letters);
    }
}

TEST(RulesFile, MissingFileGivesNoRules) {
    jxtest::TempFolder temp;
    // Stale letters are set first, so the empty string expected below proves that loading without
    // a file clears them.
    SetDefaultRuleLetters("XYZ");
    JXaccess a;
    EXPECT_EQ(a.Rules()->Count(), 0);
    EXPECT_EQ(DefaultRuleLetters(), "");
    EXPECT_EQ(a.RulesFilename(), (temp / "system").string() + "/JXRULES.SYS");
    // A new Field takes its rules from the default letters, which are empty now.
    EXPECT_EQ(Field().Rules(), "");
}

// A letter in a field's RULES key is a position in the template's own list; the name found there
// is looked up in the global list R1, R2, R3 and replaced by its global letter. With the template
// R2, r1 the text "AB" becomes "BA", since A means R2 (global B) and B means r1 (global A). "C"
// points past the template list and is dropped. A field without the key gets all the template's
// rules.
TEST(ReconcileRules, MapsTemplateLettersOntoTheGlobalList) {
    struct Case {
        const char* name;
        std::vector<std::string> templateRules;
        std::vector<std::string> fieldRules;  // "-" for no RULES key
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"reordered names", {"R2", "r1"}, {"AB", "C", "-"}, {"BA", "", "BA"}},
        {"template list through the third", {"R1", "R2", "R3"}, {"AC"}, {"AC"}},
        {"global list in another order", {"R3", "R1"}, {"AB", "BA"}, {"CA", "AC"}},
        {"empty template list", {}, {"AB", "-"}, {"", ""}},
        {"the same name twice", {"R1", "R1"}, {"AB"}, {"AA"}},
        {"read upper-cased, other characters dropped", {"R1", "R2"}, {"aB1"}, {"AB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jxtest::TempFolder temp;
        temp.Write("system/JXRULES.SYS", enginetest::Fixture("JXRULES.SYS"));
        std::vector<std::string> lines = {"[RULES]"};
        for (const auto& r : c.templateRules) lines.push_back("RULE=" + r);
        // Date and Time occupy fields 1 and 2, which is why the results are collected from field 3
        // on.
        lines.insert(lines.end(), {"[FIELD]", "NAME=Date", "[FIELD]", "NAME=Time"});
        for (const auto& letters : c.fieldRules) {
            lines.insert(lines.end(), {"[FIELD]", "NAME=X", "TYPE=N", "LENGTH=4"});
            if (letters != "-") lines.push_back("RULES=" + letters);
        }
        temp.Write("app.jxt", CrLf(lines));
        JXaccess a;
        a.OpenFile(vb::Variant((temp / "app").string()));
        std::vector<std::string> got;
        for (int i = 3; i <= a.Fields()->Count(); ++i) got.push_back(a.Fields()->Item(i)->Rules());
        EXPECT_EQ(got, c.want);
        // The global names keep their own order whatever the template lists.
        EXPECT_EQ(a.RuleNames(), (std::vector<std::string>{"R1", "R2", "R3"}));
    }
}

TEST(RulesCollection, KeysIndexesAndErrors) {
    Rules rules;
    rules.Add("A", "R1", int16_t{1}, int16_t{2}, ">", "UCL");
    rules.Add("B", "R2");
    rules.Add("", "Unkeyed");
    EXPECT_EQ(rules.Item(vb::Variant("b"))->Name(), "R2");
    // No rule has the key "3", so the text is taken as a position and finds the rule with the
    // empty key.
    EXPECT_EQ(rules.Item(vb::Variant("3"))->Name(), "Unkeyed");
    // Half rounds to even, so 1.5 means position 2.
    EXPECT_EQ(rules.Item(vb::Variant(1.5))->Name(), "R2");
    // Keys clash without regard to case; the refused rule is not added, as the count of 3 shows.
    EXPECT_EQ(ErrorOf([&] { rules.Add("a", "Again"); }), 457);
    EXPECT_EQ(rules.Count(), 3);
    // An unknown text key raises 5, a number past the end raises 9.
    EXPECT_EQ(ErrorOf([&] { rules.Item(vb::Variant("Q")); }), 5);
    EXPECT_EQ(ErrorOf([&] { rules.Item(vb::Variant(int32_t{4})); }), 9);
    // The limits are 16-bit: 40000 overflows (6) and text that is no number is a type mismatch
    // (13).
    EXPECT_EQ(ErrorOf([&] { rules.Add("C", "Big", int32_t{40000}); }), 6);
    EXPECT_EQ(ErrorOf([&] { rules.Add("C", "Text", "many"); }), 13);
    // Unlike Item, Remove does not read a text as a position.
    EXPECT_EQ(ErrorOf([&] { rules.Remove(vb::Variant("2")); }), 5);
    // The rules behind a removed one move up but keep their keys, so B now stands at position 1.
    rules.Remove(vb::Variant("A"));
    EXPECT_EQ(rules.Item(vb::Variant(int32_t{1}))->Key(), "B");
    EXPECT_EQ(rules.Clear(), 0);
    EXPECT_EQ(rules.Count(), 0);
}
