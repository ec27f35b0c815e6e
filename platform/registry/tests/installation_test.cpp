/*
 * Checks when RegisterInstalledProduct may touch the store: a missing key is created for an
 * installed program, an existing one keeps its values, and a build-tree program writes nothing.
 * Each test runs on its own temporary folder, which holds both program layouts and the store file.
 */
#include "platform/registry/Installation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/tests/Support.h"
#include "platform/registry/Registry.h"

namespace registry {
namespace {

constexpr std::string_view Product = "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\JXSetup";

class Installation : public ::testing::Test {
protected:
    Installation() {
        UseStoreFile(dir_ / "config/registry.txt");
        std::filesystem::create_directories(Installed());
        // Only the installed layout gets a data folder; the tests rely on this difference from
        // BuildTree.
        std::filesystem::create_directories(std::filesystem::path(Installed()) / JX_DATA_FROM_PROGRAM);
        std::filesystem::create_directories(BuildTree());
    }
    // The override lasts for the whole process, so it is lifted before `dir_` is destroyed.
    ~Installation() override { UseStoreFile(""); }

    std::string Installed() const { return dir_ / "prefix/bin"; }
    std::string BuildTree() const { return dir_ / "build/setup/hub"; }

    fstest::TempFolder dir_;
};

TEST_F(Installation, AnInstalledProgramWritesItsMissingKey) {
    RegisterInstalledProduct(Product, Installed());
    EXPECT_TRUE(OpenKey(Product));
}

TEST_F(Installation, AKeyAlreadyThereKeepsItsValues) {
    CreateKey(Product).SetString("LastFolder", "/srv/spc/");
    RegisterInstalledProduct(Product, Installed());
    EXPECT_EQ(OpenKey(Product)->QueryString("LastFolder"), "/srv/spc/");
}

TEST_F(Installation, AProgramOfTheBuildTreeLeavesTheStoreAlone) {
    RegisterInstalledProduct(Product, BuildTree());
    RegisterInstalledProduct(Product);  // this test program, which lies in the build tree
    EXPECT_FALSE(OpenKey(Product));
    // The refusal comes before CreateKey, and OpenKey only reads, so not even an empty store file
    // may appear.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "config/registry.txt"));
}

}  // namespace
}  // namespace registry
