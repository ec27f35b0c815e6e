#pragma once
// The journal of an exchange of application files: its text and where it lies. Each application of
// the exchange has one beside it that names the applications and files relative to its own folder,
// so that a copy of the folder taken mid-exchange names the copy's files, never the original's.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jxaccess {

// One file of an exchange, by absolute native paths.
struct JournalEntry {
    bool hadOld = false;  // the target existed when the exchange began
    std::string target, aside, incoming;
};

enum class ExchangeState : char {
    Forward = 'F',  // the next open finishes the exchange
    Back = 'B',     // the next open undoes it
    Done = 'D',     // every file is in place; only the replaced ones and the journals are left to go
};

struct ExchangeJournal {
    ExchangeState state = ExchangeState::Forward;
    bool recycle = false;  // the replaced files go to the recycle bin, not away
    // The same in every journal of one exchange. Empty in a journal as earlier versions wrote it, which
    // names everything by absolute paths (`absolute`).
    std::string id;
    bool absolute = false;
    std::vector<std::string> applications;  // base names, absolute
    std::vector<JournalEntry> entries;
    std::vector<std::string> discards;
};

// Where in the journal's text the state is, so that it can be changed in place.
// The journal of an exchange lies beside the application as "<name>.jxj".
inline constexpr std::string_view kJournalExtension = ".jxj";
inline constexpr size_t kJournalStateOffset = 12 + 6;  // after "JXEXCHANGE\r\nSTATE="

// A new identity for an exchange.
std::string NewExchangeId();
// The journal as written into `folder`: every path relative to it.
std::string JournalText(const ExchangeJournal& journal, const std::string& folder);
// The journal read from a file in `folder`; nullopt when the text is no whole journal.
std::optional<ExchangeJournal> ParseJournal(const std::string& text, const std::string& folder);

// The journal of the application at `base`, named after its template as spelled on disk so that an
// open finds it with one look, without listing the folder.
std::string JournalPathOf(const std::string& base);
// True when a file is at `nativePath` as spelled (no search in other letter cases).
bool OnDiskAsSpelled(const std::string& nativePath);
// The same application, whatever the spelling of the path.
bool SameBase(const std::string& a, const std::string& b);

}  // namespace jxaccess
