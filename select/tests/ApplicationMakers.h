#pragma once
// For the tests of the programs that make an application whole (a view saved as an application, a
// worksheet imported into a new one): the temporary files a make leaves, a make on a full disk, and
// two makes of one application meeting, each in a forked copy of the test as two programs of a
// plant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ApplicationSet.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "select/tests/HoldingWriter.h"
#include "testing/FileSizeLimit.h"
#include "testing/ForkedProcess.h"

namespace jxtest {

// The files of `folder` whose names begin with "$".
inline std::vector<std::string> TemporaryFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : files::FindFiles((folder / "*").string()))
        if (name.starts_with("$")) names.push_back(name);
    return names;
}

// `make` on a disk too full for its records: the engine's error reaches the caller, and the
// application at `path` it would have replaced still holds the records it held, `kept` (by their
// tags in its text field `field`), with no file beginning with "$" left beside it.
inline void ExpectAFullDiskKeepsTheApplication(const std::string& path, int16_t field,
                                               const std::function<void()>& make,
                                               const std::map<std::string, int>& kept) {
    const int outcome = RunWithFileSizeLimit(8192, [&] {
        try {
            make();
        } catch (const vb::Error& e) {
            return e.Number() == vb::err::PathFileAccessError && e.Source() == "JXaccessClass" ? 1 : 2;
        }
        return 0;
    });
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(TagCounts(path, field), kept);
    EXPECT_TRUE(TemporaryFiles(std::filesystem::path(path).parent_path()).empty());
}

// A make of an application, which throws the engine's error when it is refused, and the records
// it makes: `records` of them, each holding `tag` in the tag field.
struct Maker {
    std::function<void()> make;
    std::string tag;
    int records = 0;
};

// Two makes of the application at `path` started at one moment, four times over from no
// application: each time one make follows the other or the second is refused with the engine's
// error, the application holds the records of one make alone (their tags in its text field
// `field`), and no file beginning with "$" is left beside it.
inline void ExpectMakersMeet(const std::string& path, int16_t field, const Maker& first,
                             const Maker& second) {
    for (int round = 0; round < 4; ++round) {
        for (const std::string& member :
             jxaccess::ExistingMembers(jxaccess::ApplicationBaseOf(path), jxaccess::MemberScope::Whole))
            files::deleteFile(member);
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        const auto run = [&](const Maker& maker) {
            return [&start, make = maker.make](const std::function<void()>& ready) {
                ready();
                char go = 0;
                close(start[1]);
                (void)!read(start[0], &go, 1);  // both begin when the test closes the pipe
                try {
                    make();
                } catch (const vb::Error&) {
                    return 1;
                }
                return 0;
            };
        };
        Forked one(run(first));
        Forked other(run(second));
        ASSERT_TRUE(one.Ready());
        ASSERT_TRUE(other.Ready());
        close(start[0]);
        close(start[1]);
        const int a = one.Wait(), b = other.Wait();
        EXPECT_TRUE(a == 0 || b == 0) << round;
        EXPECT_LE(a, 1) << round;
        EXPECT_LE(b, 1) << round;
        const std::map<std::string, int> tags = TagCounts(path, field);
        EXPECT_TRUE(tags == (std::map<std::string, int>{{first.tag, first.records}}) ||
                    tags == (std::map<std::string, int>{{second.tag, second.records}}))
            << round;
        EXPECT_TRUE(TemporaryFiles(std::filesystem::path(path).parent_path()).empty()) << round;
    }
}

}  // namespace jxtest
