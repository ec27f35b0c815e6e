/*
 * Loads sample variables and takes a picture of each type's page, of the display-only page and of
 * the open formula builder. Nothing is compared, so the pictures are there to be looked at.
 */
#include "controls/varinfo/tests/qt/VarInfoFixture.h"

namespace varinfotest {
namespace {

class Screenshots : public VarInfoTest {
public:
    // One field carries values for several types at once, and the type decides which of them its
    // page shows.
    jxaccess::FieldPtr Variable(const std::string& type) {
        auto f = MakeField("Diameter", type);
        f->setUnits("mm");
        f->setUSLflag("F");
        f->setUSL(12.5);
        f->setUCLflag("F");
        f->setUCL(11);
        f->setRules("AC");
        f->setCalculation("V4*2");
        f->setAvgCount(5);
        f->setCategory("Shaft");
        f->setInputFile("C:\\Data\\gauge.io");
        return f;
    }
};

TEST_F(Screenshots, EveryTypePageInFullEditing) {
    // Two levels and one field, which makes level 2 and field 1, set in the loop below, valid
    // choices. Both files are written before the first Load.
    temp.Write("pop/DEFECTS.ypt", "\"Defects\"\r\n2\r\n2,\"Area\"\r\n2,\"Kind\"\r\n1\r\n1,10,\"Text\"\r\n");
    temp.Write("system/JXUNITS.SYS", "Millimetre,mm\r\nKilogram,kg\r\n");
    GiveFields({MakeField("Date", "T", 8, 0), MakeField("Time", "T", 8, 0), MakeField("Key", "P"),
                MakeField("Diameter", "N")},
               4);
    for (const char* type : {"A", "C", "L", "N", "P", "R", "T"}) {
        auto f = Variable(type);
        f->setPopup("DEFECTS");
        f->setKeyID(2);
        f->setCompData(1);
        f->setLookup(3);
        Load(f, kFullEditing);
        Screenshot(std::string("full_") + type);
    }
}

TEST_F(Screenshots, NumericInDisplayOnly) {
    Load(Variable("N"), kDisplayOnly);
    Screenshot("display_N");
}

TEST_F(Screenshots, OpenFormulaBuilder) {
    GiveFields({MakeField("Date", "T", 8, 0), MakeField("Time", "T", 8, 0), MakeField("Ratio", "C")}, 3);
    Load(Variable("C"), kFullEditing);
    // The click opens the builder, so it must come before the picture.
    control->cmdCalc_Click();
    Screenshot("builder");
}

}  // namespace
}  // namespace varinfotest
