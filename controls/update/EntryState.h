#pragma once
// What the record entry control knows about the one entry on its screen: the action, where the
// record stands, its values as the screen opened them, the objects it writes through, and the
// events the host listens to. The entry screen sets it; the writer, the live values and the
// scripts read it, so that everything but the windows runs without a widget.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/update/EntryInfo.h"
#include "engine/RecordRead.h"
#include "platform/script/ScriptHost.h"

namespace jxaccess {
class JXaccess;
}
namespace jxrep {
class JxRepository;
}
namespace jxselect {
class JXselect;
}

namespace jxupdate {

enum jxActionEnum : int16_t {
    jxAction_Add = 1,
    jxAction_Edit = 2,
    jxAction_Insert = 3,
    jxAction_Copy = 4,
    jxAction_Delete = 5,
};

enum jxModifyStatusEnum : int16_t {
    jxModify_Idle = 0,
    jxModify_Busy = 1,
};

// "A", "E", "I", "C", "D" for actions 1 to 5; "" for any other.
std::string ActionLetter(int action);

struct EntryEvents {
    std::function<void(const std::string& scriptName)> ScriptStart;
    std::function<void(const std::string& scriptName)> ScriptEnd;
    std::function<void(bool cancel, bool needsRefresh)> UpdateComplete;
};

// The colours the entry screen gives values against their limits.
struct ValueColors {
    int32_t InLimitsColor = 0;
    int32_t WarningColor = 0;
    int32_t ControlColor = 0;
    int32_t SpecColor = 0;
    int32_t NeutralColor = 0x010101;  // near-black, not 0
    int32_t GridBackColor = 0;
    int32_t HighlightColor = 0;
};

// From the application colours of a newly created repository.
ValueColors ApplicationValueColors();

class EntryState {
public:
    int16_t Action = 0;
    int16_t Status = jxModify_Idle;
    int32_t CurrentRow = 0;
    int32_t CurrentCol = 0;
    int32_t CurrentRecordNo = 0;
    // Record CurrentRecordNo as the screen read it when it opened: the record an edit, insert or
    // delete means, wherever another program has moved it since.
    jxaccess::RecordRead RecordShown;
    bool NeedsRefresh = false;
    // Both 1-based: entry 0 is unused, so that entry i belongs to template field i.
    std::vector<std::string> OldValues;
    std::vector<std::string> NumberFormats;
    std::string AppFileName;
    std::string AppPath;  // with its trailing backslash
    std::shared_ptr<jxrep::JxRepository> Repository;
    std::shared_ptr<jxselect::JXselect> JXselect;
    EntryEvents Events;
    ValueColors Colors;
    bool ClassicColor = false;
    // 1-based like the grid rows: entry 0 is unused.
    std::vector<EntryInfo> Entries;
    int32_t CurrentEntry = 0;
    // Date serials; 0 means no neighbour on that side.
    double DisplayTime = 0;
    double PrevStamp = 0;
    double NextStamp = 0;
    std::string NumericChars;
    // The last validation of an edit refused it; the function keys wait for a good value.
    bool EditRefused = false;
    // The character typed into the grid while no editor was open, which then opens one; 0 none.
    int32_t PendingKey = 0;
    // The grid cell under the mouse at its last move, 0 and 0 at first.
    int32_t TipRow = 0;
    int32_t TipCol = 0;
    // A save is running its message loop: further saves, cancels and function keys wait.
    bool Saving = false;
    // The user scripts of the entry, loaded anew each time the screen opens.
    script::ScriptHost ScriptHost;
    std::string ScriptText;
    bool ScriptsLoaded = false;

    // The selection engine's data-file engine, which every write goes through.
    std::shared_ptr<jxaccess::JXaccess> Engine() const;
    // Entry i of an array, "" beyond its end.
    static const std::string& Entry(const std::vector<std::string>& values, int i);
    // A field is numeric throughout the writer when it has a number picture.
    bool IsNumericField(int i) const { return !Entry(NumberFormats, i).empty(); }

    int32_t EntryCount() const { return Entries.empty() ? 0 : static_cast<int32_t>(Entries.size()) - 1; }
    bool HasEntry(int m) const { return m >= 1 && m <= EntryCount(); }
    EntryInfo& EntryAt(int m) { return Entries[static_cast<size_t>(m)]; }
    const EntryInfo& EntryAt(int m) const { return Entries[static_cast<size_t>(m)]; }

    // CurrentCol follows the repository column of the current entry.
    void UpdateCurrentCol() {
        if (HasEntry(CurrentEntry)) CurrentCol = EntryAt(CurrentEntry).RepCol;
    }

    void RaiseScriptStart(const std::string& name) const {
        if (Events.ScriptStart) Events.ScriptStart(name);
    }
    void RaiseScriptEnd(const std::string& name) const {
        if (Events.ScriptEnd) Events.ScriptEnd(name);
    }
};

}  // namespace jxupdate
