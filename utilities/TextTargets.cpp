#include "utilities/TextTargets.h"

#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"
#include "repository/JxRepository.h"
#include "repository/jxDataFields.h"
#include "utilities/TextOutput.h"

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

// Whole lines waiting for their block's write.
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

// The records' lines, gathered into blocks, each block one write of the output. A failed write
// leaves the target as it was before the export, and none of its records is counted.
class LineTarget : public ExportTarget {
public:
    LineTarget(const ExportJob& job, bool doubleQuotes)
        : repository_(job.repository),
          quoted_(QuotedColumns(*repository_)),
          doubleQuotes_(doubleQuotes),
          output_(job.database, job.action == 1) {}
    void Write() override {
        dropped_ = 0;
        if (block_.Full()) WriteBlock();
        block_.Add([this](std::string& out) {
            AppendRecordLine(*repository_, quoted_, doubleQuotes_, out);
            EndLine(out);
        });
    }
    void Flush() override {
        dropped_ = 0;
        WriteBlock();
    }
    void Close() override {
        dropped_ = 0;
        WriteBlock();
        try {
            output_.Commit();
        } catch (...) {
            Drop(0);
            throw;
        }
    }
    int32_t Dropped() const override { return dropped_; }

protected:
    // What follows the record's columns on its line, the line end included.
    virtual void EndLine(std::string& out) = 0;
    TextOutput& output() { return output_; }

private:
    void WriteBlock() {
        if (block_.Lines() == 0) return;
        try {
            output_.Write(block_.text());
        } catch (...) {
            Drop(block_.Lines());
            block_.Clear();
            throw;
        }
        written_ += block_.Lines();
        block_.Clear();
    }
    // Every record written before, and `inBlock` more, are lost with the output.
    void Drop(int32_t inBlock) {
        dropped_ = written_ + inBlock;
        written_ = 0;
    }

    std::shared_ptr<jxrep::JxRepository> repository_;
    std::vector<bool> quoted_;
    bool doubleQuotes_;
    TextOutput output_;
    LineBlock block_;
    int32_t written_ = 0, dropped_ = 0;
};

class CsvTarget : public LineTarget {
public:
    explicit CsvTarget(const ExportJob& job) : LineTarget(job, true) {
        // The header goes out at once: its write proves the file can be written.
        if (!output().Existed()) output().Write(HeaderLine(*job.repository) + kLineEnd);
    }

private:
    void EndLine(std::string& out) override { out += kLineEnd; }
};

// Each line ends as the transaction file's lines do: the source application, the clock and the
// update letter.
class LogTarget : public LineTarget {
public:
    explicit LogTarget(const ExportJob& job) : LineTarget(job, false), application_(job.application) {}

private:
    // The clock moves in whole seconds, so the stamp is formatted once a second.
    void EndLine(std::string& out) override {
        const double now = vb::Now();
        if (tail_.empty() || now != tailTime_) {
            const vb::Variant stamp = vb::Variant::FromDate(now);
            tail_ = "," + Quoted(application_) + "," + Quoted(vb::Format(stamp, "yyyy-mm-dd")) + "," +
                    Quoted(vb::Format(stamp, "hh:mm:ss")) + "," + Quoted(kUpdateLetter) + kLineEnd;
            tailTime_ = now;
        }
        out += tail_;
    }

    std::string application_;
    std::string tail_;
    double tailTime_ = 0;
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
