// The views directory file (.yvm): "[VIEWS]", the DEFAULT line and one VIEW line of number and name
// per view. An older form named each view alone and kept it in "<name>.yvt"; loading converts it.
// A damaged entry (a number out of range, a name that names no view) is left out and named once;
// the rest of the directory is read.
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/ChangeLock.h"
#include "engine/EngineTrace.h"
#include "engine/FileSetExchange.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/TemplateValues.h"
#include "engine/TextConventions.h"
#include "engine/ViewsMerge.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

constexpr std::string_view kViewsSection = "[VIEWS]";
// The characters of a view's name as the view wizard saves it.
constexpr std::string_view kViewNameCharacters =
    " +-(){}[]_.ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kDamagedEntry = "Damaged entry of the views directory left out: ";

// A view number or a default: a whole number a view's file can carry; none for anything else.
std::optional<int16_t> IntegerOf(std::string_view text) {
    try {
        return vb::CInt(TextToNumber(text));
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

// An older-form entry names its view file "<name>.yvt" beside the application: only a name the
// wizard can give, one that stays in the application's folder.
bool NamesView(std::string_view name) {
    return !name.empty() && name.find_first_not_of(kViewNameCharacters) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

struct DirectoryLine {
    std::string key;
    std::string value;
};

// The key lines of the views section, in file order.
std::vector<DirectoryLine> ViewsSectionLines(const std::string& path) {
    std::vector<DirectoryLine> lines;
    std::string section;
    for (const std::string& text : ReadTextLines(path)) {
        ini::IniLine line = ini::ParseIniLine(text);
        if (line.key.empty()) continue;
        if (line.key.front() == '[') {
            section = line.key;
        } else if (section == kViewsSection) {
            lines.push_back({std::move(line.key), std::move(line.value)});
        }
    }
    return lines;
}

// Each damaged entry of the file as it is now is named once a program run, however often the
// directory is read; a directory written anew is named anew.
void NameDamagedEntries(const std::string& path, const std::vector<std::string>& entries) {
    struct Named {
        std::string version;
        std::set<std::string> entries;
    };
    static std::map<std::string, Named> named;  // by directory
    if (entries.empty()) return;
    Named& file = named[files::resolve(path)];
    const std::string version = files::fileStampText(path);
    if (file.version != version) file = {version, {}};
    std::string listed;
    for (const std::string& entry : entries) {
        Trace("LoadViewsDirectory", "Error - " + std::string(kDamagedEntry) + entry);
        if (file.entries.insert(entry).second) listed += (listed.empty() ? "" : ", ") + entry;
    }
    if (!listed.empty())
        ui::MsgBox(path + ": " + std::string(kDamagedEntry) + listed, ui::vbOKOnly | ui::vbExclamation, "");
}

template <typename ViewList>
ViewsListing ListingOf(const ViewList& views, int16_t defaultView) {
    ViewsListing listing{{}, defaultView};
    for (const ViewPtr& view : views) listing.views.push_back({view->Name(), view->No()});
    return listing;
}

// Set while this object changes the views directory under the application's lock.
class HeldFlag {
public:
    explicit HeldFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~HeldFlag() { flag_ = false; }
    HeldFlag(const HeldFlag&) = delete;
    HeldFlag& operator=(const HeldFlag&) = delete;

private:
    bool& flag_;
};

// The older form converted as one exchange of the application's files, under its journal: each
// view file of the older form to the view file of its number, and the directory in the new form
// (`text`) over the old one, so that a program ended on the way leaves the journal for the next open
// to finish or undo, never views listed without their files. Raises when the exchange undid itself.
void PutConvertedDirectoryInPlace(const std::string& base, const std::string& directory,
                                  const std::string& text, std::vector<FileReplacement> moved) {
    const std::string written = files::newReplacementFile(directory, kErrorSource);
    try {
        files::WriteAllBytes(written, text, kErrorSource);
        ExchangePlan plan;
        plan.applications = {base};
        plan.files = std::move(moved);
        plan.files.push_back({directory, written});
        const ExchangeResult result = ExchangeFilesHeldHere(plan);
        if (!result.done)
            throw vb::Error(result.failure.number, std::string(kErrorSource), result.failure.description);
    } catch (...) {
        // Unless an exchange that could not be undone still names it: the next open finishes it.
        if (!ExchangePending(base) && files::exists(written)) files::deleteFile(written);
        throw;
    }
}

}  // namespace

void JXaccess::LoadViewsDirectory() {
    const std::string path = PathOf(".yvm");
    Trace("LoadViewsDirectory", path);
    DefaultView_ = 0;
    Views()->Clear();
    loadedViews_ = {};
    if (!FileExists_ || !PathExists(path)) return;
    const std::vector<DirectoryLine> lines = RaisingAsEngine([&] { return ViewsSectionLines(path); });
    std::vector<std::string> damaged;
    auto leaveOut = [&](const DirectoryLine& line) { damaged.push_back(line.key + "=" + line.value); };

    // Numbers the directory lists, so that a converted view never takes one of them.
    std::set<int> used;
    for (const DirectoryLine& line : lines) {
        const size_t comma = line.value.find(',');
        if (line.key != "VIEW" || comma == std::string::npos) continue;
        if (const auto no = IntegerOf(line.value.substr(0, comma))) used.insert(*no);
    }
    auto viewFile = [&](int no) { return PathOf(".V" + std::to_string(no)); };
    auto freeNumber = [&]() -> std::optional<int16_t> {
        int no = 1;
        while (used.count(no) || PathExists(viewFile(no))) ++no;
        if (no > std::numeric_limits<int16_t>::max()) return std::nullopt;
        used.insert(no);
        return static_cast<int16_t>(no);
    };

    // Moving an older form's view files changes the directory: done under the application's lock,
    // from the directory as it is then. Where the lock cannot be had, the older form stays.
    const bool converts = std::any_of(lines.begin(), lines.end(), [&](const DirectoryLine& line) {
        return line.key == "VIEW" && line.value.find(',') == std::string::npos && NamesView(line.value) &&
               PathExists(FilePath_ + line.value + ".yvt");
    });
    if (converts && !viewsDirectoryHeld_) {
        try {
            ChangeViewsDirectory([] { return false; });
            return;
        } catch (const vb::Error& e) {
            Trace("LoadViewsDirectory", "Error - left in the older form: " + e.Description());
            Views()->Clear();
            DefaultView_ = 0;
        }
    }

    std::vector<FileReplacement> moved;  // older-form view files to the view files of their numbers
    for (const DirectoryLine& line : lines) {
        if (line.key == "DEFAULT") {
            const auto no = IntegerOf(line.value);
            if (!no) leaveOut(line);
            DefaultView_ = no.value_or(0);
        } else if (line.key == "VIEW") {
            const size_t comma = line.value.find(',');
            if (comma != std::string::npos) {
                const auto no = IntegerOf(line.value.substr(0, comma));
                if (no)
                    views_->Add(line.value.substr(comma + 1), *no);
                else
                    leaveOut(line);
                continue;
            }
            const std::string& name = line.value;
            const auto no = NamesView(name) ? freeNumber() : std::nullopt;
            if (!no) {
                leaveOut(line);
                continue;
            }
            const std::string oldFile = FilePath_ + name + ".yvt";
            // The directory is rewritten only to record a view file it moved: a line with no file
            // behind it may be damage, and reading must not put it into the file as a view. The
            // number found free has no view file.
            if (PathExists(oldFile)) moved.push_back({viewFile(*no), files::resolve(oldFile)});
            views_->Add(name, *no);
        }
    }
    if (DefaultView_ > views_->Count() || DefaultView_ < 0) DefaultView_ = 0;
    NameDamagedEntries(path, damaged);
    // Only under the lock of the change that called this one: where it could not be had the older
    // form stays as it is, for a later open to convert.
    if (!moved.empty() && viewsDirectoryHeld_)
        RaisingAsEngine([&] { PutConvertedDirectoryInPlace(Filename_, path, DirectoryText(), moved); });
    loadedViews_ = ListingOf(*views_, DefaultView_);
}

std::string JXaccess::DirectoryText() const {
    std::string text = std::string(kViewsSection) + "\r\n";
    text += ini::FormatIniLine("DEFAULT", PlainNumber(DefaultView_));
    for (const ViewPtr& view : *views_)
        text += ini::FormatIniLine("VIEW", PlainNumber(view->No()) + "," + view->Name());
    return text;
}

void JXaccess::WriteViewsDirectory() {
    const std::string path = PathOf(".yvm");
    Trace("SaveViewsDirectory", path);
    if (!FileExists_) return;
    if (Views()->Count() == 0) {
        if (PathExists(path)) files::deleteFile(path, kErrorSource);
        loadedViews_ = {};
        return;
    }
    if (DefaultView_ > views_->Count()) DefaultView_ = 0;
    // Written beside the old directory and renamed over it: a failed write keeps the old one.
    files::replaceFile(path, DirectoryText(), kErrorSource);
    loadedViews_ = ListingOf(*views_, DefaultView_);
}

void JXaccess::SaveViewsDirectory() {
    if (viewsDirectoryHeld_) {
        // Within a change that has just read the directory under the lock.
        try {
            WriteViewsDirectory();
        } catch (const vb::Error& e) {
            Trace("SaveViewsDirectory", "Error - " + e.Description());
        }
        return;
    }
    const std::vector<ViewPtr> held(Views()->begin(), Views()->end());
    const ViewsListing heldListing = ListingOf(held, DefaultView_);
    const ViewsListing loaded = loadedViews_;
    try {
        // What this object changed since it read the directory, applied under the application's
        // lock to the directory as it is then: the views other programs saved meanwhile stay.
        const ChangeLock lock(*this);
        const HeldFlag reading(viewsDirectoryHeld_);
        LoadViewsDirectory();
        const std::vector<ViewPtr> onDisk(Views()->begin(), Views()->end());
        const MergedViews merged = MergeViews(loaded, heldListing, ListingOf(onDisk, DefaultView_));
        Views()->Clear();
        for (const MergedView& view : merged.views) {
            const ViewPtr& kept = view.held >= 0 ? held[static_cast<size_t>(view.held)]
                                                 : onDisk[static_cast<size_t>(view.onDisk)];
            kept->setNo(view.entry.no);
            Views()->Append(kept);
        }
        DefaultView_ = merged.defaultView;
        WriteViewsDirectory();
    } catch (const vb::Error& e) {
        Trace("SaveViewsDirectory", "Error - " + e.Description());
        // Nothing written: the object keeps its list as it was.
        Views()->Clear();
        for (size_t i = 0; i < held.size(); ++i) {
            held[i]->setNo(heldListing.views[i].no);
            Views()->Append(held[i]);
        }
        DefaultView_ = heldListing.defaultView;
        loadedViews_ = loaded;
    }
}

void JXaccess::ChangeViewsDirectory(const std::function<bool()>& change,
                                    const std::function<void()>& written) {
    Trace("ChangeViewsDirectory", Filename_);
    const ChangeLock held(*this);
    const HeldFlag changing(viewsDirectoryHeld_);
    LoadViewsDirectory();
    if (!change()) return;
    WriteViewsDirectory();
    if (written) written();
}

}  // namespace jxaccess
