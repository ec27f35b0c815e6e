/*
 * Exercises the model behind the merge: loading sources and target templates, keeping
 * cross-references in step with the sources, choosing the next source by time and passing requests
 * to the window. The tests write real templates and merge files into the temporary folder, call
 * the model's functions and then look at Merge(), the log of prompts and the calls noted by
 * RecordingWindow. A cross-reference such as "2V4" names variable 4 of source 2, so its first
 * number must follow the source's place in Merge().Sources. Answers to questions are queued before
 * the call that asks.
 */
#include <filesystem>

#include "merge/MergeFile.h"
#include "merge/XRef.h"
#include "merge/tests/MergeFixture.h"

namespace jxmerge::testing {
namespace {

class ModelTest : public MergeFixture {
protected:
    // After Date and Time these are variables 3, 4 and 5, the numbers that the views and
    // cross-references below use.
    const std::vector<Variable> kLineVariables = {
        {"Temp", "N", 6, 2}, {"Operator", "T", 10}, {"Weight", "N", 6, 1}};

    // Has no records, which is enough for tests that only load the template.
    std::string Line1() { return CreateApplication("line1", "Line One", kLineVariables, {}); }

    // A target template with these cross-reference lists after Date and Time.
    void WriteTarget(const std::vector<std::string>& xrefs) {
        jxaccess::JXaccess a;
        a.setTitle("Merged");
        a.Fields()->Add("Date", "T", 8)->setXRef("0V1");
        a.Fields()->Add("Time", "T", 8)->setXRef("0V2");
        // Names follow the position, so the first listed cross-reference belongs to Var3.
        int n = 2;
        for (const std::string& xref : xrefs)
            a.Fields()->Add("Var" + std::to_string(++n), "N", 6)->setXRef(xref);
        a.setOpenMode(jxaccess::FileCreate);
        // The file is opened under its base name, while TemplateFile needs the full name with
        // ".jxt" for LoadMergeFields to find it.
        a.OpenFile(vb::Variant(Path("target")));
        a.CloseFile();
        Merge().TemplateFile = Path("target.jxt");
    }

    std::vector<std::string> XRefs() {
        std::vector<std::string> xrefs;
        // Goes by TargetCount and not by the size of the list, because reading past the end would
        // add blank variables.
        for (int32_t i = 1; i <= Merge().TargetCount; ++i) xrefs.push_back(Merge().TargetFields(i)->XRef());
        return xrefs;
    }

    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ui::Shown& shown : ui::headless::Log())
            prompts.push_back(shown.title + ": " + shown.prompt);
        return prompts;
    }
};

TEST_F(ModelTest, ANewTargetHoldsDateAndTime) {
    // Reaching for position 5 creates it, which leaves a longer list for CreateNewTemplate to cut
    // back to 2.
    Merge().TargetFields(5)->setName("Left over");
    CreateNewTemplate();
    MergeState& m = Merge();
    EXPECT_EQ(m.TargetTitle, "Untitled");
    ASSERT_EQ(m.TargetCount, 2);
    EXPECT_EQ(m.TargetFields.Size(), 2);
    for (int i : {1, 2}) {
        EXPECT_EQ(m.TargetFields(i)->Name(), i == 1 ? "Date" : "Time");
        EXPECT_EQ(m.TargetFields(i)->FieldType(), "T");
        EXPECT_EQ(m.TargetFields(i)->Length(), 8);
        EXPECT_EQ(m.TargetFields(i)->XRef(), i == 1 ? "0V1" : "0V2");
    }
    // An element read while empty is a blank variable of its own.
    EXPECT_EQ(m.TargetFields(3)->Name(), "");
    // With one blank shared by both positions, naming one variable would name the other as well.
    EXPECT_NE(m.TargetFields(3), m.TargetFields(4));
}

TEST_F(ModelTest, SourcesAreLoadedWithCopiesOfTheirVariablesOrTheirViewsColumns) {
    const std::string path =
        CreateApplication("line1", "Line One", kLineVariables,
                          {{"2005-01-02", "08:00:00", {5.0}}, {"2005-01-02", "09:00:00", {6.0}}});
    // The columns are out of order and leave out variable 4, so Weight comes third and Temp fourth
    // in the viewed source.
    CreateView(path, "SHIFT A", {1, 2, 5, 3});
    AccessInfo& whole = AddSource(path, "L1");
    // The view was saved as "SHIFT A"; it is found although the case differs.
    AccessInfo& viewed = AddSource(path, "L2", 0, "Shift A");
    EXPECT_EQ(whole.TemplateTitle, "Line One");
    EXPECT_EQ(whole.RecCount, 2);
    EXPECT_EQ(whole.Version, 5);
    std::vector<std::string> names, viewNames;
    for (const auto& f : *whole.Fields()) names.push_back(f->Name());
    for (const auto& f : *viewed.Fields()) viewNames.push_back(f->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Date", "Time", "Temp", "Operator", "Weight"}));
    EXPECT_EQ(viewNames, (std::vector<std::string>{"Date", "Time", "Weight", "Temp"}));
    // The model holds copies, never the engine's own objects.
    whole.Fields()->Item(3)->setName("Changed");
    // Both sources come from the same template, so a shared object would show the new name here
    // too.
    EXPECT_EQ(viewed.Fields()->Item(4)->Name(), "Temp");
}

TEST_F(ModelTest, AChangedTemplateVersionAsksAndYesAdoptsIt) {
    // Version 5.5 is what raises the question; a template of version 5, the default of
    // CreateApplication, loads without one.
    const std::string path = CreateApplication("line1", "Line One", kLineVariables, {}, 5.5);
    Merge().Interactive = true;
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    EXPECT_EQ(mAddTemplate(path, ""), LoadOutcome::Loaded);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    const ui::Shown& asked = ui::headless::Log()[0];
    EXPECT_EQ(asked.title, "File Change Detected");
    EXPECT_EQ(
        asked.prompt,
        "The  Application Template has been modified with a structure change since you last saved the \r\n" +
            path +
            " merge template.\r\nThis may cause reference errors to Target Template or cause the program "
            "to fail.\r\nDo you wish to continue?");
    EXPECT_EQ(asked.style, ui::vbYesNo | ui::vbDefaultButton1);
    ASSERT_EQ(Merge().Sources.Count(), 1);
    // After Yes the source carries the template's own version.
    EXPECT_EQ(Merge().Sources.Item(1)->Version, 5.5);
}

TEST_F(ModelTest, NoInWindowModeDeclinesAndKeepsTheWindow) {
    const std::string path = CreateApplication("line1", "Line One", kLineVariables, {}, 5.5);
    RecordingWindow window;
    SetMergeWindow(&window);
    Merge().Interactive = true;
    // Gives the model two target variables, so that the count checked at the end can show that
    // declining left the target alone.
    CreateNewTemplate();
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    EXPECT_EQ(mAddTemplate(path, ""), LoadOutcome::Declined);
    // The source that mAddTemplate was about to add is not kept after No.
    EXPECT_EQ(Merge().Sources.Count(), 0);
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(Merge().TargetCount, 2);
}

TEST_F(ModelTest, UnattendedTheChangedTemplateQuestionDefaultsToNo) {
    const std::string path = CreateApplication("line1", "Line One", kLineVariables, {}, 5.5);
    AccessInfoPtr source = Merge().Sources.Add(path, "");
    source->TemplateAlias = "L1";
    // No answer is queued and Interactive is not set, so the default button decides. It is the
    // second one, No, where the interactive question has Yes.
    EXPECT_EQ(LoadAccessInfo(*source), LoadOutcome::Declined);
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbYesNo | ui::vbDefaultButton2);
}

TEST_F(ModelTest, AMissingSourceIsReported) {
    // Adding a source does not look for its file; the absence comes to light only in
    // LoadAccessInfo.
    AccessInfoPtr source = Merge().Sources.Add(Path("gone.jxt"), "");
    source->TemplateAlias = "Gone";
    EXPECT_EQ(LoadAccessInfo(*source), LoadOutcome::Missing);
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "JXMERGE - File not Found: File Gone moved or Deleted.\r\nThe File: " + Path("gone.jxt") +
                  " Cannot be found.\r\nPlease make sure the file is present "
                  "before opening the Merge Application"}));
}

TEST_F(ModelTest, TargetVariablesLoadWithTheirCrossReferences) {
    // These take positions 3 to 7. The blank ones at 5 and 7 come back as "0C5" and "0C7", made
    // from their own positions, and "0V0" at 4 is what sets IncludeSourceField.
    WriteTarget({"1V3", "0V0", "", "2V4,1V5", ""});
    ASSERT_TRUE(LoadMergeFields());
    EXPECT_EQ(Merge().TargetTitle, "Merged");
    EXPECT_EQ(XRefs(), (std::vector<std::string>{"0V1", "0V2", "1V3", "0V0", "0C5", "2V4,1V5", "0C7"}));
    EXPECT_TRUE(Merge().IncludeSourceField);
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(ModelTest, ADuplicateCrossReferenceNamesTheSecondAndFails) {
    // The second "1V5" is at position 6, hence V6-Var6 in the message. "1V3" and "2V1" share a
    // number with other entries but are not duplicates, since source and variable must both agree.
    WriteTarget({"1V3", "1V5", "2V1", "1V5"});
    EXPECT_FALSE(LoadMergeFields());
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{
                  "VE Ruzuz: Duplicate Xref Detected in the V6-Var6 variable in the merge template. Please "
                  "open this template in JXSetup and ensure that all xref values are unique or blank"}));
}

TEST_F(ModelTest, AMissingTargetTemplateIsReportedAndLoadsNothing) {
    Merge().TemplateFile = Path("nothing.jxt");
    EXPECT_FALSE(LoadMergeFields());
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "The Jexline Merge Template does not exist");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly | ui::vbExclamation);
    // The count is still 0, so a failed load does not leave even Date and Time behind.
    EXPECT_EQ(Merge().TargetCount, 0);
}

TEST_F(ModelTest, OpenApplicationResetsLoadsAndFillsThroughTheWindow) {
    const std::string line1 = Line1();
    const std::string line2 = CreateApplication("line2", "Line Two", kLineVariables, {});
    WriteTarget({"1V3", "2V3"});
    Merge().MergeFile = Path("target.mrg");
    files::WriteAllBytes(Merge().MergeFile,
                         "[APPLICATION]\r\n   FILEPATH     = " + line1 +
                             "\r\n   ALIAS        = L1\r\n[APPLICATION]\r\n   FILEPATH     = " + line2 +
                             "\r\n   ALIAS        = L2\r\n");
    RecordingWindow window;
    SetMergeWindow(&window);
    // Must be gone afterwards: the count of 2 below covers only the sources of the merge file.
    Merge().Sources.Add("stale", "");
    ASSERT_TRUE(OpenApplication());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"ResetTrees", "FillTrees"}));
    ASSERT_EQ(Merge().Sources.Count(), 2);
    EXPECT_EQ(Merge().Sources.Item(2)->TemplateTitle, "Line Two");
    // Date and Time plus the two variables of the target template.
    EXPECT_EQ(Merge().TargetCount, 4);
}

TEST_F(ModelTest, OpenApplicationAnswersFalseForAMissingSource) {
    WriteTarget({"1V3"});
    Merge().MergeFile = Path("target.mrg");
    files::WriteAllBytes(Merge().MergeFile,
                         "[APPLICATION]\r\n   FILEPATH     = " + Path("gone.jxt") + "\r\n");
    RecordingWindow window;
    SetMergeWindow(&window);
    Merge().Interactive = true;
    EXPECT_FALSE(OpenApplication());
    // The trees are reset before the source is found missing, and FillTrees is not called after
    // the failure.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"ResetTrees"}));
}

TEST_F(ModelTest, RemovingASourceRenumbersTheLaterOnes) {
    MergeState& m = Merge();
    for (const char* alias : {"A", "B", "C"}) m.Sources.Add(alias, "")->TemplateAlias = alias;
    // Removing source 2 drops "2V1", turns "3V7" into "2V7" and leaves "1V4" as it is. "P3V2"
    // becomes "2V2", so the leading P goes as well.
    SetTargets({{{"V3", "N"}, "3V7,1V4,2V1"}, {{"V4", "N"}, "0V0"}, {{"V5", "N"}, "P3V2"}});
    RemoveArrTemplate(2);
    EXPECT_EQ(XRefs(), (std::vector<std::string>{"0V1", "0V2", "2V7,1V4", "0V0", "2V2"}));
    ASSERT_EQ(m.Sources.Count(), 2);
    EXPECT_EQ(m.Sources.Item(2)->TemplateAlias, "C");
}

TEST_F(ModelTest, ReferencesAreCountedAndRemovedFromPositionThreeOn) {
    // Source 2 is named at positions 3, 4 and 5. The first two variables have no other reference
    // and disappear with it, while the third keeps "1V3".
    SetTargets({{{"A", "N"}, "2V3"}, {{"B", "N"}, "2V4"}, {{"C", "N"}, "1V3,2V5"}, {{"D", "N"}, "1V4"}});
    EXPECT_EQ(GetAccessRefCount(2), 3);
    EXPECT_EQ(GetAccessRefCount(1), 2);
    RecordingWindow window;
    SetMergeWindow(&window);
    RemoveAllReferences(2);
    // 2V4 moved into the place of 2V3 and was examined there.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"Remove_Field 2V3 ", "Remove_Field 2V4 ", "Remove_Field 2V5 P1V3"}));
    EXPECT_EQ(XRefs(), (std::vector<std::string>{"0V1", "0V2", "1V3", "1V4"}));
    EXPECT_EQ(GetAccessRefCount(2), 0);
}

TEST_F(ModelTest, PropertiesFillSplitsTheShift) {
    struct Case {
        double shift;
        std::string sign;
        int days, hours, minutes, seconds;
    };
    // The shift is in days and its sign is kept apart: -1.25 gives "-", 1 day and 6 hours, and 91
    // seconds beyond an hour give 1, 1 and 31. Half a second rounds up to a whole one, and zero
    // counts as "+".
    for (const Case& c :
         {Case{-1.25, "-", 1, 6, 0, 0}, Case{1.75, "+", 1, 18, 0, 0}, Case{0, "+", 0, 0, 0, 0},
          Case{1.0 / 24 + 91.0 / 86400, "+", 0, 1, 1, 31}, Case{-0.5 / 86400, "-", 0, 0, 0, 1}}) {
        AccessInfo source;
        source.TimeShift = c.shift;
        source.TemplateAlias = "L1";
        source.Filename = "C:\\Data\\Line1.jxt";
        source.TemplateTitle = "Line One";
        const PropertiesFill f = PropertiesFillOf(source, 3);
        EXPECT_EQ(f.sign, c.sign) << c.shift;
        EXPECT_EQ(std::vector<int>({f.days, f.hours, f.minutes, f.seconds}),
                  std::vector<int>({c.days, c.hours, c.minutes, c.seconds}))
            << c.shift;
        EXPECT_EQ(f.alias + "|" + f.path + "|" + f.title, "L1|C:\\Data\\Line1.jxt|Line One");
    }
}

TEST_F(ModelTest, LoadPropertiesHandsTheFillToTheWindow) {
    Merge().Sources.Add("a.jxt", "")->TimeShift = -1.25;
    RecordingWindow window;
    SetMergeWindow(&window);
    // Sources are numbered from 1, so this is the one just added.
    LoadProperties(1);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"ShowProperties"}));
    EXPECT_EQ(window.fill.sign, "-");
    EXPECT_EQ(window.fill.hours, 6);
}

TEST_F(ModelTest, TheEarliestSourceTiesToTheLowerNumber) {
    struct Case {
        std::vector<double> stamps;
        int expected;
    };
    // Entry 0 belongs to no source and is passed over although its 0 is the smallest. In the first
    // case source 1 is used up at -1 and sources 2 and 3 tie at 5.5, so 2 is chosen. A lone
    // 9.9E+99 is not chosen either, and the answer is -1 as with no sources.
    for (const Case& c : {Case{{0, -1, 5.5, 5.5}, 2}, Case{{0, -1, -1}, -1}, Case{{0}, -1},
                          Case{{0, 9.9E+99}, -1}, Case{{0, 7, 3, 3.5}, 2}}) {
        Merge().SourceStamps = c.stamps;
        EXPECT_EQ(GetEarliestSource(), c.expected);
    }
}

TEST_F(ModelTest, TemporaryBaseNamesLeaveNoFile) {
    const std::string a = GetTempBaseName("JX"), b = GetTempBaseName("JX");
    EXPECT_NE(a, b);
    // The names follow TMPDIR, which the fixture has pointed at Tmp().
    EXPECT_EQ(std::filesystem::path(a).parent_path(), std::filesystem::path(Tmp()));
    // A result of 0 from rfind at position 0 means that the name begins with the prefix.
    EXPECT_EQ(std::filesystem::path(a).filename().string().rfind("JX", 0), 0u);
    // The names are only made up; whoever uses one has to create the file.
    EXPECT_TRUE(TmpFiles().empty());
}

TEST_F(ModelTest, TerminateEmptiesTheTargetAndUnloadsTheWindow) {
    RecordingWindow window;
    SetMergeWindow(&window);
    CreateNewTemplate();
    Merge().Interactive = true;
    Terminate_JXMerge();
    // Terminate_JXMerge removes Date and Time too, so the size is 0 and not the 2 of a new target.
    EXPECT_EQ(Merge().TargetFields.Size(), 0);
    // Asks the window for a new application, so the calls show the unloading first and the fresh
    // start after it.
    Reset_JXMERGE();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Unload", "CreateNewApplication"}));
}

}  // namespace
}  // namespace jxmerge::testing
