/*
 * Works the control's file, help and clone buttons without a user. A test first queues an answer
 * or scripts the clone dialog, then calls the click handler directly, and afterwards reads the
 * recorded dialog, the boxes, the field and the events raised. File dialogs are answered and
 * recorded by the headless layer, whereas the clone dialog is handed to a callback that notes its
 * starting state and fills in the choice. Earlier choices are remembered, so the order of calls
 * within a test matters.
 */
#include <algorithm>
#include <filesystem>

#include "controls/varinfo/OpenFileDialog.h"
#include "controls/varinfo/tests/qt/VarInfoFixture.h"
#include "dialogs/qt/OpenDialog.h"
#include "platform/qt/Clipboard.h"

namespace varinfotest {
namespace {

class DialogsTest : public VarInfoTest {
public:
    // Call this only after a dialog has been shown, since back() needs a log with at least one
    // entry.
    const ui::Shown& LastDialog() {
        EXPECT_FALSE(ui::headless::Log().empty());
        return ui::headless::Log().back();
    }
};

TEST_F(DialogsTest, OneFileTwoFilesAndCancel) {
    // The path is cut after its last backslash, which stays with the folder: "C:\Data\flow.io"
    // gives "C:\Data\" and "flow.io". Folder plus a file name is therefore a full path again.
    ui::headless::QueueAnswer(ui::Answer::Text("C:\\Data\\flow.io"));
    jxvarinfo::OpenFileResult one = jxvarinfo::ShowOpenFile(0, "T", "C:\\", "All|*.*", ".IO", true);
    EXPECT_EQ(one.Count, 1);
    EXPECT_EQ(one.Folder, "C:\\Data\\");
    EXPECT_EQ(one.Files, std::vector<std::string>{"flow.io"});
    EXPECT_FALSE(one.Cancelled);
    EXPECT_EQ(LastDialog().prompt, "");

    ui::headless::QueueAnswer(ui::Answer::Files({"C:\\Data\\a.io", "C:\\Data\\b.io"}));
    jxvarinfo::OpenFileResult two = jxvarinfo::ShowOpenFile(0, "T", "C:\\", "All|*.*", ".IO", false);
    EXPECT_EQ(LastDialog().prompt, "C:\\Data\\flow.io") << "the last choice is preset";
    EXPECT_EQ(two.Count, 2);
    EXPECT_EQ(two.Folder + two.Files[0], "C:\\Data\\a.io");

    // An answer without a value stands for Cancel. The result comes back empty although two
    // earlier choices were made.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    jxvarinfo::OpenFileResult cancelled = jxvarinfo::ShowOpenFile(0, "T", "C:\\", "All|*.*", ".IO", true);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_EQ(cancelled.Count, 0);
    EXPECT_EQ(cancelled.Folder, "");
}

TEST_F(DialogsTest, ButtonsStartInTheBoxFolderOrThePopupFolder) {
    // Pointers to the handler and to the box let one loop serve three buttons. When popupFolder is
    // true the expected folder is PopFolder(), which is known only at run time, and start is
    // ignored.
    struct Case {
        void (ucVarInfo::*button)();
        QLineEdit* (*box)(jxvarinfo::qt::VarInfoForm&);
        const char* text;
        bool popupFolder;
        const char* start;
        const char* title;
    };
    // These lambdas capture nothing, so they convert to the plain function pointer that Case::box
    // holds.
    auto input = [](jxvarinfo::qt::VarInfoForm& f) { return f.txtInputFile; };
    auto output = [](jxvarinfo::qt::VarInfoForm& f) { return f.txtOutputFile; };
    auto help = [](jxvarinfo::qt::VarInfoForm& f) { return f.txtHelp; };
    // The start folder is the box text up to its last backslash, and a text without one, such as
    // "out.io", falls back to the popup folder. The DDE text shows where the buttons differ: the
    // input button goes to the popup folder, while the output button cuts the same text to
    // "DDE:App\".
    const Case cases[] = {
        {&ucVarInfo::cmdInputfile_Click, input, "C:\\Data\\flow.io", false, "C:\\Data\\",
         "Select or Type name of IO file"},
        {&ucVarInfo::cmdInputfile_Click, input, "DDE:App\\T!I", true, "", "Select or Type name of IO file"},
        {&ucVarInfo::cmdInputfile_Click, input, "", true, "", "Select or Type name of IO file"},
        {&ucVarInfo::cmdOutputFile_Click, output, "DDE:App\\T!I", false, "DDE:App\\",
         "Select or Type name of IO file"},
        {&ucVarInfo::cmdOutputFile_Click, output, "out.io", true, "", "Select or Type name of IO file"},
        {&ucVarInfo::cmdHelp_Click, help, "C:\\Help\\a.htm", false, "C:\\Help\\",
         "Select or Type name of Help file"},
    };
    for (const Case& c : cases) {
        Load(MakeField("Weight", "N"), kFullEditing);
        // Cleared after Load and before typing, so the last check of the loop covers both the
        // typing and the cancelled dialog.
        events.clear();
        Type(c.box(F()), c.text);
        ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
        ((*control).*c.button)();
        EXPECT_EQ(LastDialog().kind, "OpenFiles");
        EXPECT_EQ(LastDialog().title, c.title);
        EXPECT_EQ(LastDialog().folder, c.popupFolder ? PopFolder() : c.start) << c.text;
        EXPECT_EQ(Text(c.box(F())), c.text) << "cancel changes nothing";
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(DialogsTest, ChosenFileFillsTheBox) {
    Load(MakeField("Weight", "N"), kFullEditing);
    // Two files are answered, but the box takes only the first, and the click raises a single
    // DataChanged.
    ui::headless::QueueAnswer(ui::Answer::Files({"C:\\Help\\a.htm", "C:\\Help\\b.htm"}));
    control->cmdHelp_Click();
    EXPECT_EQ(Text(F().txtHelp), "C:\\Help\\a.htm");
    EXPECT_EQ(events, Events{"DataChanged"});
}

TEST_F(DialogsTest, ClipboardLinkNeedsNoDialog) {
    Load(MakeField("Weight", "N"), kFullEditing);
    // A link on the clipboard is used in place of a dialog: the box gets it with "DDE:" in front,
    // and the clipboard no longer holds it afterwards.
    jxqt::SetClipboardLink("Excel|Sheet1!R1C1");
    control->cmdInputfile_Click();
    EXPECT_EQ(Text(F().txtInputFile), "DDE:Excel|Sheet1!R1C1");
    EXPECT_FALSE(jxqt::ClipboardLink());
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(events, Events{"DataChanged"});
}

// Turns "/tmp/apps" into "C:\tmp\apps". The drive is put in front of whatever comes in, so the
// path must be absolute for the result to be a full one.
std::string SystemPath(const std::filesystem::path& path) {
    std::string text = "C:" + path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

class CloneTest : public VarInfoTest {
public:
    void SetUp() override {
        VarInfoTest::SetUp();
        std::filesystem::create_directories(temp / "apps");
        // copy_file throws when the target exists, so this relies on a temp folder that does not
        // hold the sample yet.
        std::filesystem::copy_file(std::filesystem::path(JX_SAMPLES) / "Line1.jxt",
                                   temp / "apps" / "Line1.jxt");
        // As the system writes paths: drive C stands for this machine's root.
        application = SystemPath(temp / "apps" / "Line1.jxt");
        control->setWorkingFolder("C:\\Work\\");
    }
    // The dialog as the user works it: the application chosen (empty: cancelled) and the variable.
    void Script(std::string file, std::string variable) {
        // The callback runs at each click, not here, so file and variable are captured by value.
        // It reads the dialog before setting anything; the other way round, preset would only
        // return the file name just set. Calling Script again replaces the choice for later
        // clicks.
        control->SetCloneDialogForTesting([this, file, variable](jxdlg::qt::OpenDialog& dialog) {
            caption = dialog.WindowCaption();
            initialPath = dialog.InitialPath();
            preset = dialog.FileName();
            showVariables = dialog.ShowVariables();
            dialog.setFileName(file);
            dialog.setSelectedField(variable);
        });
    }
    // The number is set before Load so that the control sees it when it loads the field. The
    // returned pointer is the loaded field itself, which lets a test read what the control wrote
    // to it.
    jxaccess::FieldPtr Edited(int16_t number, const std::string& type = "T") {
        auto f = MakeField("Code", type, 10, 0);
        f->setVariableNo(number);
        Load(f, kFullEditing);
        return f;
    }

    // Written by the callback in Script, so after several clicks they describe the last dialog.
    std::string application, caption, initialPath, preset;
    bool showVariables = false;
};

TEST_F(CloneTest, NumericOntoText) {
    auto f = Edited(5);
    Script(application, "4");
    control->cmdClone_Click();
    EXPECT_EQ(caption, "JX Setup 5.0");
    EXPECT_TRUE(showVariables);
    EXPECT_EQ(initialPath, "C:\\Work\\");
    // The order is part of the check: the rename, with old and new name, comes before the two
    // general events.
    EXPECT_EQ(events, (Events{"NameChanged(Code,Diameter)", "DataChanged", "StructureChange"}));
    EXPECT_EQ(f->Name(), "Diameter");
    EXPECT_EQ(f->FieldType(), "N");
    // The field had number 5 and the source was variable 4; the clone keeps neither and ends with
    // 0.
    EXPECT_EQ(f->VariableNo(), 0);
    EXPECT_TRUE(Shown(F().fraLimits));
    EXPECT_EQ(Text(F().txtName), "Diameter");
}

TEST_F(CloneTest, SecondCloneStartsInTheFirstFolder) {
    Edited(5);
    Script(application, "3");
    control->cmdClone_Click();
    // The second click overwrites what the first one recorded. The checks therefore see a dialog
    // that starts in the folder chosen before, not in the working folder from SetUp.
    control->cmdClone_Click();
    EXPECT_EQ(initialPath, SystemPath(temp / "apps") + "\\");
    EXPECT_EQ(preset, application);
}

TEST_F(CloneTest, DateAndTimeVariablesTakeOnlyTexts) {
    auto f = Edited(2);
    // Variable 4 is numeric, so cloning it onto V2 is refused with a message, before the name
    // changes or an event is raised. Variable 3 is accepted further down.
    Script(application, "4");
    control->cmdClone_Click();
    EXPECT_EQ(Messages(),
              (std::vector<Message>{{"",
                                     "Date and Time Variables (V1 and V2) must be Text Variables. "
                                     "Clone Variable type is invalid. Clone Operation Canceled."}}));
    EXPECT_EQ(f->Name(), "Code");
    EXPECT_TRUE(events.empty());
    Script(application, "3");
    control->cmdClone_Click();
    EXPECT_EQ(f->Name(), "Operator");
    EXPECT_EQ(f->VariableNo(), 0);
}

TEST_F(CloneTest, CancelNoVariableOrNoTemplateChangeNothing) {
    auto f = Edited(5);
    // The three cases are a cancelled dialog, an application without a chosen variable, and a
    // template that does not exist. The field is shared by all rounds, which works because each
    // one must leave it untouched.
    for (const auto& [file, variable] : std::vector<std::pair<std::string, std::string>>{
             {"", "4"}, {application, ""}, {(temp / "apps" / "None.jxt").string(), "4"}}) {
        Script(file, variable);
        control->cmdClone_Click();
        EXPECT_EQ(f->Name(), "Code") << file << " " << variable;
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
}  // namespace varinfotest
