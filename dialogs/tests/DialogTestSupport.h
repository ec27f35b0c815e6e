#pragma once
// Shared helpers of the dialog tests: the application object, small applications on disk, and the
// settings store of a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace dlgtest {

using jxtesting::App;

struct FieldSpec {
    std::string name;
    std::string type;
};

// A template with a title and fields, and a data file of `records` records of 10 bytes when
// `records` is not negative. Returns the template's path.
inline std::string WriteApplication(const jxtest::TempFolder& folder, const std::string& relativeBase,
                                    const std::string& title,
                                    const std::vector<FieldSpec>& fields = {{"Value", "N"}},
                                    int records = -1) {
    std::string text =
        "[GENERAL]\r\n   TITLE = " + title +
        "\r\n\r\n[SYSTEM]\r\n   RECORDLEN = 10\r\n   FIELDS = " + std::to_string(fields.size()) + "\r\n";
    for (const FieldSpec& f : fields)
        text += "\r\n[FIELD]\r\n   NAME = " + f.name + "\r\n   TYPE = " + f.type + "\r\n   LENGTH = 8\r\n";
    std::string path = folder.Write(relativeBase + ".jxt", text).string();
    if (records >= 0)
        folder.Write(relativeBase + ".jxd", std::string(static_cast<size_t>(records) * 10, ' '));
    return path;
}

// The texts of the message boxes shown since the last Clear.
inline std::vector<std::string> ShownMessages() {
    std::vector<std::string> texts;
    for (const ui::Shown& shown : ui::headless::Log()) texts.push_back(shown.prompt);
    return texts;
}

// A test's own folder, settings store and quiet headless message boxes.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    ~DialogTest() override { ui::headless::Clear(); }

    std::string Folder(const std::string& relative = "") const {
        std::string path = (temp_.path() / relative).string();
        return relative.empty() ? path + "/" : path;
    }

    jxtest::TempFolder temp_;
};

}  // namespace dlgtest
