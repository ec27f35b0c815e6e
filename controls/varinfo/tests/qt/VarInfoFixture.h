/*
 * Builds a fresh variable editor for each test, with its own temporary folders, and turns the
 * control's signals into strings that a test can compare as one ordered list. A test normally
 * gives the variable list with GiveFields, loads one field with Load, and then acts through Pick,
 * Type and Leave. Those helpers drive the widgets and the control's handlers directly, so a test
 * need not show a window. Message boxes are read separately, through the headless dialog log.
 */
#pragma once
// A variable editor control on the offscreen platform, its events recorded in order, with a
// temporary system folder (rules, units) and popup folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/varinfo/OpenFileDialog.h"
#include "controls/varinfo/qt/ucVarInfo.h"
#include "controls/varinfo/tests/MessageLog.h"
#include "platform/qt/tests/QtTestApp.h"
#include "testing/TempFolder.h"

namespace varinfotest {

using jxvarinfo::qt::kDisplayOnly;
using jxvarinfo::qt::kFullEditing;
using jxvarinfo::qt::kLimitedEditing;
using jxvarinfo::qt::ucVarInfo;
using Events = std::vector<std::string>;

// The defaults of length 6 and 2 decimals are the values that many expected texts and events in
// the tests are built on.
inline jxaccess::FieldPtr MakeField(const std::string& name, const std::string& type, int16_t length = 6,
                                    int16_t decimals = 2) {
    auto f = std::make_shared<jxaccess::Field>();
    f->setName(name);
    f->setFieldType(type);
    f->setLength(length);
    f->setDecimals(decimals);
    f->setRules("");
    return f;
}

// Must stay the first base of VarInfoTest: Qt needs its application object before any widget is
// constructed.
struct WithApp {
    WithApp() { qttest::App(); }
};

class VarInfoTest : public WithApp, public HeadlessTest {
public:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The preset outlives a single control, so it is reset to keep one test from affecting the
        // next.
        jxvarinfo::ResetOpenFilePresetForTesting();
        temp.Write(
            "system/JXRULES.SYS",
            "[RULE]\r\nCODE=R1\r\nDESC1=One\r\n[RULE]\r\nCODE=R2\r\nDESC1=Two\r\n[RULE]\r\nCODE=R3\r\nDESC1="
            "Three\r\nDESC2=more\r\n[RULE]\r\nCODE=R4\r\nDESC1=Four\r\n");
        std::filesystem::create_directories(temp / "pop");
        control = std::make_unique<ucVarInfo>();
        QObject::connect(control.get(), &ucVarInfo::DataChanged, [this] { events.push_back("DataChanged"); });
        QObject::connect(control.get(), &ucVarInfo::Cancel, [this] { events.push_back("Cancel"); });
        QObject::connect(control.get(), &ucVarInfo::StructureChange,
                         [this] { events.push_back("StructureChange"); });
        // The names are copied into the event text while the signal is running, because the
        // arguments are references that belong to the sender.
        QObject::connect(control.get(), &ucVarInfo::NameChanged, [this](std::string& o, std::string& n) {
            events.push_back("NameChanged(" + o + "," + n + ")");
        });
        QObject::connect(control.get(), &ucVarInfo::TypeChanged, [this](std::string& o, std::string& n) {
            events.push_back("TypeChanged(" + o + "," + n + ")");
        });
        // Has to come before any source field is set, since the control refuses a field while it
        // has no popup directory.
        control->setPopupDirectory(PopFolder());
    }

    std::string PopFolder() const { return (temp / "pop").string() + "\\"; }

    void Load(const jxaccess::FieldPtr& field, int32_t mode) {
        // The mode is set before the field, so the page is loaded under the mode the test asks
        // for.
        control->setReadOnly(mode);
        control->setSourceField(field);
    }

    // The template's variables, the edited one at `index`.
    void GiveFields(const std::vector<jxaccess::FieldPtr>& fields, int16_t index) {
        // Slot 0 is left null so that positions match the V1, V2 numbering: index 1 means the
        // first field passed in.
        list.assign(1, nullptr);
        for (const jxaccess::FieldPtr& field : fields) list.push_back(field);
        control->FieldArray(list, index);
    }

    jxvarinfo::qt::VarInfoForm& F() { return control->Form(); }

    // As the user picks an entry.
    static void Pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand.
        emit list->activated(index);
    }
    void Leave(QWidget* box) { control->Box_Validate(box); }
    static void Type(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::vector<std::string> Items(const QComboBox* list) {
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
        return items;
    }
    // The control is usually not shown, and isVisible would then be false for every child.
    // isHidden tells whether the widget itself was hidden.
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }

    void Screenshot(const std::string& name) {
        control->show();
        (void)QTest::qWaitForWindowExposed(control.get());
        const std::string path = std::string(JX_BUILD_DIR) + "/varinfo_" + name + ".png";
        ASSERT_TRUE(control->grab().save(QString::fromStdString(path)));
    }

    // Declared before the control so that the folder is still there when the control is destroyed.
    jxtest::TempFolder temp;
    std::unique_ptr<ucVarInfo> control;
    std::vector<jxaccess::FieldPtr> list;
    Events events;
};

}  // namespace varinfotest
