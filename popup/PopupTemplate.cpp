// The template NAME.YPT: line 1 the title, line 2 L, L question lines, F, F field lines
// "start,width,name"; every line ends with CR LF, the last one too.
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"

namespace popup {
namespace {

inline constexpr std::string_view kPopupTemplateKeyFieldName = "Popup Code";
inline constexpr std::string_view kCrLf = "\r\n";

// The line numbered `number` (1-based); 9 when the template is shorter.
const std::string& Line(const std::vector<std::string>& lines, size_t number) {
    if (number < 1 || number > lines.size()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return lines[number - 1];
}

// The field at `place` (1-based) of a split line; 9 when the line has fewer.
const std::string& FieldAt(const std::vector<std::string>& fields, size_t place) {
    if (place < 1 || place > fields.size()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return fields[place - 1];
}

int16_t Number(const std::string& text) {
    return vb::CInt(vb::Variant(text));
}

// The text after the `count`-th separator, taken whole so that commas inside it survive.
std::string TextAfterSeparators(const std::string& line, int count) {
    const char separator = line.find('\t') != std::string::npos ? '\t' : ',';
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        at = line.find(separator, at);
        if (at == std::string::npos) throw vb::Error(vb::err::SubscriptOutOfRange);
        ++at;
    }
    return jxaccess::UnquoteField(std::string_view(line).substr(at));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

void PopupClass::LoadTemplate() {
    trace::DebugPrint(kTraceModule, "Load_Template", "Start");
    levels_ = std::make_shared<PopupLevels>();
    fields_ = std::make_shared<PopupFields>();
    const std::vector<std::string> lines = jxaccess::ReadTextLines(Folder() + templateFile_);
    setTitle(jxaccess::UnquoteField(Line(lines, 1)));
    const int16_t levels = Number(FieldAt(jxaccess::SplitDelimitedLine(Line(lines, 2)), 1));
    Levels_ = levels;
    for (int16_t d = 1; d <= levels; ++d) {
        const std::string& line = Line(lines, static_cast<size_t>(2 + d));
        levels_->Add(vb::Variant(TextAfterSeparators(line, 1)), d);
    }
    const size_t countLine = static_cast<size_t>(levels) + 3;
    const int16_t fieldCount = Number(FieldAt(jxaccess::SplitDelimitedLine(Line(lines, countLine)), 1));
    fields_->Add(kPopupTemplateKeyFieldName, 0, 0, 0);
    for (int16_t g = 1; g <= fieldCount; ++g) {
        const std::string& line = Line(lines, countLine + static_cast<size_t>(g));
        const std::vector<std::string> parts = jxaccess::SplitDelimitedLine(line);
        const int16_t start = Number(FieldAt(parts, 1));
        const int16_t width = Number(FieldAt(parts, 2));
        fields_->Add(TextAfterSeparators(line, 2), width, g, start);
    }
    loadedFrom_ = Folder() + DataSource_;
    trace::DebugPrint(kTraceModule, "Load_Template", "Finish");
}

void PopupClass::WriteTemplate() {
    const SaveStep step(*this);
    trace::DebugPrint(kTraceModule, "WriteTemplate", "Start");
    std::string text = Quoted(Title_) + std::string(kCrLf);
    const auto& levels = *LevelList();
    text += std::to_string(levels.Count()) + std::string(kCrLf);
    for (const auto& level : levels) text += "2," + Quoted(level->QuestionText()) + std::string(kCrLf);
    const auto& fields = *Fields();
    text += std::to_string(std::max(fields.Count() - 1, 0)) + std::string(kCrLf);
    int start = 2 * levels.Count() + 1;
    for (int32_t g = 2; g <= fields.Count(); ++g) {
        const auto field = fields.Item(vb::Variant(g));
        text += std::to_string(start) + "," + std::to_string(field->FieldLength()) + "," +
                Quoted(field->Name()) + std::string(kCrLf);
        start += field->FieldLength();
    }
    // A template that cannot be written fails the save here, before anything old is touched.
    HoldForSaving();
    files::replaceFile(Folder() + WorkingName(templateFile_, "bpt"), text, kTraceModule);
    trace::DebugPrint(kTraceModule, "WriteTemplate", "Finish");
}

}  // namespace popup
