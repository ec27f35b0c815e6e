#pragma once
// The variable information dialog as a model: a working copy of one pending result column's
// definition, which the hosted editor control edits, and the copying of chosen groups of its
// settings to other columns of the same kind.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Field.h"

namespace jxselect {

class VarInfoForm {
public:
    // "Apply these Changes:", in the order the boxes are shown.
    enum Group { Method, Limits, CalcBlank, Rules, ReportType, Category, Units, kGroupCount };
    static constexpr std::array<std::string_view, kGroupCount> kGroupCaptions = {
        "Limits Based On/Centered On",
        "Limits/Length/Decimals",
        "Calc/Blank Limits Only",
        "Rules",
        "Report Type",
        "Category",
        "Unit of Measure"};
    static constexpr std::array<std::string_view, 3> kLookIn = {"Variable Name", "Category",
                                                                "Unit of Measure"};
    static constexpr std::string_view kTitle = "Variable Information";

    struct Item {
        std::string name;
        int column = 0;  // 1-based pending result column
        bool checked = false;
    };

    // Loads the dialog for pending result column `column` (1-based).
    explicit VarInfoForm(int column);
    // Unloads when OK or Cancel has not.
    ~VarInfoForm();
    VarInfoForm(const VarInfoForm&) = delete;
    VarInfoForm& operator=(const VarInfoForm&) = delete;

    std::string Caption() const;
    const jxaccess::FieldPtr& WorkingField() const { return working_; }
    const std::string& KeptColumnName() const { return keptName_; }
    // Every pending column's name, for the list's horizontal extent.
    std::vector<std::string> ColumnNames() const;

    bool Multiple() const { return multiple_; }
    void SetMultiple(bool checked);
    int LookIn() const { return lookIn_; }
    void SelectLookIn(int index);
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& text);
    std::vector<Item>& List() { return list_; }
    // Inverts every check.
    void ClickSelect();
    bool GroupChecked(Group g) const { return groups_[g]; }
    void SetGroup(Group g, bool checked) { groups_[g] = checked; }

    // `validate` is the editor control's check, which writes its entries into the working copy.
    // True when the edit was stored and the dialog unloaded.
    bool ClickOk(const std::function<bool()>& validate);
    void ClickCancel() { Unload(); }
    // After OK, Cancel or the close box: the column gets the kept name back.
    void Unload();
    bool Unloaded() const { return unloaded_; }

private:
    void FillVariableList();
    bool Refuse(std::string_view message) const;
    bool TruncationAccepted() const;
    void ApplyGroups(jxaccess::Field& target) const;
    jxaccess::Field& ColumnField(int column) const;

    int column_;
    jxaccess::FieldPtr working_ = std::make_shared<jxaccess::Field>();
    std::string keptName_;
    bool multiple_ = false;
    int lookIn_ = 0;
    std::string filter_;
    std::vector<Item> list_;
    std::array<bool, kGroupCount> groups_{};
    bool unloaded_ = false;
};

}  // namespace jxselect
