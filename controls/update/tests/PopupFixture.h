#pragma once
// Small popup sets written with the dBase tables of the platform: a template, a table and an
// index file in a temporary folder.
#include <string>
#include <vector>

#include "platform/dbase/Table.h"
#include "platform/fs/File.h"
#include "testing/TempFolder.h"

namespace jxupdate::testing {

struct PopupItem {
    std::string tableKey;  // 2 x levels characters
    std::string description;
    std::string note;
    bool deleted = false;
};

// Three levels: classes, defects, details; "99" items are "other" answers.
inline std::vector<PopupItem> ThreeLevels() {
    return {{"    01", "Paint", "p"},        {"    02", "Surface", "s"},  {"    99", "Other class", ""},
            {"01  01", "Run", "r"},          {"01  02", "Scratch", "sc"}, {"01  03", "Sag", "sa"},
            {"01  99", "Other paint", ""},   {"010201", "Deep", "d"},     {"010202", "Shallow", "sh"},
            {"010299", "Other scratch", ""}, {"02  01", "Dent", "de"},    {"02  02", "", ""},
            {"01  04", "Gone", "g", true}};
}

// Writes NAME.ypt, NAME.ypd (and NAME.ypi when asked) into `folder` below the temporary folder.
inline void WritePopup(const jxtest::TempFolder& temp, const std::string& name, int levels,
                       const std::vector<PopupItem>& items, bool index = true,
                       const std::string& folder = "popups") {
    std::string text = "\"Defects of " + name + "\"\r\n" + std::to_string(levels) + "\r\n";
    const char* questions[] = {"Class?", "Defect?", "Detail?", "Level 4?"};
    for (int k = 0; k < levels; ++k) text += "2,\"" + std::string(questions[k % 4]) + "\"\r\n";
    text += "2\r\n1,20,\"DESC\"\r\n21,10,\"NOTE\"\r\n";
    temp.Write(folder + "/" + name + ".ypt", text);
    dbase::Table table({{"KEY", 'C', 2 * levels, 0}, {"DESC", 'C', 20, 0}, {"NOTE", 'C', 10, 0}});
    for (const PopupItem& item : items) {
        if (static_cast<int>(item.tableKey.size()) != 2 * levels) continue;
        dbase::Row row;
        row.deleted = item.deleted;
        row.values = {item.tableKey, item.description, item.note};
        row.values[1].resize(20, ' ');
        row.values[2].resize(10, ' ');
        table.AppendRow(row);
    }
    dbase::WriteTable((temp / folder / (name + ".ypd")).string(), table);
    if (index) temp.Write(folder + "/" + name + ".ypi", "index");
}

}  // namespace jxupdate::testing
