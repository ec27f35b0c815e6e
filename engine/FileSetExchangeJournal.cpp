#include "engine/FileSetExchangeJournal.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr const char* kHeader = "JXEXCHANGE";
constexpr const char* kStateKey = "STATE=";
constexpr const char* kReplacedKey = "REPLACED=";
constexpr const char* kIdKey = "ID=";
constexpr const char* kApplicationKey = "APP=";
constexpr const char* kFileKey = "FILE=";
constexpr const char* kDiscardKey = "DROP=";
constexpr const char* kEnd = "END";

std::filesystem::path Absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path native(files::NativePath(path));
    // The folder of a bare name is the current one.
    if (native.empty()) return std::filesystem::current_path(error).lexically_normal();
    const std::filesystem::path absolute = std::filesystem::absolute(native, error);
    return (error ? native : absolute).lexically_normal();
}

std::string RelativeTo(const std::string& path, const std::string& folder) {
    if (path.empty()) return path;
    const std::filesystem::path relative = Absolute(path).lexically_relative(Absolute(folder));
    return relative.empty() ? Absolute(path).string() : relative.string();
}

std::string ResolvedIn(const std::string& written, const std::string& folder) {
    if (written.empty() || written.front() == '/') return written;
    return (Absolute(folder) / written).lexically_normal().string();
}

bool IsKnownState(char c) {
    return c == static_cast<char>(ExchangeState::Forward) || c == static_cast<char>(ExchangeState::Back) ||
           c == static_cast<char>(ExchangeState::Done);
}

}  // namespace

std::string NewExchangeId() {
    std::random_device random;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return std::to_string(getpid()) + "-" + std::to_string(now) + "-" + std::to_string(random());
}

std::string JournalText(const ExchangeJournal& journal, const std::string& folder) {
    std::string text = std::string(kHeader) + "\r\n" + kStateKey + static_cast<char>(journal.state) + "\r\n" +
                       kReplacedKey + (journal.recycle ? "RECYCLE" : "DELETE") + "\r\n" + kIdKey +
                       journal.id + "\r\n";
    for (const std::string& application : journal.applications)
        text += kApplicationKey + RelativeTo(application, folder) + "\r\n";
    for (const JournalEntry& e : journal.entries)
        text += std::string(kFileKey) + (e.hadOld ? "1" : "0") + "\t" + RelativeTo(e.target, folder) + "\t" +
                RelativeTo(e.aside, folder) + "\t" + RelativeTo(e.incoming, folder) + "\r\n";
    for (const std::string& path : journal.discards) text += kDiscardKey + RelativeTo(path, folder) + "\r\n";
    return text + kEnd + "\r\n";
}

std::optional<ExchangeJournal> ParseJournal(const std::string& text, const std::string& folder) {
    const std::vector<std::string> lines = files::SplitLines(text);
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != kEnd) return std::nullopt;
    ExchangeJournal out;
    bool sawState = false;
    auto resolved = [&](const std::string& written) { return ResolvedIn(written, folder); };
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.starts_with(kStateKey)) {
            if (line.size() != 7 || !IsKnownState(line[6])) return std::nullopt;
            out.state = static_cast<ExchangeState>(line[6]);
            sawState = true;
        } else if (line.starts_with(kReplacedKey)) {
            out.recycle = line.substr(9) == "RECYCLE";
        } else if (line.starts_with(kIdKey)) {
            out.id = line.substr(3);
        } else if (line.starts_with(kApplicationKey)) {
            out.applications.push_back(resolved(line.substr(4)));
        } else if (line.starts_with(kDiscardKey)) {
            out.discards.push_back(resolved(line.substr(5)));
        } else if (line.starts_with(kFileKey)) {
            const std::vector<std::string> parts = vb::Split(line.substr(5), "\t");
            if (parts.size() != 4 || parts[1].empty()) return std::nullopt;
            out.entries.push_back(
                {parts[0] == "1", resolved(parts[1]), resolved(parts[2]), resolved(parts[3])});
        } else {
            return std::nullopt;
        }
    }
    if (!sawState || out.applications.empty()) return std::nullopt;
    // Earlier versions wrote no identity and named everything by absolute paths.
    out.absolute = out.id.empty();
    for (const std::string& application : out.applications)
        if (out.absolute && (application.empty() || application.front() != '/')) return std::nullopt;
    return out;
}

std::string JournalPathOf(const std::string& base) {
    const std::string templatePath = files::resolve(base + ".jxt");
    if (OnDiskAsSpelled(templatePath))
        return templatePath.substr(0, templatePath.size() - 4) + std::string(kJournalExtension);
    // Mid-exchange the template waits under its aside name: the rare case pays for a search.
    return files::resolve(base + std::string(kJournalExtension));
}

bool OnDiskAsSpelled(const std::string& nativePath) {
    std::error_code error;
    return !nativePath.empty() && std::filesystem::exists(std::filesystem::path(nativePath), error);
}

bool SameBase(const std::string& a, const std::string& b) {
    return files::EqualsIgnoreCase(Absolute(a).string(), Absolute(b).string());
}

}  // namespace jxaccess
