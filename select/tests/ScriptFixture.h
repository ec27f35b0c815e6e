#pragma once
// An application opened in the selection engine with user scripts written in either script language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "select/ScriptProcedures.h"
#include "select/tests/AppFixture.h"

namespace jxselect::testing {

enum class Language { VBScript, JScript };

// The same script in each language. A JScript text that comes first names its language on its first
// line.
struct Code {
    std::string vbs;
    std::string js;
};

class ScriptFixture : public AppFixture, public ::testing::WithParamInterface<Language> {
protected:
    bool IsVBScript() const { return GetParam() == Language::VBScript; }
    std::string Pick(const Code& code) const { return IsVBScript() ? code.vbs : code.js; }
    void WriteGlobal(const Code& code) { temp.Write("system/JXscript.jxx", Pick(code)); }
    void WriteApplication(const Code& code) { files::WriteAllBytes(Base() + ".jxx", Pick(code)); }
    void WriteSecurity(const Code& code) { temp.Write("system/jxsecure.jxx", Pick(code)); }

    std::string Run(const std::string& name) { return RunScriptProcedure(name, select, repository); }
    const std::vector<ui::Shown>& Messages() const { return ui::headless::Log(); }

    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
};

inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param == Language::VBScript ? "VBScript" : "JScript";
}

}  // namespace jxselect::testing
