#include "logview/TransactionFile.h"

#include "engine/NumberText.h"
#include "engine/TransactionPath.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PathLock.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace transactions {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string Padded(std::string_view text, int length) {
    std::string s(text.substr(0, static_cast<size_t>(std::max(length, 0))));
    s.resize(static_cast<size_t>(std::max(length, 0)), ' ');
    return s;
}

// The mask whose width and decimals the column takes.
std::string ColumnMask(int length, int decimals) {
    if (decimals <= 0) return std::string(static_cast<size_t>(std::max(length - 1, 0)), '#') + "0";
    std::string mask(static_cast<size_t>(std::max(length - decimals - 2, 0)), '#');
    if (length - decimals - 1 > 0) mask += "0";
    return mask + "." + std::string(static_cast<size_t>(decimals), '0');
}

std::string Tail(std::string_view application, double writtenAt, std::string_view letter) {
    vb::Variant when = vb::Variant::FromDate(writtenAt);
    return "," + Quoted(application) + "," + Quoted(vb::Format(when, "yyyy-mm-dd")) + "," +
           Quoted(vb::Format(when, "hh:mm:ss")) + "," + Quoted(letter);
}

}  // namespace

bool IsTextType(char type) {
    return type == 'T' || type == 'P' || type == 'L';
}

std::string NumberColumn(double value, int length, int decimals) {
    return jxaccess::FormatFixed(ColumnMask(length, decimals), value);
}

std::string BuildLine(const std::vector<FieldValue>& fields, std::string_view application, double writtenAt,
                      std::string_view letter) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldValue& f = fields[i];
        if (i) line += ",";
        if (i < 2)
            line += Quoted(f.text);
        else if (IsTextType(f.type))
            line += Quoted(Padded(f.text, f.length));
        else if (!f.number)
            line += std::string(static_cast<size_t>(std::max(f.length, 0)), ' ');
        else
            line += NumberColumn(*f.number, f.length, f.decimals);
    }
    return line + Tail(application, writtenAt, letter);
}

std::string BuildOldStateLine(const std::vector<FieldValue>& fields, std::string_view application,
                              double writtenAt) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldValue& f = fields[i];
        if (i) line += ",";
        line += (i < 2 || IsTextType(f.type)) ? Quoted(vb::Trim(f.oldText)) : f.oldText;
    }
    return line + Tail(application, writtenAt, "D");
}

std::string TransactionFilePath(std::string_view logFile, std::string_view applicationFolder) {
    return jxaccess::TransactionFilePath(logFile, applicationFolder);
}

std::vector<std::string> TransactionLines(const std::vector<FieldValue>& fields, std::string_view application,
                                          std::string_view action, double writtenAt) {
    std::string letter(action == "R" ? "E" : action);
    std::vector<std::string> lines;
    if (action == "E" && fields.size() >= 2 &&
        fields[0].oldText + fields[1].oldText != fields[0].text + fields[1].text) {
        lines.push_back(BuildOldStateLine(fields, application, writtenAt));
        letter = "A";
    }
    lines.push_back(BuildLine(fields, application, writtenAt, letter));
    return lines;
}

bool WriteTransaction(std::string_view path, const std::vector<FieldValue>& fields,
                      std::string_view application, std::string_view action, double writtenAt) {
    if (vb::Trim(path).empty()) return true;
    try {
        for (const std::string& line : TransactionLines(fields, application, action, writtenAt))
            files::AppendToSharedFile(path, line + "\r\n");
    } catch (const std::exception&) {
        return false;  // the change stays saved; only its audit line is lost
    }
    return true;
}

}  // namespace transactions
