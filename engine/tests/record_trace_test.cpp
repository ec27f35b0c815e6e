/*
 * Points the JX_TRACE environment variable at a file in the test's temporary folder, runs writes
 * and moves on a JXaccess and searches the file for one tab-separated line per call, ending in the
 * method name and the record number. The tracer is reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/tests/RecordFixture.h"
#include "platform/trace/Trace.h"

using namespace jxaccess;
using namespace enginetest;

namespace {

// Record moves trace their record numbers; tracing is on for each test.
class RecordTraceTest : public RecordTest {
protected:
    void SetUp() override {
        trace::ResetForTesting();
        setenv("JX_TRACE", Path("trace.log").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("JX_TRACE");
        trace::ResetForTesting();
    }
    std::string Lines() const { return temp.Read("trace.log"); }
};

}  // namespace

TEST_F(RecordTraceTest, WritesAndMovesTraceTheirRecordNumbers) {
    JXaccess a;
    Open(a, FileUpdate, LineTemplate());
    Append(a, "24-01-05", "08:00:00");
    Append(a, "24-01-05", "09:00:00");
    a.GetRecord(vb::Variant(1));
    a.GetNext();
    a.GetPrev();
    a.InitRecord();
    a.setValue(vb::Variant(1), vb::Variant("24-01-05"));
    a.setValue(vb::Variant(2), vb::Variant("08:30:00"));
    // 08:30 belongs between record 1 (08:00) and record 2 (09:00), so the inserted record is
    // expected to be traced as number 2.
    a.InsertRecord();
    const std::string lines = Lines();
    for (const char* line : {"\tJXAccessClass\tPutRecord\t1\r\n", "\tJXAccessClass\tPutRecord\t2\r\n",
                             "\tJXAccessClass\tGetRecord\t1\r\n", "\tJXAccessClass\tGetNext\t2\r\n",
                             "\tJXAccessClass\tGetPrev\t1\r\n", "\tJXAccessClass\tInsertRecord\t2\r\n"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << lines;
}
