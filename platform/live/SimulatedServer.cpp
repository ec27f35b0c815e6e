/*
 * Answers DDE, OPC and historian calls from one text file. Each connection object keeps a section
 * name instead of loaded data; a read or write loads a Store, finds the section and key in it and,
 * for a write, saves the whole Store back. Edits made to the file between two calls are therefore
 * seen by the next one. Values marked as errors are decoded in one shared place, and the OPC
 * connection remembers their texts so that a later question about the code can be answered.
 */
#include "platform/live/SimulatedServer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/ini/IniLine.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace live {
namespace {

// The server's file as sections of key=value lines, kept in file order so a write changes only
// the line it must.
struct Store {
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections;

    // A missing file gives an empty store, so callers meet absent sections rather than a file
    // error.
    static Store Load() {
        Store store;
        std::string path = SimulatedServerFile();
        if (!files::exists(path)) return store;
        for (const std::string& text : files::SplitLines(files::ReadText(path), files::LineEnds::CrLfOrLf)) {
            // Comments must go before parsing: "; note = x" would otherwise come back as an entry
            // with the key "; note".
            if (vb::Trim(text).starts_with(';')) continue;
            // Names stay as written because Save puts them back into the file; ignoring case is
            // left to Find.
            ini::IniLine line = ini::ParseIniLine(text, ini::KeyCase::AsWritten);
            if (line.key.empty()) continue;
            if (line.key.front() == '[') {
                // The brackets are cut off: "[DDE:Excel|Sheet1]" has 18 characters and yields the
                // 16 between them. A lone "[" fails this test, so the length less 2 cannot wrap
                // below zero.
                if (line.key.back() == ']')
                    store.sections.push_back({line.key.substr(1, line.key.size() - 2), {}});
            } else if (!store.sections.empty()) {
                store.sections.back().entries.emplace_back(std::move(line.key), std::move(line.value));
            }
        }
        return store;
    }

    void Save() const {
        std::vector<std::string> lines;
        for (const Section& s : sections) {
            lines.push_back("[" + s.name + "]");
            for (const auto& [k, v] : s.entries) lines.push_back(k + "=" + v);
        }
        files::WriteLines(SimulatedServerFile(), lines);
    }

    // The first match wins when a name occurs twice. The pointer leads into the vector and holds
    // only until sections are added or the store goes away.
    Section* Find(const std::string& name) {
        for (Section& s : sections)
            if (vb::UCase(s.name) == vb::UCase(name)) return &s;
        return nullptr;
    }
    // Returns the value in place, so assigning through the pointer changes what Save writes.
    static std::string* Find(Section& section, const std::string& key) {
        for (auto& [k, v] : section.entries)
            if (vb::UCase(k) == vb::UCase(key)) return &v;
        return nullptr;
    }
};

// "!ERROR <code> <text>" marks an item whose reads fail.
bool ParseErrorValue(const std::string& value, int32_t& code, std::string& text) {
    // The marker includes its blank, so a bare "!ERROR" is an ordinary value. On false, code and
    // text are left as they were, which SyncRead relies on to keep its 0.
    if (vb::UCase(vb::Left(value, 7)) != "!ERROR ") return false;
    std::string rest = vb::Trim(value.substr(7));
    size_t blank = rest.find(' ');
    // Codes are 32-bit results, written signed or unsigned; a number beyond them is no code.
    const double number = vb::Val(rest.substr(0, blank));
    // Going through 64 and then 32 unsigned bits lets both spellings of a code meet: 3221487623
    // and -1073479673 both become kOpcUnknownItem.
    code = number >= -2147483648.0 && number < 4294967296.0
               ? static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(number)))
               : vb::err::Overflow;
    text = blank == std::string::npos ? std::string() : vb::Trim(rest.substr(blank + 1));
    return true;
}

class SimDdeConversation : public DdeConversation {
public:
    explicit SimDdeConversation(std::string section) : section_(std::move(section)) {}
    std::string Request(const std::string& item) override {
        Store store = Store::Load();
        Store::Section* s = store.Find(section_);
        // A section removed since Open and an unknown item end in the same refusal.
        std::string* value = s ? Store::Find(*s, item) : nullptr;
        if (!value)
            throw vb::Error(kDdeRefused, "DDE", "Foreign application won't perform DDE method or operation");
        return *value;
    }
    void Poke(const std::string& item, const std::string& value) override {
        Store store = Store::Load();
        Store::Section* s = store.Find(section_);
        if (!s) throw vb::Error(kDdeNoAnswer, "DDE", "No foreign application responded to a DDE initiate");
        // An unknown item is added to the section, unlike an OPC write, which refuses it.
        if (std::string* old = Store::Find(*s, item))
            *old = value;
        else
            s->entries.emplace_back(item, value);
        store.Save();
    }

private:
    std::string section_;
};

class SimDde : public DdeClient {
public:
    // The topic must hold a "|" and have its section already; the timeout is unused because the
    // answer is immediate.
    std::unique_ptr<DdeConversation> Open(const std::string& linkTopic, int) override {
        std::string section = "DDE:" + linkTopic;
        Store store = Store::Load();
        if (linkTopic.find('|') == std::string::npos || !store.Find(section))
            throw vb::Error(kDdeNoAnswer, "DDE", "No foreign application responded to a DDE initiate");
        return std::make_unique<SimDdeConversation>(section);
    }
};

class SimOpcConnection : public OpcConnection {
public:
    explicit SimOpcConnection(std::string section) : section_(std::move(section)) {}
    int32_t AddItem(const std::string& itemId, int32_t) override {
        Store store = Store::Load();
        Store::Section* s = store.Find(section_);
        if (!s || !Store::Find(*s, itemId)) return kOpcUnknownItem;
        // Set only after the item was found, so a refused call keeps the item added before. Until
        // one is added the name is empty and matches nothing, as Load drops entries without a key.
        item_ = itemId;
        return 0;
    }
    std::string SyncRead(int32_t& errorCode) override {
        Store store = Store::Load();
        Store::Section* s = store.Find(section_);
        std::string* value = s ? Store::Find(*s, item_) : nullptr;
        errorCode = 0;
        if (!value) {
            errorCode = kOpcUnknownItem;
            return {};
        }
        std::string text;
        // The error code goes straight to the caller; its text is kept for GetErrorString.
        if (ParseErrorValue(*value, errorCode, text)) {
            errorTexts_[errorCode] = text;
            return {};
        }
        return *value;
    }
    int32_t SyncWrite(const std::string& value) override {
        Store store = Store::Load();
        Store::Section* s = store.Find(section_);
        std::string* old = s ? Store::Find(*s, item_) : nullptr;
        if (!old) return kOpcUnknownItem;
        int32_t code;
        std::string text;
        // An item marked as failing refuses writes with its own code, and the mark stays in the
        // file.
        if (ParseErrorValue(*old, code, text)) {
            errorTexts_[code] = text;
            return code;
        }
        *old = value;
        store.Save();
        return 0;
    }
    std::string GetErrorString(int32_t code) override {
        // Texts met on this connection come first, so the file can override the built-in wording
        // even for kOpcUnknownItem.
        if (auto it = errorTexts_.find(code); it != errorTexts_.end()) return it->second;
        if (code == kOpcUnknownItem) return "The item ID is not defined in the server address space.\r\n";
        return "Unspecified error\r\n";
    }
    void Disconnect() override {}

private:
    std::string section_;
    std::string item_;
    std::map<int32_t, std::string> errorTexts_;
};

class SimOpc : public OpcServers {
public:
    std::unique_ptr<OpcConnection> Connect(const std::string& progId, const std::string& node) override {
        std::string section = node.empty() ? "OPC:" + progId : "OPC://" + node + "/" + progId;
        Store store = Store::Load();
        if (!store.Find(section)) throw vb::Error(kOpcInvalidClass, "OPC", "Invalid class string");
        return std::make_unique<SimOpcConnection>(section);
    }
};

class SimHistorian : public Historian {
public:
    int16_t GetRTValueAsString(const std::string& point, std::string& answer, int16_t length) override {
        Store store = Store::Load();
        Store::Section* s = store.Find("DNA");
        std::string* value = s ? Store::Find(*s, point) : nullptr;
        int32_t code;
        std::string text;
        // An error mark is reported as plain 1, its own code dropped, and the answer is left
        // untouched.
        if (!value || ParseErrorValue(*value, code, text)) return 1;
        answer.assign(static_cast<size_t>(length), '\0');
        // The answer has exactly the asked length: "3.5" in a field of 8 is followed by five NULs,
        // while a longer value is cut and has none.
        answer.replace(0, std::min(value->size(), answer.size()), value->substr(0, answer.size()));
        return 0;
    }
    int32_t StringToUTCTime(const std::string& localTime) override {
        double serial = vb::CDate(vb::Variant(localTime));
        // 25569 is the date serial of 1 January 1970, so 25570.5 gives 1.5 * 86400 = 129600.
        return static_cast<int32_t>((serial - 25569.0) * 86400.0);  // seconds since 1970
    }
    int16_t AddAnalogShortIdRecordNoStatus(const std::string& service, const std::string& point, int32_t,
                                           double value) override {
        std::string name = vb::Trim(point);
        if (name.empty()) return 1;  // a record for no point is refused
        // The service text comes as two blank-padded fields around a dot.
        std::string full;
        // "SITE  .SERVICE " with the point "POINT" gives "SITE.SERVICE.POINT"; a blank field is
        // left out together with its dot.
        for (const std::string& part : vb::Split(service, "."))
            if (!vb::Trim(part).empty()) full += vb::Trim(part) + ".";
        full += name;
        Store store = Store::Load();
        Store::Section* s = store.Find("DNA");
        if (!s) {
            store.sections.push_back({"DNA", {}});
            // Taken after the insertion, which may have moved the sections in memory.
            s = &store.sections.back();
        }
        std::string text = vb::CStr(vb::Variant(value));
        // The new value also replaces an error mark, so the point can be read again. The time is
        // ignored, as only current values are stored.
        if (std::string* old = Store::Find(*s, full))
            *old = text;
        else
            s->entries.emplace_back(full, text);
        store.Save();
        return 0;
    }
    // Records are saved as they are added, which leaves nothing to flush.
    int16_t FlushShortIdRecords(const std::string&, std::string& answer, int16_t length) override {
        answer.assign(static_cast<size_t>(length), '\0');
        return 0;
    }
};

}  // namespace

std::string SimulatedServerFile() {
    // Asked anew on each call, so a changed variable takes effect with the next load; an empty one
    // counts as unset.
    const char* env = std::getenv("JX_LIVE_SERVER");
    if (env && *env) return env;
    return files::ProgramDirectory() + "/liveserver.ini";
}

std::shared_ptr<DdeClient> MakeSimulatedDde() {
    return std::make_shared<SimDde>();
}
std::shared_ptr<OpcServers> MakeSimulatedOpc() {
    return std::make_shared<SimOpc>();
}
std::shared_ptr<Historian> MakeSimulatedHistorian() {
    return std::make_shared<SimHistorian>();
}

}  // namespace live
