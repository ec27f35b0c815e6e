#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "engine/JXaccess.h"
#include "engine/tests/EngineTestSupport.h"
#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

using namespace jxaccess;
using enginetest::CrLf;
using enginetest::ErrorOf;
using enginetest::Fixture;

namespace {

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override { temp.Write("system/JXRULES.SYS", Fixture("JXRULES.SYS")); }
    std::string Path(const std::string& relative) const { return (temp / relative).string(); }

    jxtest::TempFolder temp;
};

// Every header value and every member of every variable, as scripts read them; paths relative to
// the application folder so that two folders compare.
std::vector<std::string> Describe(JXaccess& a) {
    std::vector<std::string> out;
    auto text = [&](const vb::Variant& v) {
        std::string s = vb::CStr(v);
        if (!a.FilePath().empty() && s.starts_with(a.FilePath()))
            s = "<folder>" + s.substr(a.FilePath().size());
        return s;
    };
    for (const Property<JXaccess>& p : JXaccess::Properties()) {
        if (p.get(a).IsObject() || p.name == "Filename" || p.name == "FilePath" || p.name == "JXTdateTime" ||
            p.name == "JXDdateTime" || p.name == "RulesFilename") {
            continue;
        }
        out.push_back(std::string(p.name) + "=" + text(p.get(a)));
    }
    for (int i = 0; i <= 84; ++i) {
        out.push_back("Segment" + std::to_string(i) + "=" + std::to_string(a.AttrKey(vb::Variant(i))) + "," +
                      std::to_string(a.AttrSeg(vb::Variant(i))));
    }
    for (const FieldPtr& f : *a.Fields()) {
        for (const Property<Field>& p : Field::Properties()) {
            out.push_back(f->Name() + "." + std::string(p.name) + "=" + text(p.get(*f)));
        }
    }
    for (const std::string& name : a.RuleNames()) out.push_back("Rule=" + name);
    return out;
}

void AddStampFields(Fields& fields) {
    fields.Add("Date", "T", 8);
    fields.Add("Time", "T", 8);
}

}  // namespace

TEST_F(TemplateTest, TemplateReadWrittenAndReadAgainIsTheSame) {
    const std::string original = Fixture("full.jxt");
    temp.Write("app/press.jxt", original);
    JXaccess first;
    first.OpenFile(vb::Variant(Path("app/press.jxt")));
    ASSERT_TRUE(first.FileExists());
    ASSERT_EQ(first.Fields()->Count(), 9);

    JXaccess writer;
    writer.setOpenMode(FileUpdate);
    writer.OpenFile(vb::Variant(Path("app/press")));
    writer.UpdateJXT();
    EXPECT_EQ(temp.Read("app/press.jxt"), original);

    JXaccess again;
    again.OpenFile(vb::Variant(Path("app/press")));
    EXPECT_EQ(Describe(again), Describe(first));
}

TEST_F(TemplateTest, FullTemplateReadsEveryKey) {
    temp.Write("app/press.jxt", Fixture("full.jxt"));
    JXaccess a;
    a.OpenFile(vb::Variant(Path("app/press")));
    const std::string folder = Path("app/");
    EXPECT_EQ(a.Title(), "Press line 3");
    EXPECT_DOUBLE_EQ(a.Version(), 5.1);
    EXPECT_EQ(a.History(), -1);
    EXPECT_EQ(a.LogFile(), folder + "audit\\trail.log");
    EXPECT_EQ(a.HelpFile(), "D:\\help\\press.hlp");
    EXPECT_DOUBLE_EQ(a.LimitPercent(), 12.5);
    EXPECT_EQ(a.LimitMax(), 90);
    EXPECT_EQ(a.AttrIntervalTime(), "08:00");
    EXPECT_EQ(a.AttrKeys(), 3);
    EXPECT_EQ(a.AttrKey(vb::Variant(3)), 9);
    EXPECT_EQ(a.RecordLen(), 98);

    const FieldPtr lot = a.Fields()->Item(3);
    EXPECT_EQ(lot->InputFile(), "DDE:Excel|Sheet1!R1C1");
    EXPECT_EQ(lot->OutputFile(), folder + "out\\lot.txt");
    EXPECT_EQ(lot->Pos(), 18);
    const FieldPtr count = a.Fields()->Item(5);
    EXPECT_EQ(count->InputFile(), "\\\\plant\\count.txt");
    EXPECT_EQ(count->TGTflag(), "F");
    EXPECT_DOUBLE_EQ(count->TGT(), 200);
    EXPECT_EQ(count->UWLflag(), "B");
    EXPECT_EQ(count->Rules(), "CA");
    EXPECT_EQ(count->Pos(), 32);
    EXPECT_EQ(a.Fields()->Item(8)->Calculation(), "@AVG(5)*100");
    EXPECT_EQ(a.Layout()[8].Mask, "ZZZZ.Z");
    EXPECT_EQ(a.Layout()[8].Calc, "@AVG(5)*100");
    EXPECT_EQ(a.Fields()->Item(9)->Pos(), 87);
}

TEST_F(TemplateTest, NewApplicationIsWrittenInTheTemplateLayout) {
    JXaccess a;
    std::filesystem::create_directories(temp / "new");
    const std::string folder = Path("new/");
    a.setTitle("Line 1");
    a.setLimitPercent(0.5);
    a.setLogFile(folder + "audit/trail.log");
    AddStampFields(*a.Fields());
    FieldPtr diameter = a.Fields()->Add("Diameter", "N", 6, 2);
    diameter->setUSLflag("F");
    diameter->setUSL(12.3456);
    diameter->setUCL(50);  // a calculated limit writes no value
    diameter->setLSLflag("B");
    diameter->setUnits("mm");
    FieldPtr op = a.Fields()->Add("Operator", "P", 10);
    op->setPopup(folder + "popups/ops");
    op->setKeyID(2);
    a.Fields()->Add("Odd", "X", 3)->setFieldType("X");
    a.setOpenMode(FileCreate);
    a.OpenFile(vb::Variant(folder + "line1.jxd"));

    const std::vector<std::string> stamp = {
        "   XREF         =",   "   TYPE         = T", "   LENGTH       = 8", "   SAMPLE       = 0",
        "   UCASE        = N", "   REQUIRED     = N", "   INPUT        =",   "   OUTPUT       =",
        "   UNITS        =",   "   CATEGORY     =",   "   HELPFILE     ="};
    std::vector<std::string> want = {"[GENERAL]",
                                     "   VERSION      = 5",
                                     "   TITLE        = Line 1",
                                     "   LOCKVAR      = 2",
                                     "   HISTORY      = 100",
                                     "   XAXIS        = 2",
                                     "   ANNOTATE1    = 1",
                                     "   ANNOTATE2    = 2",
                                     "   PREPROCESS   =",
                                     "   LOGFILE      = audit/trail.log",
                                     "   POSTPROCESS  =",
                                     "   AUTONUMBER   = 0",
                                     "   HELPFILE     =",
                                     "   LIMITPERCENT = .5",
                                     "   LIMITMIN     = 20",
                                     "   LIMITMAX     = 100",
                                     "   SECLEVEL     =",
                                     "   SECVARIABLE  = 0",
                                     "",
                                     "[SYSTEM]",
                                     "   RECORDLEN    = 41",
                                     "   FIELDS       = 5",
                                     "",
                                     "[RULES]",
                                     "   RULE         = R1",
                                     "   RULE         = R2",
                                     "   RULE         = R3",
                                     "",
                                     "[ATTRIBUTE]",
                                     "   UNITS        = 0",
                                     "   UNITSDESC    =",
                                     "   FREQDESC     =",
                                     "   WEIGHT       = 0",
                                     "   WEIGHTDESC   =",
                                     "   DOWNTIME     = 0",
                                     "   NORMAL       = 0",
                                     "   NORMALDESC   =",
                                     "   INTERVAL     = 0",
                                     "   INTERVALTIME = 00:00",
                                     "   INTERVALDESC =",
                                     "",
                                     "[FIELD]",
                                     "   NAME         = Date"};
    want.insert(want.end(), stamp.begin(), stamp.end());
    want.insert(want.end(), {"", "[FIELD]", "   NAME         = Time"});
    want.insert(want.end(), stamp.begin(), stamp.end());
    want.insert(want.end(), {"",
                             "[FIELD]",
                             "   NAME         = Diameter",
                             "   XREF         =",
                             "   TYPE         = N",
                             "   LENGTH       = 6",
                             "   DECIMALS     = 2",
                             "   SAMPLE       = 0",
                             "   REQUIRED     = N",
                             "   REPORTTYPE   = V",
                             "   LIMITMETHOD  = 0",
                             "   TARGETMETHOD = 0",
                             "   MAX          = 999.99",
                             "   USL          = F12.346",
                             "   UCL          = C",
                             "   UWL          = C",
                             "   TGT          = C",
                             "   LWL          = C",
                             "   LCL          = C",
                             "   LSL          = B",
                             "   MIN          = -99.99",
                             "   RULES        = ABC",
                             "   INPUT        =",
                             "   OUTPUT       =",
                             "   UNITS        = mm",
                             "   CATEGORY     =",
                             "   HELPFILE     =",
                             "   RELATION     = 000,000,000,000,000,000,000,000,000,000,000,000",
                             "",
                             "[FIELD]",
                             "   NAME         = Operator",
                             "   XREF         =",
                             "   TYPE         = P",
                             "   LENGTH       = 10",
                             "   SAMPLE       = 0",
                             "   REQUIRED     = N",
                             "   UCASE        = N",
                             "   INPUT        =",
                             "   OUTPUT       =",
                             "   POPUP        = popups/ops",
                             "   COMPDATA     = 0",
                             "   KEYID        = 2",
                             "   UNITS        =",
                             "   CATEGORY     =",
                             "   HELPFILE     =",
                             "",
                             "[FIELD]"});
    EXPECT_EQ(temp.Read("new/line1.jxt"), CrLf(want));

    // Read back: the default range stays, positions follow, the odd variable is not a variable.
    EXPECT_EQ(a.OpenMode(), FileUpdate);
    ASSERT_EQ(a.Fields()->Count(), 4);
    EXPECT_DOUBLE_EQ(diameter->Maximum(), 999.99);
    EXPECT_DOUBLE_EQ(a.Fields()->Item(3)->Minimum(), -99.99);
    EXPECT_DOUBLE_EQ(a.Fields()->Item(3)->USL(), 12.346);
    EXPECT_EQ(a.Fields()->Item(4)->Pos(), 32);
    EXPECT_EQ(a.Fields()->Item(4)->Popup(), folder + "popups/ops");
    EXPECT_EQ(a.RecordLen(), 41);
}

TEST_F(TemplateTest, WriterNumberForms) {
    JXaccess a;
    AddStampFields(*a.Fields());
    FieldPtr count = a.Fields()->Add("Count", "N", 4);
    count->setUSLflag("F");
    count->setUSL(50);
    a.setAttrKeys(3);  // rebuilt from the variables: none without a units field
    a.setOpenMode(FileCreate);
    a.OpenFile(vb::Variant(Path("count")));
    const std::string text = temp.Read("count.jxt");
    EXPECT_NE(text.find("   MAX          = 9999\r\n"), std::string::npos);
    EXPECT_NE(text.find("   MIN          = -999\r\n"), std::string::npos);
    EXPECT_NE(text.find("   USL          = F50.0\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SEGMENT"), std::string::npos);
    EXPECT_EQ(a.AttrKeys(), 0);
}

TEST_F(TemplateTest, ReaderEdgeCases) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string tail;  // bytes after the last CR LF
        std::function<void(JXaccess&)> check;
    };
    const std::vector<Case> cases = {
        {"key case and first equals sign",
         {"[general]", "title = Line 3 = east"},
         "",
         [](JXaccess& a) { EXPECT_EQ(a.Title(), "Line 3 = east"); }},
        {"tab inside a value",
         {"[GENERAL]", "TITLE=A\tB"},
         "",
         [](JXaccess& a) { EXPECT_EQ(a.Title(), "A B"); }},
        {"last line without line end",
         {"[GENERAL]", "TITLE=kept"},
         "TITLE=lost",
         [](JXaccess& a) { EXPECT_EQ(a.Title(), "kept"); }},
        {"integer rounding and leading numbers",
         {"[GENERAL]", "LOCKVAR=2.5", "HISTORY=3.5", "LIMITPERCENT=2,5", "XAXIS=12abc"},
         "",
         [](JXaccess& a) {
             EXPECT_EQ(a.LockVar(), 2);
             EXPECT_EQ(a.History(), 4);
             EXPECT_DOUBLE_EQ(a.LimitPercent(), 2);
             EXPECT_EQ(a.Xaxis(), 12);
         }},
        {"missing keys keep the defaults",
         {"[GENERAL]", "TITLE=T"},
         "",
         [](JXaccess& a) {
             EXPECT_EQ(a.LimitMax(), 100);
             EXPECT_EQ(a.AttrIntervalTime(), "00:00");
         }},
        {"limit flags",
         {"[FIELD]", "NAME=Date", "[FIELD]", "NAME=Time", "[FIELD]", "NAME=X", "TYPE=n", "LENGTH=6",
          "DECIMALS=2", "USL=F12.345", "UCL=C", "LSL=f5"},
         "",
         [](JXaccess& a) {
             const FieldPtr x = a.Fields()->Item(3);
             EXPECT_EQ(x->FieldType(), "N");
             EXPECT_EQ(x->USLflag(), "F");
             EXPECT_DOUBLE_EQ(x->USL(), 12.345);
             EXPECT_EQ(x->UCLflag(), "C");
             EXPECT_DOUBLE_EQ(x->UCL(), 0);
             EXPECT_EQ(x->LSLflag(), "F");
             EXPECT_DOUBLE_EQ(x->LSL(), 5);
             EXPECT_EQ(a.Layout()[3].Mask, "ZZZ.ZZ");
             EXPECT_DOUBLE_EQ(x->Maximum(), 999.99);
             EXPECT_DOUBLE_EQ(x->Minimum(), -99.99);
             EXPECT_EQ(x->Pos(), 18);
         }},
        {"positions skip unknown types; keys before NAME set nothing",
         {"[FIELD]", "NAME=Date", "LENGTH=8", "[FIELD]", "TYPE=N", "NAME=Time", "[FIELD]", "NAME=Odd",
          "TYPE=Q", "[FIELD]", "NAME=Mask", "TYPE=N", "LENGTH=5", "DECIMALS=4", "[FIELD]", "NAME=Last"},
         "",
         [](JXaccess& a) {
             EXPECT_EQ(a.Fields()->Item(2)->FieldType(), "T");
             EXPECT_EQ(a.Fields()->Item(3)->Pos(), 0);
             EXPECT_EQ(a.Fields()->Item(4)->Pos(), 18);
             EXPECT_EQ(a.Layout()[4].Mask, ".ZZZZ");
             EXPECT_DOUBLE_EQ(a.Fields()->Item(4)->Maximum(), 0.9999);
             EXPECT_DOUBLE_EQ(a.Fields()->Item(4)->Minimum(), 0);
             EXPECT_EQ(a.Fields()->Item(5)->Pos(), 31);
         }},
        {"an empty NAME numbers the variable",
         {"[FIELD]", "NAME=", "[FIELD]", "NAME="},
         "",
         [](JXaccess& a) { EXPECT_EQ(a.Fields()->Item(2)->Name(), "V2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.Write("edge.jxt", CrLf(c.lines) + c.tail);
        JXaccess a;
        a.OpenFile(vb::Variant(Path("edge")));
        ASSERT_TRUE(a.FileExists());
        c.check(a);
    }
}

TEST_F(TemplateTest, Utf16TemplateReadsLikeAnsi) {
    const std::string text = CrLf({"[GENERAL]",
                                   "TITLE=Gr\xFC\xDF"
                                   "e",
                                   "[FIELD]", "NAME=Date"});
    temp.Write("wide.jxt", files::Windows1252ToUtf16Le(text, true));
    JXaccess a;
    a.OpenFile(vb::Variant(Path("wide")));
    EXPECT_EQ(a.Title(),
              "Gr\xFC\xDF"
              "e");
    EXPECT_EQ(a.Fields()->Count(), 1);
}

TEST_F(TemplateTest, ReaderErrorsReachTheCaller) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int error;
    };
    std::vector<std::string> manyRules = {"[RULES]"};
    for (int i = 0; i < 27; ++i) manyRules.push_back("RULE=R" + std::to_string(i));
    const std::vector<Case> cases = {
        {"integer overflow", {"[GENERAL]", "LOCKVAR=40000"}, 6},
        {"segment without comma", {"[ATTRIBUTE]", "SEGMENT=4"}, 5},
        {"more than 26 rule lines", manyRules, 9},
        {"decimals not below the length", {"[FIELD]", "NAME=X", "TYPE=N", "LENGTH=2", "DECIMALS=2"}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp.Write("bad.jxt", CrLf(c.lines));
        JXaccess a;
        EXPECT_EQ(ErrorOf([&] { a.OpenFile(vb::Variant(Path("bad"))); }), c.error);
    }
}

TEST_F(TemplateTest, FailedWriteKeepsTheOldTemplateAndTheOpenApplication) {
    temp.Write("app/press.jxt", Fixture("full.jxt"));
    JXaccess a;
    a.setOpenMode(FileUpdate);
    a.OpenFile(vb::Variant(Path("app/press")));
    a.setTitle("Changed");
    files::SetWriteFaultForTesting(ENOSPC);
    const int error = ErrorOf([&] { a.UpdateJXT(); });
    files::SetWriteFaultForTesting(0);
    EXPECT_EQ(error, 61);
    EXPECT_EQ(temp.Read("app/press.jxt"), Fixture("full.jxt"));
    EXPECT_TRUE(a.FileExists());
    EXPECT_EQ(a.Fields()->Count(), 9);
    EXPECT_EQ(a.OpenMode(), FileUpdate);

    a.UpdateJXT();
    JXaccess b;
    b.OpenFile(vb::Variant(Path("app/press")));
    EXPECT_EQ(b.Title(), "Changed");
}
