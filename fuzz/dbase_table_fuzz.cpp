// A dBase III table, read and queried as the popup lists are.
#include "fuzz/FuzzInput.h"
#include "platform/dbase/Index.h"
#include "platform/dbase/Table.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    // COUNT is numeric with a width of 5, so its values below are padded on the left by hand: "
    // 12" is three blanks and two digits.
    dbase::Table table({{"CODE", 'C', 6, 0}, {"TEXT", 'C', 20, 0}, {"COUNT", 'N', 5, 0}});
    table.AddRow({"A1", "First", "    3"});
    table.AddRow({"B2", "Second", "   12"});
    return {dbase::TableBytes(table, 45000)};
}

void Feed(std::string_view bytes) {
    Put("table.dbf", bytes);
    const dbase::Table table = dbase::ReadTable(InFolder("table.dbf"));
    // The text is dropped: each cell is fetched only so that the reader's conversion runs on it.
    for (size_t row = 0; row < table.Rows().size(); ++row)
        for (size_t column = 0; column < table.Columns().size(); ++column) table.Text(row, column);
    // Column 0 is used below, so a table read without columns stops here.
    if (!table.Columns().empty()) {
        dbase::SelectLike(table, 0, "A*");
        if (table.Columns()[0].type == 'C') dbase::IndexBytes(table, 0);
    }
}

}  // namespace jxfuzz
