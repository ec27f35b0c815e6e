#pragma once
// The calls the editor's shell makes into the template save engine and the two variable pages. The
// shell only decides when to call them; the engine and the pages supply what they do.
#include <string>

#include "engine/Field.h"

namespace jxappl {

class TemplateEngine {
public:
    virtual ~TemplateEngine() = default;
    // Opens ApplicationFile, or tells the user it does not exist and changes nothing.
    virtual void Load_JXT() = 0;
    // A new application with the date and time variables, marked new and changed.
    virtual void Create_New_JXT() = 0;
    // True: saved into `path` and reloaded from it. False: the user has been told why.
    virtual bool Write_JXT(const std::string& path) = 0;
    virtual void Copy_JX_Field(const jxaccess::Field& source, jxaccess::Field& target) = 0;
    virtual void LoadScript() = 0;
    virtual void AppendDefaultScript() = 0;
    // The modal "Jexline Data Detected" dialog; its check box sets SaveDataWithTemplate.
    virtual void dlgDataSave(const std::string& recordsLabel) = 0;
};

class VariablePages {
public:
    virtual ~VariablePages() = default;
    virtual void Load_Array() = 0;
    virtual void Load_Variables() = 0;
    virtual void Display_Variable(int index) = 0;
    virtual void Enable_JXSETUP() = 0;
    virtual void Disable_JXSETUP() = 0;
    virtual void Setup_Grid() = 0;
    virtual bool Save_Grid() = 0;
    virtual void Print_Grid() = 0;
    // The variable editor control: whether it holds a field (its SourceField) and its check.
    virtual bool HoldsSourceField() const = 0;
    virtual bool Validate() = 0;
    // Moves the variable list's selection to `row`, column 0, without showing another variable.
    virtual void SelectVariableRow(int row) = 0;
};

}  // namespace jxappl
