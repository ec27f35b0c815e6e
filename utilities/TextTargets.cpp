#include "utilities/TextTargets.h"

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "utilities/StagedFile.h"

namespace jxutil {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kUpdateLetter = "U";

std::string Quoted(std::string_view text, bool doubleQuotes) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"' && doubleQuotes) out += c;
    }
    return out + "\"";
}

bool QuotedType(int32_t type) {
    return type >= jxrep::jxDateTime && type <= jxrep::jxLookup;
}

std::string HeaderLine(jxrep::JxRepository& repository) {
    const auto& columns = *repository.Fields();
    std::string line;
    for (int32_t c = 1; c <= columns.Count(); ++c) {
        if (c > 1) line += ",";
        line += Quoted(CleanName(columns.Item(vb::Variant(c))->FieldName()), false);
    }
    return line;
}

class CsvTarget : public ExportTarget {
public:
    explicit CsvTarget(const ExportJob& job)
        : repository_(job.repository), quoted_(QuotedColumns(*repository_)) {
        if (job.action == 1) {
            const bool existed = files::exists(job.database);
            appended_ = files::File::Open(job.database, files::OpenMode::ReadWrite);
            appended_.Seek(appended_.Size());
            if (!existed) appended_.Write(HeaderLine(*repository_) + kLineEnd);
        } else {
            staged_ = std::make_unique<StagedFile>(job.database);
            staged_->file().Write(HeaderLine(*repository_) + kLineEnd);
        }
    }
    void Write() override { Out().Write(RecordLine(*repository_, quoted_, true) + kLineEnd); }
    void Close() override {
        if (staged_) {
            staged_->Commit();
        } else {
            appended_.Close();
        }
    }

private:
    files::File& Out() { return staged_ ? staged_->file() : appended_; }

    std::shared_ptr<jxrep::JxRepository> repository_;
    std::vector<bool> quoted_;
    std::unique_ptr<StagedFile> staged_;  // Create New: the old file stays until the close
    files::File appended_;
};

// Each line is one append of its own, as every writer of a transaction file does, so that lines
// of writers sharing the file never mix.
class LogTarget : public ExportTarget {
public:
    explicit LogTarget(const ExportJob& job)
        : repository_(job.repository),
          quoted_(QuotedColumns(*repository_)),
          path_(files::resolve(job.database)),
          application_(job.application) {
        // Opening proves the file can be written; Create New empties it here.
        files::File::Open(path_,
                          job.action == 1 ? files::OpenMode::ReadWrite : files::OpenMode::CreateTruncate)
            .Close();
    }
    void Write() override {
        const vb::Variant now = vb::Variant::FromDate(vb::Now());
        const std::string tail =
            "," + Quoted(application_, false) + "," + Quoted(vb::Format(now, "yyyy-mm-dd"), false) + "," +
            Quoted(vb::Format(now, "hh:mm:ss"), false) + "," + Quoted(kUpdateLetter, false);
        files::AppendAllBytes(path_, RecordLine(*repository_, quoted_, false) + tail + kLineEnd);
    }
    void Close() override {}

private:
    std::shared_ptr<jxrep::JxRepository> repository_;
    std::vector<bool> quoted_;
    std::string path_;
    std::string application_;
};

}  // namespace

std::string CleanName(std::string_view name) {
    std::string out;
    for (char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            out += c;
        } else if (c == ' ') {
            out += '_';
        }
    }
    return out;
}

std::vector<bool> QuotedColumns(jxrep::JxRepository& repository) {
    const auto& columns = *repository.Fields();
    std::vector<bool> quoted;
    for (int32_t c = 1; c <= columns.Count(); ++c)
        quoted.push_back(c <= 2 || QuotedType(columns.Item(vb::Variant(c))->FieldType()));
    return quoted;
}

std::string RecordLine(const jxrep::JxRepository& repository, const std::vector<bool>& quoted,
                       bool doubleQuotes) {
    std::string line;
    for (size_t c = 0; c < quoted.size(); ++c) {
        if (c > 0) line += ",";
        const std::string text = repository.GetFormattedData(1, static_cast<int32_t>(c + 1));
        if (quoted[c]) {
            line += Quoted(text, doubleQuotes);
        } else {
            line += text;
        }
    }
    return line;
}

std::unique_ptr<ExportTarget> OpenCsvTarget(const ExportJob& job) {
    return std::make_unique<CsvTarget>(job);
}

std::unique_ptr<ExportTarget> OpenLogTarget(const ExportJob& job) {
    return std::make_unique<LogTarget>(job);
}

}  // namespace jxutil
