// The views directory file (.yvm): "[VIEWS]", the DEFAULT line and one VIEW line of number and name
// per view. An older form named each view alone and kept it in "<name>.yvt"; loading converts it.
#include <limits>
#include <set>

#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/NumberText.h"
#include "engine/TemplateValues.h"
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"

namespace jxaccess {
namespace {

constexpr std::string_view kViewsSection = "[VIEWS]";

int16_t IntegerOf(std::string_view text) {
    return RaisingAsEngine([&] { return vb::CInt(TextToNumber(text)); });
}

// A name that would reach outside the application's folder as part of a file name.
bool LeavesFolder(std::string_view name) {
    return name.find_first_of("\\/:") != std::string_view::npos || name.find("..") != std::string_view::npos;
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

}  // namespace

void JXaccess::LoadViewsDirectory() {
    const std::string path = PathOf(".yvm");
    Trace("LoadViewsDirectory", path);
    DefaultView_ = 0;
    Views()->Clear();
    if (!FileExists_ || !PathExists(path)) return;
    const std::vector<DirectoryLine> lines = RaisingAsEngine([&] { return ViewsSectionLines(path); });

    // Numbers the directory lists, so that a converted view never takes one of them.
    std::set<int> used;
    for (const DirectoryLine& line : lines) {
        const size_t comma = line.value.find(',');
        if (line.key != "VIEW" || comma == std::string::npos) continue;
        try {
            used.insert(IntegerOf(line.value.substr(0, comma)));
        } catch (const vb::Error&) {
            // Raised in file order below, with the views before it kept.
        }
    }
    auto viewFile = [&](int no) { return PathOf(".V" + std::to_string(no)); };
    auto freeNumber = [&] {
        int no = 1;
        while (used.count(no) || PathExists(viewFile(no))) ++no;
        used.insert(no);
        return no;
    };

    bool rewrite = false;
    for (const DirectoryLine& line : lines) {
        if (line.key == "DEFAULT") {
            DefaultView_ = IntegerOf(line.value);
        } else if (line.key == "VIEW") {
            const size_t comma = line.value.find(',');
            if (comma != std::string::npos) {
                views_->Add(line.value.substr(comma + 1), IntegerOf(line.value.substr(0, comma)));
                continue;
            }
            const std::string& name = line.value;
            if (LeavesFolder(name)) {
                Trace("LoadViewsDirectory", "Error - View name refused: " + name);
                continue;
            }
            const int no = freeNumber();
            if (no > std::numeric_limits<int16_t>::max())
                throw vb::Error(vb::err::Overflow, std::string(kErrorSource));
            const std::string oldFile = FilePath_ + name + ".yvt";
            // The directory is rewritten only to record a view file it moved: a line with no file
            // behind it may be damage, and reading must not put it into the file as a view.
            if (PathExists(oldFile)) {
                RaisingAsEngine([&] {
                    if (PathExists(viewFile(no))) files::deleteFile(viewFile(no), kErrorSource);
                    files::moveFile(oldFile, viewFile(no), kErrorSource);
                });
                rewrite = true;
            }
            views_->Add(name, static_cast<int16_t>(no));
        }
    }
    if (DefaultView_ > views_->Count()) DefaultView_ = 0;
    if (rewrite) SaveViewsDirectory();
}

void JXaccess::SaveViewsDirectory() {
    const std::string path = PathOf(".yvm");
    Trace("SaveViewsDirectory", path);
    if (!FileExists_) return;
    try {
        if (Views()->Count() == 0) {
            if (PathExists(path)) files::deleteFile(path, kErrorSource);
            return;
        }
        if (DefaultView_ > views_->Count()) DefaultView_ = 0;
        std::string text = std::string(kViewsSection) + "\r\n";
        text += ini::FormatIniLine("DEFAULT", PlainNumber(DefaultView_));
        for (const ViewPtr& view : *views_)
            text += ini::FormatIniLine("VIEW", PlainNumber(view->No()) + "," + view->Name());
        // Written beside the old directory and renamed over it: a failed write keeps the old one.
        files::replaceFile(path, text, kErrorSource);
    } catch (const vb::Error& e) {
        Trace("SaveViewsDirectory", "Error - " + e.Description());
    }
}

}  // namespace jxaccess
