/*
 * Collects an HTML page in memory and shows it in a window, opens it in the browser as a page or a
 * web archive, or saves it to a file. The loading, sending and replacing methods all change text_,
 * and the output methods read it without changing it. The temporary folder and base name decide
 * where the files for display go. Those files are written before the window or the browser is
 * pointed at them.
 */
#include "tool/qt/Html.h"

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/fs/PrivateTemp.h"
#include "platform/qt/ShellOpen.h"
#include "platform/qt/Text.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "tool/html/HtmlText.h"
#include "tool/html/WebArchive.h"
#include "tool/qt/frmJXhtml.h"

namespace jxtool::qt {
namespace {

constexpr const char* kTempPrefix = "JX";
constexpr const char* kTempExtension = ".tmp";
constexpr const char* kOpenVerb = "Open";
// The desktop's default way of showing a window.
constexpr int kShowDefault = 10;

// Only the name is wanted: the file is created to obtain one that is unique in the folder, then
// deleted, and its extension is cut off. A file JX12.tmp would give JX12.
std::string FreshTempName(const std::string& folder) {
    const std::string path = files::CreateUniqueTempFile(folder, kTempPrefix);
    files::deleteFile(path);
    const std::string name = files::FileNameOf(path);
    return name.substr(0, name.size() - std::string_view(kTempExtension).size());
}

}  // namespace

// The name is made from the folder, so the class must declare tempFilePath_ before tempFilename_;
// members are initialised in order of declaration.
Html::Html() : tempFilePath_(files::PrivateTempFolder()), tempFilename_(FreshTempName(tempFilePath_)) {}

Html::~Html() = default;

const com::MemberTable<Html>& Html::Members() {
    using C = Html;
    // The quoted names are the ones scripts use, so changing one breaks scripts even if the C++
    // method stays the same.
    static const auto table = com::MemberTable<C>("Html")
                                  .Property("Caption", &C::Caption, &C::setCaption)
                                  .Property("TempFilePath", &C::TempFilePath, &C::setTempFilePath)
                                  .Property("TempFilename", &C::TempFilename, &C::setTempFilename)
                                  .Property("Text", &C::Text, &C::setText)
                                  .Method("Display", &C::Display)
                                  .Method("SendToBrowserHTM", &C::SendToBrowserHTM)
                                  .Method("SendToBrowserMHT", &C::SendToBrowserMHT)
                                  .Method("Clear", &C::Clear)
                                  .Method("LoadFromFile", &C::LoadFromFile)
                                  .Method("ReplaceText", &C::ReplaceText)
                                  .Method("Send", &C::Send)
                                  .Method("RunShellExecute", &C::RunShellExecute)
                                  .Method("SaveToFile", &C::SaveToFile);
    return table;
}

// The window is made on first need. Reading or setting the caption is enough to create it, while
// sending a page to the browser does not.
frmJXhtml& Html::Window() {
    if (!window_) window_ = std::make_unique<frmJXhtml>();
    return *window_;
}

std::string Html::Caption() {
    return jxqt::ToAnsi(Window().windowTitle());
}

void Html::setCaption(const vb::Variant& value) {
    Window().setWindowTitle(jxqt::FromAnsi(vb::CStr(value)));
}

void Html::setTempFilePath(const vb::Variant& value) {
    const std::string folder = vb::CStr(value);
    // A folder that already ends in a separator is kept as given; otherwise a backslash is added,
    // so C:\Out becomes C:\Out\.
    tempFilePath_ = !folder.empty() && files::IsSeparator(folder.back()) ? folder : folder + "\\";
}

void Html::setTempFilename(const vb::Variant& value) {
    tempFilename_ = vb::CStr(value);
}

void Html::setText(const vb::Variant& value) {
    text_ = vb::CStr(value);
}

void Html::WritePage() const {
    // The closing line break goes only into the file. Since text_ stays as it was, showing the
    // page repeatedly does not lengthen it.
    files::WriteAllBytes(BasePath() + ".htm", text_ + kCrLf);
}

void Html::Display() {
    frmJXhtml& window = Window();
    WritePage();
    window.ShowPage(text_, BasePath(), files::resolve(tempFilePath_));
}

void Html::SendToBrowserHTM() {
    WritePage();
    RunShellExecute(kOpenVerb, vb::Variant(BasePath() + ".htm"), vb::Variant(std::string()),
                    vb::Variant(std::string()), kShowDefault);
}

void Html::SendToBrowserMHT() {
    const std::string folder = files::resolve(tempFilePath_);
    // The archive is built from the text in memory, so this path writes no .htm file.
    WriteWebArchive({text_, files::WithTrailingSeparator(folder), {folder}}, BasePath() + ".mht");
    RunShellExecute(kOpenVerb, vb::Variant(BasePath() + ".mht"), vb::Variant(std::string()),
                    vb::Variant(std::string()), kShowDefault);
}

void Html::LoadFromFile(const std::string& Filename) {
    // The file's lines are added after the existing text, so several files can be joined into one
    // page.
    text_ += FileLines(Filename);
}

void Html::ReplaceText(const vb::Variant& FromStr, const vb::Variant& ToStr) {
    // Works on the text gathered so far; anything sent or loaded later keeps its wording.
    text_ = ReplaceIgnoringCase(text_, vb::CStr(FromStr), vb::CStr(ToStr));
}

void Html::Send(const std::string& tString) {
    text_ += SentLine(tString);
}

void Html::RunShellExecute(const std::string& sTopic, const vb::Variant& sFile, const vb::Variant& sParams,
                           const vb::Variant& sDirectory, int32_t nShowCmd) {
    ui::ShellOpenRequest request;
    request.verb = sTopic;
    request.file = vb::CStr(sFile);
    request.parameters = vb::CStr(sParams);
    request.folder = vb::CStr(sDirectory);
    request.show = nShowCmd;
    // The message appears only when the system knows no program for this type of file.
    if (ui::ShellOpen(request) == ui::kShellNoAssociation) jxqt::ShowNoProgramFor(request.file);
}

void Html::SaveToFile(const std::string& Filename) {
    // Has to run before the write, because afterwards the old file would already be replaced.
    jxaccess::RefuseOutputFile(kPageFileKey, Filename);
    files::replaceFile(Filename, text_ + kCrLf);
}

}  // namespace jxtool::qt
