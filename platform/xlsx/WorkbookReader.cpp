// Reading a workbook: the zip's parts workbook.xml (sheets, active tab), its relationships (each
// sheet's part), sharedStrings.xml and each sheet's cells, parsed with expat.
#include <expat.h>
#include <zip.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/fs/Encoding.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "platform/xlsx/Workbook.h"

namespace xlsx {
namespace {

inline constexpr const char* kSource = "xlsx";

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

void ParseXml(const std::string& xml, XmlHandler& handler) {
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                        XML_ParserFree);
    XML_SetUserData(parser.get(), &handler);
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& h = *static_cast<XmlHandler*>(data);
            if (!h.start) return;
            Attributes map;
            for (int i = 0; attributes[i]; i += 2) map[LocalName(attributes[i])] = attributes[i + 1];
            h.start(LocalName(name), map);
        },
        [](void* data, const XML_Char* name) {
            auto& h = *static_cast<XmlHandler*>(data);
            if (h.end) h.end(LocalName(name));
        });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* text, int length) {
        auto& h = *static_cast<XmlHandler*>(data);
        if (h.text) h.text(std::string_view(text, static_cast<size_t>(length)));
    });
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_ERROR)
        NotAWorkbook();
}

class Archive {
public:
    explicit Archive(const std::string& path) {
        int error = 0;
        zip_ = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!zip_) NotAWorkbook();
    }
    ~Archive() { zip_discard(zip_); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    std::optional<std::string> Part(const std::string& name) const {
        zip_stat_t stat;
        if (zip_stat(zip_, name.c_str(), 0, &stat) != 0) return std::nullopt;
        zip_file_t* file = zip_fopen(zip_, name.c_str(), 0);
        if (!file) return std::nullopt;
        std::string bytes(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        if (read < 0) return std::nullopt;
        bytes.resize(static_cast<size_t>(read));
        return bytes;
    }

private:
    zip_t* zip_ = nullptr;
};

// "BC12" -> row 11, column 54 (both from 0).
bool CellPlace(const std::string& reference, int32_t& row, int32_t& column) {
    size_t i = 0;
    column = 0;
    while (i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i]))) {
        column = column * 26 + (std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == reference.size()) return false;
    row = std::atoi(reference.c_str() + i) - 1;
    column -= 1;
    return row >= 0;
}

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

void ReadCells(const std::string& xml, const std::vector<std::string>& shared, Sheet& sheet) {
    int32_t row = -1, column = -1, nextColumn = 0;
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
            row = r != a.end() ? std::atoi(r->second.c_str()) - 1 : row + 1;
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
            nextColumn = column + 1;
            const auto t = a.find("t");
            type = t == a.end() ? "n" : t->second;
            value.clear();
        } else if (name == "v" || (name == "t" && type == "inlineStr")) {
            inValue = true;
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
        } else if (!value.empty()) {
            cell = vb::Variant(std::strtod(value.c_str(), nullptr));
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

Workbook ReadWorkbook(std::string_view path) {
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
    XmlHandler wb;
    wb.start = [&](const std::string& name, const Attributes& a) {
        if (name == "workbookView") {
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
            workbook.sheets.push_back(std::move(sheet));
        }
    };
    ParseXml(*workbookXml, wb);
    if (workbook.sheets.empty()) NotAWorkbook();
    if (workbook.activeSheet >= workbook.sheets.size()) workbook.activeSheet = 0;
    const std::vector<std::string> shared = SharedStrings(archive);
    for (size_t i = 0; i < workbook.sheets.size(); ++i) {
        if (workbook.sheets[i].kind != SheetKind::Worksheet) continue;
        const auto xml = archive.Part(parts[i]);
        if (!xml) NotAWorkbook();
        ReadCells(*xml, shared, workbook.sheets[i]);
    }
    return workbook;
}

}  // namespace xlsx
