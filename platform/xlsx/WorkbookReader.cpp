// Reading a workbook: the zip's parts workbook.xml (sheets, active tab, defined names, date
// system), its relationships (each sheet's part), sharedStrings.xml, styles.xml (which styles are
// dates) and each sheet's cells and selection, parsed with expat.
#include <expat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/CellStyles.h"
#include "platform/xlsx/Workbook.h"

namespace xlsx {
namespace {

inline constexpr const char* kSource = "xlsx";
// No part of a workbook is read beyond this, whatever its entry declares.
inline constexpr zip_uint64_t kMaxPartBytes = zip_uint64_t{2} << 30;
inline constexpr size_t kWorkbookReaderChunkBytes = 64 * 1024;
// The 1904 date system counts its days from 1904-01-01, serial 1462 of the 1900 system.
inline constexpr double k1904Offset = 1462;
inline constexpr uint32_t kSheetErrorBase = 0x800A0000u;

[[noreturn]] void NotAWorkbook() {
    throw vb::Error(321, kSource);
}

using Attributes = std::map<std::string, std::string>;

// Element events of one XML part; names without their namespace prefix.
struct XmlHandler {
    std::function<void(const std::string&, const Attributes&)> start;
    std::function<void(const std::string&)> end;
    std::function<void(std::string_view)> text;
};

std::string LocalName(const char* name) {
    std::string n(name);
    const size_t colon = n.rfind(':');
    return colon == std::string::npos ? n : n.substr(colon + 1);
}

struct ParseState {
    XmlHandler* handler;
    XML_Parser parser;
    bool refused = false;
};

// A document type declaration could define entities that expand without bound: refused.
void ParseXml(const std::string& xml, XmlHandler& handler) {
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        XML_ParserFree);
    ParseState state{&handler, parser.get()};
    XML_SetUserData(parser.get(), &state);
    XML_SetStartDoctypeDeclHandler(parser.get(),
                                   [](void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
                                       auto& st = *static_cast<ParseState*>(data);
                                       st.refused = true;
                                       XML_StopParser(st.parser, XML_FALSE);
                                   });
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& h = *static_cast<ParseState*>(data)->handler;
            if (!h.start) return;
            Attributes map;
            for (int i = 0; attributes[i]; i += 2) map[LocalName(attributes[i])] = attributes[i + 1];
            h.start(LocalName(name), map);
        },
        [](void* data, const XML_Char* name) {
            auto& h = *static_cast<ParseState*>(data)->handler;
            if (h.end) h.end(LocalName(name));
        });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* text, int length) {
        auto& h = *static_cast<ParseState*>(data)->handler;
        if (h.text) h.text(std::string_view(text, static_cast<size_t>(length)));
    });
    if (xml.size() > static_cast<size_t>(std::numeric_limits<int>::max())) NotAWorkbook();
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_OK ||
        state.refused)
        NotAWorkbook();
}

class Archive {
public:
    explicit Archive(const std::string& path) {
        // Opened by this program, never waiting: a FIFO under the name is no workbook.
        const int fd = files::openRegularReadOnly(path);
        if (fd < 0) NotAWorkbook();
        int error = 0;
        zip_ = zip_fdopen(fd, 0, &error);
        if (!zip_) {
            ::close(fd);
            NotAWorkbook();
        }
    }
    ~Archive() { zip_discard(zip_); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    std::optional<std::string> Part(const std::string& name) const {
        zip_stat_t stat;
        if (zip_stat(zip_, name.c_str(), 0, &stat) != 0) return std::nullopt;
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxPartBytes) NotAWorkbook();
        zip_file_t* file = zip_fopen(zip_, name.c_str(), 0);
        if (!file) NotAWorkbook();
        // Read in chunks, so that memory follows the bytes that really come, not what is declared;
        // a byte beyond the declared size refuses the part.
        std::string bytes;
        char chunk[kWorkbookReaderChunkBytes];
        bool failed = false;
        for (;;) {
            const zip_int64_t read = zip_fread(file, chunk, sizeof chunk);
            if (read <= 0) {
                failed = read < 0;
                break;
            }
            if (bytes.size() + static_cast<size_t>(read) > stat.size) {
                failed = true;
                break;
            }
            bytes.append(chunk, static_cast<size_t>(read));
        }
        zip_fclose(file);
        if (failed) NotAWorkbook();
        return bytes;
    }

private:
    zip_t* zip_ = nullptr;
};

// A row number of a cell or row element, 1-based; beyond the sheet's rows the file is refused.
int32_t RowNumber(const std::string& text) {
    int64_t row = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) NotAWorkbook();
        row = row * 10 + (c - '0');
        if (row > kMaxRows) NotAWorkbook();
    }
    if (row < 1) NotAWorkbook();
    return static_cast<int32_t>(row);
}

// "BC12" -> row 11, column 54 (both from 0); a reference beyond XFD1048576 refuses the file.
bool CellPlace(const std::string& reference, int32_t& row, int32_t& column) {
    size_t i = 0;
    column = 0;
    while (i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i]))) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
        if (column > kMaxColumns) NotAWorkbook();
        ++i;
    }
    if (i == 0 || i == reference.size()) return false;
    row = RowNumber(reference.substr(i)) - 1;
    column -= 1;
    return true;
}

// "B3:D10 F1" -> the cells it covers and its first area.
Selection SelectionOf(const std::string& sqref) {
    Selection selection;
    selection.cellCount = 0;
    size_t start = 0;
    bool first = true;
    while (start < sqref.size()) {
        size_t end = sqref.find(' ', start);
        if (end == std::string::npos) end = sqref.size();
        const std::string area = sqref.substr(start, end - start);
        start = end + 1;
        if (area.empty()) continue;
        const size_t colon = area.find(':');
        int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        if (!CellPlace(area.substr(0, colon), r1, c1)) continue;
        r2 = r1;
        c2 = c1;
        if (colon != std::string::npos && !CellPlace(area.substr(colon + 1), r2, c2)) continue;
        if (r2 < r1) std::swap(r1, r2);
        if (c2 < c1) std::swap(c1, c2);
        selection.cellCount += int64_t{r2 - r1 + 1} * (c2 - c1 + 1);
        if (first) {
            selection.firstRow = r1 + 1;
            selection.firstColumn = c1 + 1;
            selection.rowCount = r2 - r1 + 1;
            selection.columnCount = c2 - c1 + 1;
            first = false;
        }
    }
    if (first) return Selection{};
    return selection;
}

// Per style index, whether the style shows numbers as dates.
std::vector<bool> ReadDateStyles(const Archive& archive) {
    const auto xml = archive.Part("xl/styles.xml");
    if (!xml) return {};
    std::map<int, std::string> custom;
    std::vector<int> formats;
    bool inCellXfs = false;
    XmlHandler h;
    h.start = [&](const std::string& name, const Attributes& a) {
        if (name == "numFmt") {
            const auto id = a.find("numFmtId"), code = a.find("formatCode");
            if (id != a.end() && code != a.end()) custom[std::atoi(id->second.c_str())] = code->second;
        } else if (name == "cellXfs") {
            inCellXfs = true;
        } else if (name == "xf" && inCellXfs) {
            const auto id = a.find("numFmtId");
            formats.push_back(id != a.end() ? std::atoi(id->second.c_str()) : 0);
        }
    };
    h.end = [&](const std::string& name) {
        if (name == "cellXfs") inCellXfs = false;
    };
    ParseXml(*xml, h);
    return DateStyles(formats, custom);
}

int32_t SheetErrorCode(const std::string& text) {
    static const std::map<std::string, int32_t> codes = {
        {"#NULL!", 2000}, {"#DIV/0!", 2007}, {"#VALUE!", 2015}, {"#REF!", 2023},
        {"#NAME?", 2029}, {"#NUM!", 2036},   {"#N/A", 2042}};
    const auto found = codes.find(text);
    return found != codes.end() ? found->second : 2015;
}

struct CellStyles {
    std::vector<bool> dates;
    bool date1904 = false;
    bool typed = false;
};

std::vector<std::string> SharedStrings(const Archive& archive) {
    std::vector<std::string> strings;
    const auto xml = archive.Part("xl/sharedStrings.xml");
    if (!xml) return strings;
    std::string current;
    bool inText = false;
    XmlHandler h;
    h.start = [&](const std::string& name, const Attributes&) {
        if (name == "si") current.clear();
        if (name == "t") inText = true;
        if (name == "rPh") inText = false;
    };
    h.end = [&](const std::string& name) {
        if (name == "t") inText = false;
        if (name == "si") strings.push_back(files::Utf8ToWindows1252(current));
    };
    h.text = [&](std::string_view text) {
        if (inText) current += text;
    };
    ParseXml(*xml, h);
    return strings;
}

void ReadCells(const std::string& xml, const std::vector<std::string>& shared, const CellStyles& styles,
               Sheet& sheet) {
    int32_t row = -1, column = -1, nextColumn = 0;
    size_t style = 0;
    std::string type, value;
    bool inValue = false;
    auto place = [&](int32_t r, int32_t c) -> vb::Variant& {
        if (sheet.cells.size() <= static_cast<size_t>(r)) {
            sheet.cells.resize(static_cast<size_t>(r) + 1);
            sheet.hiddenRows.resize(static_cast<size_t>(r) + 1, false);
        }
        auto& cells = sheet.cells[static_cast<size_t>(r)];
        if (cells.size() <= static_cast<size_t>(c)) cells.resize(static_cast<size_t>(c) + 1);
        return cells[static_cast<size_t>(c)];
    };
    XmlHandler h;
    h.start = [&](const std::string& name, const Attributes& a) {
        if (name == "row") {
            const auto r = a.find("r");
            row = r != a.end() ? RowNumber(r->second) - 1 : row + 1;
            if (row >= kMaxRows) NotAWorkbook();
            nextColumn = 0;
            const auto hidden = a.find("hidden");
            if (hidden != a.end() && (hidden->second == "1" || hidden->second == "true")) {
                place(row, 0);
                sheet.hiddenRows[static_cast<size_t>(row)] = true;
            }
        } else if (name == "c") {
            const auto r = a.find("r");
            int32_t cellRow = row;
            if (r == a.end() || !CellPlace(r->second, cellRow, column)) column = nextColumn;
            if (column >= kMaxColumns || row < 0) NotAWorkbook();
            nextColumn = column + 1;
            sheet.usedLastRow = std::max(sheet.usedLastRow, row + 1);
            sheet.usedLastColumn = std::max(sheet.usedLastColumn, column + 1);
            const auto s = a.find("s");
            style = s != a.end() ? static_cast<size_t>(std::atol(s->second.c_str())) : 0;
            const auto t = a.find("t");
            type = t == a.end() ? "n" : t->second;
            value.clear();
        } else if (name == "v" || (name == "t" && type == "inlineStr")) {
            inValue = true;
        } else if (name == "selection") {
            const auto sqref = a.find("sqref");
            const auto active = a.find("activeCell");
            if (sqref != a.end())
                sheet.selection = SelectionOf(sqref->second);
            else if (active != a.end())
                sheet.selection = SelectionOf(active->second);
        }
    };
    h.end = [&](const std::string& name) {
        if (name == "v" || name == "t") inValue = false;
        if (name != "c" || row < 0 || column < 0) return;
        vb::Variant cell;
        if (type == "s") {
            const size_t index = static_cast<size_t>(std::atol(value.c_str()));
            if (index < shared.size()) cell = vb::Variant(shared[index]);
        } else if (type == "inlineStr" || type == "str") {
            cell = vb::Variant(files::Utf8ToWindows1252(value));
        } else if (type == "b") {
            cell = vb::Variant(value == "1");
        } else if (type == "e") {
            if (styles.typed)
                cell = vb::Variant(
                    vb::ErrorValue{static_cast<int32_t>(kSheetErrorBase + SheetErrorCode(value))});
            else
                cell = vb::Variant(files::Utf8ToWindows1252(value));
        } else if (!value.empty()) {
            const double number = std::strtod(value.c_str(), nullptr);
            if (styles.typed && style < styles.dates.size() && styles.dates[style])
                cell = vb::Variant::FromDate(styles.date1904 ? number + k1904Offset : number);
            else
                cell = vb::Variant(number);
        }
        if (cell.IsEmpty()) return;
        place(row, column) = cell;
        sheet.lastRow = std::max(sheet.lastRow, row + 1);
        sheet.lastColumn = std::max(sheet.lastColumn, column + 1);
    };
    h.text = [&](std::string_view text) {
        if (inValue) value += text;
    };
    ParseXml(xml, h);
}

}  // namespace

Workbook ReadWorkbook(std::string_view path, ReadOptions options) {
    const Archive archive(files::resolve(path));
    const auto workbookXml = archive.Part("xl/workbook.xml");
    const auto relationsXml = archive.Part("xl/_rels/workbook.xml.rels");
    if (!workbookXml || !relationsXml) NotAWorkbook();
    std::map<std::string, std::pair<std::string, std::string>> relations;  // id -> (target, type)
    XmlHandler rels;
    rels.start = [&](const std::string& name, const Attributes& a) {
        if (name != "Relationship") return;
        const auto id = a.find("Id"), target = a.find("Target"), type = a.find("Type");
        if (id != a.end() && target != a.end())
            relations[id->second] = {target->second, type != a.end() ? type->second : ""};
    };
    ParseXml(*relationsXml, rels);
    Workbook workbook;
    std::vector<std::string> parts;
    CellStyles styles;
    styles.typed = options.typedCells;
    std::optional<DefinedName> pending;
    XmlHandler wb;
    wb.start = [&](const std::string& name, const Attributes& a) {
        if (name == "workbookPr") {
            const auto d = a.find("date1904");
            styles.date1904 = d != a.end() && (d->second == "1" || d->second == "true");
        } else if (name == "definedName") {
            pending = DefinedName{};
            const auto n = a.find("name"), local = a.find("localSheetId");
            if (n != a.end()) pending->name = files::Utf8ToWindows1252(n->second);
            if (local != a.end()) pending->localSheet = std::atoi(local->second.c_str());
        } else if (name == "workbookView") {
            const auto active = a.find("activeTab");
            if (active != a.end())
                workbook.activeSheet = static_cast<size_t>(std::atoi(active->second.c_str()));
        } else if (name == "sheet") {
            Sheet sheet;
            const auto n = a.find("name");
            if (n != a.end()) sheet.name = files::Utf8ToWindows1252(n->second);
            const auto id = a.find("id");
            std::string part;
            if (id != a.end() && relations.count(id->second)) {
                const auto& [target, type] = relations[id->second];
                if (type.find("chartsheet") != std::string::npos) sheet.kind = SheetKind::Chartsheet;
                part = target.starts_with("/") ? target.substr(1) : "xl/" + target;
            }
            parts.push_back(part);
            sheet.part = part;
            workbook.sheets.push_back(std::move(sheet));
        }
    };
    wb.text = [&](std::string_view text) {
        if (pending) pending->refersTo += text;
    };
    wb.end = [&](const std::string& element) {
        if (element != "definedName" || !pending) return;
        pending->refersTo = files::Utf8ToWindows1252(pending->refersTo);
        if (pending->refersTo.starts_with("=")) pending->refersTo.erase(0, 1);
        workbook.names.push_back(std::move(*pending));
        pending.reset();
    };
    ParseXml(*workbookXml, wb);
    if (workbook.sheets.empty()) NotAWorkbook();
    if (styles.typed) styles.dates = ReadDateStyles(archive);
    if (workbook.activeSheet >= workbook.sheets.size()) workbook.activeSheet = 0;
    const std::vector<std::string> shared = SharedStrings(archive);
    for (size_t i = 0; i < workbook.sheets.size(); ++i) {
        if (workbook.sheets[i].kind != SheetKind::Worksheet) continue;
        const auto xml = archive.Part(parts[i]);
        if (!xml) NotAWorkbook();
        ReadCells(*xml, shared, styles, workbook.sheets[i]);
    }
    return workbook;
}

}  // namespace xlsx
