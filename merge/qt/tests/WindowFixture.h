#pragma once
// Three small sources and target templates for the window tests, and the main window over a new
// merge for the tests that drive it.
#include <memory>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "merge/qt/frmMerge.h"
#include "merge/tests/MergeFixture.h"
#include "testing/QtTesting.h"

namespace jxmerge::testing {

using jxtesting::App;
using jxtesting::Screenshot;

class WindowFixture : public MergeFixture {
protected:
    // Line1: Temp, Pressure, Weight; Line2: Pressure, Operator, Weight, Speed; Line3: Pressure.
    void AddThreeSources() {
        AddSource(
            CreateApplication("line1", "Line One", {{"Temp", "N"}, {"Pressure", "N"}, {"Weight", "N"}}, {}),
            "Line1");
        AddSource(
            CreateApplication("line2", "Line Two",
                              {{"Pressure", "N"}, {"Operator", "T"}, {"Weight", "N"}, {"Speed", "N"}}, {}),
            "Line2");
        AddSource(CreateApplication("line3", "Line Three", {{"Pressure", "N"}}, {}), "Line3");
    }

    // A target template "Merged" with these cross-reference lists after Date and Time.
    void WriteTarget(const std::vector<std::string>& xrefs) {
        jxaccess::JXaccess a;
        a.setTitle("Merged");
        a.Fields()->Add("Date", "T", 8)->setXRef("0V1");
        a.Fields()->Add("Time", "T", 8)->setXRef("0V2");
        int n = 2;
        for (const std::string& xref : xrefs)
            a.Fields()->Add("Var" + std::to_string(++n), "N", 6)->setXRef(xref);
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Path("target")));
        a.CloseFile();
        Merge().TemplateFile = Path("target.jxt");
    }
};

// The main window in window mode over a new merge.
class MainWindowFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        App();
        Merge().Interactive = true;
        window = std::make_unique<qt::frmMerge>();
        SetMergeWindow(window.get());
        window->CreateNewApplication();
    }
    void TearDown() override {
        window.reset();
        WindowFixture::TearDown();
    }

    std::unique_ptr<qt::frmMerge> window;
};

}  // namespace jxmerge::testing
