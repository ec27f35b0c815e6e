#pragma once
// Applications in the test's folder that a writer's run, killed or failed on the way, may leave
// changed: the folder's files are taken and put back whole, the record files are read as the next
// writer finds them, and replaced files go to a trash of the test's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/JXaccess.h"
#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Variant.h"
#include "select/ViewState.h"
#include "utilities/tests/ExportFixture.h"

namespace jxutil::testing {

// Files by their path relative to the test's folder, with their bytes.
using Files = std::map<std::string, std::string>;

class KilledRunFixture : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        setenv("XDG_DATA_HOME", (temp / "trash").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        ExportFixture::TearDown();
    }

    // The files a run may change: those directly in the test's folder.
    virtual Files Folder() const { return FilesIn({temp.path()}); }

    // Every file directly in `folders`.
    Files FilesIn(const std::vector<std::filesystem::path>& folders) const {
        Files all;
        for (const std::filesystem::path& folder : folders)
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                    all[std::filesystem::relative(entry.path(), temp.path()).string()] =
                        Read(entry.path().string());
        return all;
    }

    // The folder as it was when `snapshot` was taken, with no view state and no message kept.
    void Restore(const Files& snapshot) const {
        for (const auto& [name, bytes] : Folder()) std::filesystem::remove(temp / name);
        for (const auto& [name, bytes] : snapshot) files::WriteAllBytes(Path(name), bytes);
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
    }

    void MarkDeleted(const std::string& name, const std::vector<int32_t>& records) const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        for (int32_t i : records) {
            a.GetRecord(vb::Variant(i));
            a.setDeleted(true);
            a.PutRecord(vb::Variant(i));
        }
        a.CloseFile();
    }

    // Adds to `sets` the record files of the application `name` as the next open for writing leaves
    // them (it finishes or undoes an exchange cut short); false when the open found no application.
    bool AddRecordSet(Files& sets, const std::string& name) const {
        jxaccess::JXaccess a;
        a.setOpenMode(jxaccess::FileUpdate);
        a.OpenFile(vb::Variant(Path(name)));
        const bool found = a.FileExists();
        a.CloseFile();
        for (const char* extension : {".jxt", ".jxd", ".jxi", ".jxa"})
            if (files::exists(Path(name + extension))) sets[name + extension] = Read(Path(name + extension));
        return found;
    }
};

}  // namespace jxutil::testing
