#include "utilities/WorkbookTarget.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PathLock.h"
#include "platform/fs/SystemError.h"
#include "platform/vb/Conversions.h"
#include "platform/xlsx/SheetStream.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WriteFailure.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "utilities/CellValues.h"
#include "utilities/StagedFile.h"
#include "utilities/TextTargets.h"

namespace jxutil {
namespace {

constexpr size_t kLongestSheetName = 31;
constexpr const char* kRefusedInSheetNames = "[]:*?/\\";
constexpr const char* kNoSheetName = "No sheet name: the table names the worksheet";
constexpr const char* kSheetNameTooLong = "A sheet name holds at most 31 letters, digits and _: ";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

bool NumberColumn(jxrep::jxDataField& field) {
    return field.FieldType() > jxrep::jxLookup || field.FieldType() < jxrep::jxDateTime;
}

std::string SheetName(const std::string& table) {
    std::string name = CleanName(table);
    if (name.empty()) throw RefusedSetting(kNoSheetName);
    if (name.size() > kLongestSheetName || name.find_first_of(kRefusedInSheetNames) != std::string::npos)
        throw RefusedSetting(kSheetNameTooLong + name);
    return name;
}

// Most texts are ASCII, which is UTF-8 as it stands; others are converted into `converted`.
const std::string& Utf8(const std::string& text, std::string& converted) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return converted = files::Windows1252ToUtf8(text);
    return text;
}

std::vector<bool> NumberColumns(jxrep::JxRepository& repository) {
    std::vector<bool> numbers;
    auto& columns = *repository.Fields();
    for (int32_t c = 1; c <= columns.Count(); ++c)
        numbers.push_back(NumberColumn(*columns.Item(vb::Variant(c))));
    return numbers;
}

class NewWorkbook : public ExportTarget {
public:
    NewWorkbook(const ExportJob& job, files::LockedFile& lock) : repository_(job.repository), lock_(lock) {
        const std::string sheetName = SheetName(job.table);
        staged_.emplace(lock_.Path());
        sheet_.emplace(staged_->path(), files::Windows1252ToUtf8(sheetName));
        numbers_ = NumberColumns(*repository_);
        texts_.resize(numbers_.size());
        values_.resize(numbers_.size());
        auto& columns = *repository_->Fields();
        for (int32_t c = 1; c <= columns.Count(); ++c)
            sheet_->AddText(c - 1,
                            files::Windows1252ToUtf8(CleanName(columns.Item(vb::Variant(c))->FieldName())));
        sheet_->EndRow();
    }
    void Write() override {
        // The whole record is read and checked first: one that fails leaves no cell behind.
        for (size_t c = 0; c < numbers_.size(); ++c) {
            texts_[c] = repository_->GetFormattedData(1, static_cast<int32_t>(c + 1));
            if (!numbers_[c] || texts_[c].empty()) continue;
            values_[c] = CellNumber(texts_[c]);
            if (!values_[c]) Fail("no number: " + texts_[c]);
        }
        for (size_t c = 0; c < numbers_.size(); ++c) {
            if (texts_[c].empty()) continue;
            const auto column = static_cast<int32_t>(c);
            if (numbers_[c]) {
                sheet_->AddNumber(column, *values_[c]);
            } else {
                sheet_->AddText(column, Utf8(texts_[c], converted_));
            }
        }
        sheet_->EndRow();
        ++rows_;
    }
    void Close() override {
        // A workbook that is not put in place takes every row with it.
        dropped_ = rows_;
        sheet_->Close();
        staged_->CommitWritten();
        sheet_.reset();
        dropped_ = 0;
    }
    int32_t Dropped() const override { return dropped_; }

private:
    std::shared_ptr<jxrep::JxRepository> repository_;
    files::LockedFile& lock_;
    std::optional<StagedFile> staged_;        // the new workbook, beside the target
    std::optional<xlsx::SheetStream> sheet_;  // written to the staged file, removed unless closed
    std::vector<bool> numbers_;
    std::vector<std::string> texts_;             // the record being written, per column
    std::vector<std::optional<double>> values_;  // its number columns' values
    std::string converted_;
    int32_t rows_ = 0, dropped_ = 0;
};

std::string XmlEscaped(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control characters other than TAB, LF and CR cannot stand in XML.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
                out += c;
        }
    }
    return out;
}

std::string ColumnLetters(int32_t column) {
    std::string letters;
    for (int32_t n = column; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// Whether the existing sheet's columns are those of the view: a column of numbers only takes
// numbers, one with any text takes texts, one without data cells takes either.
bool SameLayout(const xlsx::Sheet& sheet, const std::vector<bool>& numbers) {
    if (sheet.lastColumn != static_cast<int32_t>(numbers.size()) || sheet.cells.empty()) return false;
    for (size_t c = 0; c < numbers.size(); ++c) {
        if (c >= sheet.cells[0].size() || sheet.cells[0][c].IsEmpty()) return false;
        bool anyNumber = false, anyText = false;
        for (size_t r = 1; r < sheet.cells.size(); ++r) {
            if (c >= sheet.cells[r].size() || sheet.cells[r][c].IsEmpty()) continue;
            (sheet.cells[r][c].IsNumericType() ? anyNumber : anyText) = true;
        }
        if (numbers[c] ? anyText : (anyNumber && !anyText)) return false;
    }
    return true;
}

// The package is rewritten in memory and then written to a staged file beside the target, which
// the file layer writes: the disk's failure is its own, and no file of the archive library's is
// left beside the target by a run that ends on the way.
class AppendedWorkbook : public ExportTarget {
public:
    AppendedWorkbook(const ExportJob& job, files::LockedFile& lock)
        : repository_(job.repository), lock_(lock) {
        const std::string sheetName = SheetName(job.table);
        const xlsx::Workbook book = xlsx::ReadWorkbook(lock_.Path());
        const xlsx::Sheet* sheet = nullptr;
        for (const xlsx::Sheet& s : book.sheets)
            if (s.kind == xlsx::SheetKind::Worksheet && files::EqualsIgnoreCase(s.name, sheetName))
                sheet = &s;
        numbers_ = NumberColumns(*repository_);
        if (!sheet || !SameLayout(*sheet, numbers_)) Fail("the sheet differs from the view");
        part_ = sheet->part;
        lastRow_ = std::max(sheet->usedLastRow, sheet->lastRow);
        lastColumn_ = std::max(sheet->usedLastColumn, sheet->lastColumn);
        package_ = lock_.ReadAt(0, static_cast<size_t>(lock_.Size()));
        zip_error_t error;
        zip_error_init(&error);
        source_ = zip_source_buffer_create(package_.data(), package_.size(), 0, &error);
        if (source_) {
            zip_source_keep(source_);
            archive_ = zip_open_from_source(source_, 0, &error);
        }
        zip_error_fini(&error);
        if (!archive_) Fail("workbook not opened");
        xml_ = ReadPart();
    }
    ~AppendedWorkbook() override {
        if (archive_) zip_discard(archive_);
        if (source_) zip_source_free(source_);
    }
    void Write() override {
        const std::string row = std::to_string(++lastRow_);
        std::string cells = "<row r=\"" + row + "\">";
        for (size_t c = 0; c < numbers_.size(); ++c) {
            const std::string text = repository_->GetFormattedData(1, static_cast<int32_t>(c + 1));
            if (text.empty()) continue;
            const std::string place = ColumnLetters(static_cast<int32_t>(c + 1)) + row;
            if (!numbers_[c]) {
                cells += "<c r=\"" + place + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                         XmlEscaped(Utf8(text, converted_)) + "</t></is></c>";
                continue;
            }
            const std::optional<double> number = CellNumber(text);
            if (!number) {
                --lastRow_;
                Fail("no number: " + text);
            }
            cells += "<c r=\"" + place + "\"><v>" + vb::NumberToString(*number) + "</v></c>";
        }
        rows_ += cells + "</row>";
        ++rowsAdded_;
    }
    void Close() override {
        // Rows not put into the package are lost with it.
        dropped_ = rowsAdded_;
        std::string xml = xml_;
        const size_t end = xml.find("</sheetData>");
        if (end != std::string::npos) {
            xml.insert(end, rows_);
        } else {
            const size_t empty = xml.find("<sheetData/>");
            if (empty == std::string::npos) Fail("no sheet data");
            xml.replace(empty, 12, "<sheetData>" + rows_ + "</sheetData>");
        }
        const size_t dimension = xml.find("<dimension ref=\"");
        if (dimension != std::string::npos) {
            const size_t from = dimension + 16;
            const size_t to = xml.find('"', from);
            if (to != std::string::npos)
                xml.replace(from, to - from, "A1:" + ColumnLetters(lastColumn_) + std::to_string(lastRow_));
        }
        // The archive reads the buffer at its close, so it stays a member until then.
        written_ = std::move(xml);
        zip_source_t* part = zip_source_buffer(archive_, written_.data(), written_.size(), 0);
        if (!part) Fail("workbook not written");
        if (zip_file_replace(archive_, index_, part, 0) != 0) {
            zip_source_free(part);
            Fail("workbook not written");
        }
        if (zip_close(archive_) != 0) Fail("workbook not written");
        archive_ = nullptr;
        StagedFile staged(lock_.Path());
        staged.file().Write(Package());
        staged.Commit();
        dropped_ = 0;
    }
    int32_t Dropped() const override { return dropped_; }

private:
    std::string ReadPart() {
        const zip_int64_t index = zip_name_locate(archive_, part_.c_str(), 0);
        zip_stat_t stat;
        if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            Fail("no sheet part");
        index_ = static_cast<zip_uint64_t>(index);
        zip_file_t* file = zip_fopen_index(archive_, index_, 0);
        if (!file) Fail("no sheet part");
        std::string xml(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(file, xml.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size)) Fail("sheet part unreadable");
        return xml;
    }
    // The package the archive wrote into its buffer at its close.
    std::string Package() {
        std::string bytes;
        if (zip_source_open(source_) != 0) Fail("workbook not written");
        zip_stat_t stat;
        if (zip_source_stat(source_, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            bytes.resize(static_cast<size_t>(stat.size));
            if (zip_source_read(source_, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
                bytes.clear();
        }
        zip_source_close(source_);
        if (bytes.empty()) Fail("workbook not written");
        return bytes;
    }

    std::shared_ptr<jxrep::JxRepository> repository_;
    files::LockedFile& lock_;
    std::vector<bool> numbers_;
    std::string part_, package_, xml_, rows_, written_, converted_;
    int32_t lastRow_ = 0, lastColumn_ = 0;
    int32_t rowsAdded_ = 0, dropped_ = 0;
    zip_source_t* source_ = nullptr;  // the package in memory, read and then written by the archive
    zip_t* archive_ = nullptr;
    zip_uint64_t index_ = 0;
};

// Either workbook, under the target's lock from before the look whether it exists until the new
// package has its name: another export of the file waits, and a killed one's leftovers go first.
class LockedWorkbook : public ExportTarget {
public:
    explicit LockedWorkbook(const ExportJob& job) : lock_(files::LockedFile::Hold(job.database)) {
        try {
            RemoveLeftovers(lock_.Path());
            lock_.NoteMadeFile();
            if (job.action == 1 && !lock_.Made()) {
                book_ = std::make_unique<AppendedWorkbook>(job, lock_);
            } else {
                book_ = std::make_unique<NewWorkbook>(job, lock_);
            }
        } catch (...) {
            Abandon();
            throw;
        }
    }
    void Write() override { book_->Write(); }
    void Flush() override { book_->Flush(); }
    void Close() override {
        try {
            book_->Close();
        } catch (...) {
            dropped_ = book_->Dropped();
            Abandon();
            throw;
        }
        lock_.EndNotedRun();
        lock_.Release();
        closed_ = true;
    }
    int32_t Dropped() const override { return book_ ? book_->Dropped() : dropped_; }
    ~LockedWorkbook() override {
        if (book_ && !closed_) Abandon();
    }

private:
    // The workbook's staged files, and what the archive library left of its own beside one of
    // them ("<staged name>.XXXXXX"), that nobody holds.
    static void RemoveLeftovers(const std::string& target) {
        files::RemoveLeftReplacements(target);
        const std::string folder = files::NativeFolderOf(target);
        try {
            for (const std::string& name :
                 files::FindFiles(folder + "/" + std::string(files::kWholeFileTempPrefix) +
                                  files::FileNameOf(target) + "-??????.??????")) {
                const std::string path = folder + "/" + name;
                files::LockedFile left = files::LockedFile::Hold(path);
                left.RemoveName();
            }
        } catch (const std::exception&) {
            // A folder that cannot be listed keeps what it holds.
        }
    }
    // A target the lock made for the export goes again when nothing was put there.
    // It lets the lock go at once: the other writers of the file do not wait for the message.
    void Abandon() {
        book_.reset();
        if (lock_.Made()) lock_.RemoveNameWhenEmpty();
        lock_.EndNotedRun();
        lock_.Release();
    }

    files::LockedFile lock_;
    std::unique_ptr<ExportTarget> book_;
    bool closed_ = false;
    int32_t dropped_ = 0;  // what the workbook given up had taken
};

}  // namespace

std::unique_ptr<ExportTarget> OpenWorkbookTarget(const ExportJob& job) {
    return std::make_unique<LockedWorkbook>(job);
}

std::string WorkbookSheetNames(const std::string& path) {
    std::string names;
    for (const xlsx::Sheet& sheet : xlsx::ReadWorkbook(path).sheets)
        if (sheet.kind == xlsx::SheetKind::Worksheet && !sheet.name.ends_with("_"))
            names += (names.empty() ? "" : "|") + sheet.name;
    return names;
}

}  // namespace jxutil
