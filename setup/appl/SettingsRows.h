#pragma once
// The rows of the Application Settings list, the text each shows, the variable choices of the list
// editor and the moves between rows.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JXaccess.h"
#include "setup/appl/EditorState.h"

namespace jxappl {

inline constexpr int kHeaderCode = -1;
inline constexpr std::string_view kNoVariable = "V0 - NONE";
inline constexpr std::string_view kAllHistory = "ALL";

enum class RowKind { TopHeader, SectionHeader, Setting };
enum class SettingEditor { None, Text, TextWithPicker, AllVariables, NumericVariables, Time, Security };

struct SettingRow {
    std::string_view caption;
    int code;
    RowKind kind;
};

// Rows 1 to 37 of the list (row 0 is the empty title row): element i is row i + 1.
const std::array<SettingRow, 37>& SettingRows();
SettingEditor EditorOf(int code);

// "V<n> - <Name>", "V0 - NONE" for 0, "V<n> - " for a number no variable has.
std::string VariableReference(int number, const VariableArray& variables);
// The value cell of a setting as the template holds it now ("" for header rows).
std::string SettingValueText(const jxaccess::JXaccess& access, const VariableArray& variables, int code);
// The text editor's content for the setting.
std::string SettingEditText(const jxaccess::JXaccess& access, int code);

// "V0 - NONE", then "V<n> - <type lower case> - <Name>"; above code 11 only C, A, R and N variables.
std::vector<std::string> VariableListItems(const VariableArray& variables, int code);
// The item the list editor shows selected for the stored number; -1 for none.
int VariableListSelection(const std::vector<std::string>& items, int code, int storedNumber);
// The stored variable number of a setting that picks a variable.
int StoredVariable(const jxaccess::JXaccess& access, int code);

// Next and Previous over the codes of rows 0..n (index = row): header rows skipped, wrapping round.
int NextSettingRow(const std::vector<int>& codes, int row);
int PreviousSettingRow(const std::vector<int>& codes, int row);

struct SecurityFunction {
    char key;
    std::string_view caption;
};
inline constexpr std::array<SecurityFunction, 7> kSecurityFunctions = {{{'T', "TEMPLATE"},
                                                                        {'A', "ADD"},
                                                                        {'E', "EDIT"},
                                                                        {'D', "DELETE"},
                                                                        {'I', "INSERT"},
                                                                        {'C', "COPY"},
                                                                        {'V', "VIEWS MGR"}}};
using SecurityChecks = std::array<bool, kSecurityFunctions.size()>;
// Every box from the stored letters (case-sensitive): present ones checked, the others cleared.
SecurityChecks ChecksFromSecLevel(std::string_view secLevel);
// The checked keys in the list's fixed order.
std::string SecLevelFromChecks(const SecurityChecks& checks);

// The file picker of the batch and log file rows.
std::string FilePickerFilter(int code);
// The typed path's folder, else the application's.
std::string FilePickerFolder(std::string_view typedPath, const std::string& applicationFolder);

}  // namespace jxappl
