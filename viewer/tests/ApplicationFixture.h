/*
 * Gives each test its own copy of the sample's three files and a viewer state put back to its
 * start. SetUp clears the state, hooks and message log before copying, and TearDown clears them
 * again so that nothing reaches the next test. A derived fixture calls this SetUp first and this
 * TearDown last.
 */
#pragma once
// A copy of the sample application in a temporary folder, with the viewer's state reset around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/Ui.h"
#include "testing/TempFolder.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/WindowHooks.h"

namespace viewer::testing {

class SampleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening an application changes the current folder, so TearDown returns here before the
        // temporary folder is destroyed.
        startFolder_ = std::filesystem::current_path();
        ResetViewerState();
        SetVersionForTesting({5, 0, 12});
        InstallWindowHooks({});
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        std::filesystem::create_directories(temp / "apps");
        for (const char* ext : {".jxt", ".jxd", ".jxi"})
            std::filesystem::copy_file(std::string(JX_SAMPLES) + "/Line1" + ext,
                                       temp / "apps" / ("Line1" + std::string(ext)));
    }
    void TearDown() override {
        std::filesystem::current_path(startFolder_);
        InstallWindowHooks({});
        ResetViewerState();
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
    std::string AppPath(const std::string& ext = ".jxt") const {
        return (temp / "apps" / ("Line1" + ext)).string();
    }
    std::string AppFolder() const { return (temp / "apps").string(); }
    // The template put under security for opening.
    void SecureTemplate() const {
        // The label must match with its exact spacing: if it is absent, find gives npos and
        // replace throws std::out_of_range.
        std::string text = temp.Read("apps/Line1.jxt");
        const std::string plain = "SECLEVEL     =";
        text.replace(text.find(plain), plain.size(), "SECLEVEL     = T");
        temp.Write("apps/Line1.jxt", text);
    }
    // Message boxes only, in the order shown, each as "title|prompt"; other log entries are
    // skipped.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const ui::Shown& s : ui::headless::Log())
            if (s.kind == "MsgBox") prompts.push_back(s.title + "|" + s.prompt);
        return prompts;
    }

    jxtest::TempFolder temp;

private:
    std::filesystem::path startFolder_;
};

}  // namespace viewer::testing
