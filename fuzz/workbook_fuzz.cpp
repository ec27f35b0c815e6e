// A workbook as the popup import, the tool library's lookup and the worksheet importer read it.
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"
#include "platform/xlsx/Workbook.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    const std::string path = InFolder("seed.xlsx");
    xlsx::WriteWorkbook(path,
                        {{"Date", "Time", "Diameter"}, {"2024-05-01", "12:00:00", "12.5"}, {"", "", "=A1"}});
    return {files::ReadAllBytes(path)};
}

void Feed(std::string_view bytes) {
    Put("book.xlsx", bytes);
    for (const bool typed : {false, true}) xlsx::ReadWorkbook(InFolder("book.xlsx"), {.typedCells = typed});
}

}  // namespace jxfuzz
