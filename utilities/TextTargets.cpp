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
// Lines are gathered into blocks of about this size: one write per block, not per record.
constexpr size_t kBlockBytes = 64 * 1024;

void AppendQuoted(std::string& out, std::string_view text, bool doubleQuotes) {
    out += '"';
    for (char c : text) {
        out += c;
        if (c == '"' && doubleQuotes) out += c;
    }
    out += '"';
}

std::string Quoted(std::string_view text) {
    std::string out;
    AppendQuoted(out, text, false);
    return out;
}

bool QuotedType(int32_t type) {
    return type >= jxrep::jxDateTime && type <= jxrep::jxLookup;
}

std::string HeaderLine(jxrep::JxRepository& repository) {
    const auto& columns = *repository.Fields();
    std::string line;
    for (int32_t c = 1; c <= columns.Count(); ++c) {
        if (c > 1) line += ",";
        line += Quoted(CleanName(columns.Item(vb::Variant(c))->FieldName()));
    }
    return line;
}

// Whole lines waiting for their block's write. A block that cannot be written is dropped as a whole,
// and its records are reported as lost.
class LineBlock {
public:
    const std::string& text() const { return text_; }
    // Adds the line `write` puts at the end of the text; a line whose writing raises leaves nothing.
    template <class Write>
    void Add(Write&& write) {
        const size_t before = text_.size();
        try {
            write(text_);
        } catch (...) {
            text_.resize(before);
            throw;
        }
        ++lines_;
    }
    bool Full() const { return text_.size() >= kBlockBytes; }
    int32_t Lines() const { return lines_; }
    void Clear() {
        text_.clear();
        lines_ = 0;
    }

private:
    std::string text_;
    int32_t lines_ = 0;
};

class CsvTarget : public ExportTarget {
public:
    explicit CsvTarget(const ExportJob& job)
        : repository_(job.repository), quoted_(QuotedColumns(*repository_)) {
        // The header goes out at once: its write proves the file can be written.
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
    void Write() override {
        dropped_ = 0;
        if (block_.Full()) WriteBlock();
        block_.Add([this](std::string& out) {
            AppendRecordLine(*repository_, quoted_, true, out);
            out += kLineEnd;
        });
    }
    void Flush() override {
        dropped_ = 0;
        WriteBlock();
    }
    void Close() override {
        dropped_ = 0;
        try {
            WriteBlock();
            if (staged_) {
                staged_->Commit();
            } else {
                appended_.Close();
            }
        } catch (...) {
            // A staged file that is not put in place takes every record with it.
            if (staged_) dropped_ = flushed_ + dropped_;
            throw;
        }
    }
    int32_t Dropped() const override { return dropped_; }

private:
    files::File& Out() { return staged_ ? staged_->file() : appended_; }

    // A failed block is cut off again, so the file ends with the last whole line before it.
    void WriteBlock() {
        if (block_.Lines() == 0) return;
        files::File& out = Out();
        const int64_t before = out.Position();
        try {
            out.Write(block_.text());
        } catch (...) {
            dropped_ = block_.Lines();
            block_.Clear();
            try {
                out.SetEndOfFile(before);
                out.Seek(before);
            } catch (...) {
            }
            throw;
        }
        flushed_ += block_.Lines();
        block_.Clear();
    }

    std::shared_ptr<jxrep::JxRepository> repository_;
    std::vector<bool> quoted_;
    std::unique_ptr<StagedFile> staged_;  // Create New: the old file stays until the close
    files::File appended_;
    LineBlock block_;
    int32_t flushed_ = 0, dropped_ = 0;
};

// Every block of whole lines is one append of its own, as every writer of a transaction file
// appends, so that lines of writers sharing the file never mix.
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
        dropped_ = 0;
        if (block_.Full()) WriteBlock();
        block_.Add([this](std::string& out) {
            AppendRecordLine(*repository_, quoted_, false, out);
            out += Tail();
        });
    }
    void Flush() override {
        dropped_ = 0;
        WriteBlock();
    }
    void Close() override { Flush(); }
    int32_t Dropped() const override { return dropped_; }

private:
    // The clock moves in whole seconds, so the stamp is formatted once a second.
    const std::string& Tail() {
        const double now = vb::Now();
        if (tail_.empty() || now != tailTime_) {
            const vb::Variant stamp = vb::Variant::FromDate(now);
            tail_ = "," + Quoted(application_) + "," + Quoted(vb::Format(stamp, "yyyy-mm-dd")) + "," +
                    Quoted(vb::Format(stamp, "hh:mm:ss")) + "," + Quoted(kUpdateLetter) + kLineEnd;
            tailTime_ = now;
        }
        return tail_;
    }
    void WriteBlock() {
        if (block_.Lines() == 0) return;
        try {
            files::AppendAllBytes(path_, block_.text());
        } catch (...) {
            dropped_ = block_.Lines();
            block_.Clear();
            throw;
        }
        block_.Clear();
    }

    std::shared_ptr<jxrep::JxRepository> repository_;
    std::vector<bool> quoted_;
    std::string path_;
    std::string application_;
    LineBlock block_;
    std::string tail_;
    double tailTime_ = 0;
    int32_t dropped_ = 0;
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

void AppendRecordLine(const jxrep::JxRepository& repository, const std::vector<bool>& quoted,
                      bool doubleQuotes, std::string& out) {
    for (size_t c = 0; c < quoted.size(); ++c) {
        if (c > 0) out += ',';
        const std::string text = repository.GetFormattedData(1, static_cast<int32_t>(c + 1));
        if (quoted[c]) {
            AppendQuoted(out, text, doubleQuotes);
        } else {
            out += text;
        }
    }
}

std::unique_ptr<ExportTarget> OpenCsvTarget(const ExportJob& job) {
    return std::make_unique<CsvTarget>(job);
}

std::unique_ptr<ExportTarget> OpenLogTarget(const ExportJob& job) {
    return std::make_unique<LogTarget>(job);
}

}  // namespace jxutil
