/*
 * Reads and writes the viewer's settings as texts in the registry, turning them into numbers,
 * Booleans and fonts on the way. Most functions open one key through OpenedKey, which closes it
 * when the operation ends; placement and the debug flag go through the registry layer instead.
 * Readers replace missing or unusable texts with defaults or leave the caller's value alone, so a
 * first start works with nothing stored. No values are cached here, so each read sees what the
 * store holds at that moment.
 */
#include "viewer/shell/Options.h"

#include <cmath>
#include <optional>

#include "platform/registry/WindowPlacement.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "repository/basRegistry.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/basRegistry.h"

namespace viewer {
namespace {

constexpr const char* kOptions = "\\Options";
constexpr const char* kWindow = "\\Window";
constexpr const char* kStateName = "State";
constexpr const char* kPrioritize = "\\Options\\Prioritize";
constexpr const char* kSummary = "\\Options\\Summary";
constexpr const char* kProductsKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\";
constexpr double kDefaultFontSize = 11.25;
constexpr int32_t kDefaultRefreshRate = 10;

std::string KeyPath(const std::string& below) {
    return std::string(jxrep::ProductKey) + below;
}

// One key, open for the life of one option operation.
class OpenedKey {
public:
    // The object cannot be copied, so one handle is closed once. Returning it by value still works
    // because it is constructed directly in the caller's place.
    static OpenedKey ForRead(const std::string& below) { return OpenedKey(OpenKeyForRead(KeyPath(below))); }
    static OpenedKey ForWrite(const std::string& below) { return OpenedKey(OpenKeyForWrite(KeyPath(below))); }
    ~OpenedKey() { CloseKey(handle_); }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    bool IsOpen() const { return handle_.has_value(); }
    std::optional<std::string> Read(const std::string& name) const {
        std::string text;
        if (!ReadStringValue(handle_, name, text)) return std::nullopt;
        return text;
    }
    bool Write(const std::string& name, const std::string& text) const {
        return WriteStringValue(handle_, name, text);
    }

private:
    explicit OpenedKey(KeyHandle handle) : handle_(std::move(handle)) {}
    KeyHandle handle_;
};

// Val takes the leading number and gives 0 when there is none. Halves go to the even neighbour:
// "2.5" becomes 2 and "3.5" becomes 4.
int32_t WholeNumber(const std::string& text) {
    return static_cast<int32_t>(vb::RoundHalfEven(vb::Val(text)));
}

// "True", "False" or a number (True unless 0); anything else counts as missing.
std::optional<bool> BooleanOf(const std::string& text) {
    // Case and outer blanks do not matter: " true " is True, "-1" is True, "0" is False, and "yes"
    // counts as missing.
    const std::string upper = vb::UCase(vb::Trim(text));
    if (upper == "TRUE") return true;
    if (upper == "FALSE") return false;
    if (vb::IsNumeric(vb::Variant(text))) return vb::Val(text) != 0;
    return std::nullopt;
}

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

// At most four decimals, "." whatever the locale.
std::string SizeText(double size) {
    // CStr may write a decimal comma, so "11,25" is stored as "11.25", the form Val reads back
    // under any locale.
    std::string text = vb::CStr(vb::Variant(vb::RoundHalfEven(size, 4)));
    return vb::Replace(text, ",", ".");
}

// Keeps a size that is positive and fits the screen; otherwise takes two thirds of the screen, so
// 0 on a screen of 15360 gives 10240.
int32_t Fitted(int32_t size, int32_t screen) {
    if (size > 0 && size <= screen) return size;
    return static_cast<int32_t>(vb::RoundHalfEven(screen / 1.5));
}

int32_t Centred(int32_t size, int32_t screen) {
    return static_cast<int32_t>(vb::RoundHalfEven((screen - size) / 2.0));
}

int16_t ReadDisplay(const OpenedKey& key) {
    std::optional<std::string> text = key.Read("Display");
    if (!text) return 0;
    const int32_t display = WholeNumber(*text);
    // The display modes are 0 and 1; a stored "3" falls back to 0, as a missing value does.
    return display > 1 ? 0 : static_cast<int16_t>(display);
}

std::string ReadFormat(const char* name) {
    return OpenedKey::ForRead(kOptions).Read(name).value_or("");
}

bool SaveFormat(const char* name, const std::string& text) {
    OpenedKey key = OpenedKey::ForWrite(kOptions);
    return key.IsOpen() && key.Write(name, text);
}

}  // namespace

// Sets the defaults first and then overwrites them in the order Name, Size, Bold, Italic, stopping
// at the first text that is missing or, for the flags, unreadable. A stored name without a size
// therefore gives that name at 11.25, bold and not italic. A size of 0 or less is skipped without
// stopping.
void ReadFontOption(const std::string& name, jxcharts::StdFont& font) {
    font.Name = "Arial";
    font.Size = kDefaultFontSize;
    font.Bold = true;
    font.Italic = false;
    OpenedKey key = OpenedKey::ForRead(std::string(kOptions) + "\\" + name);
    if (!key.IsOpen()) return;
    std::optional<std::string> text = key.Read("Name");
    if (!text) return;
    font.Name = *text;
    if (!(text = key.Read("Size"))) return;
    // A size of nothing would draw no text at all.
    if (const double size = vb::Val(*text); size > 0) font.Size = size;
    std::optional<bool> flag;
    if (!(text = key.Read("Bold")) || !(flag = BooleanOf(*text))) return;
    font.Bold = *flag;
    if (!(text = key.Read("Italic")) || !(flag = BooleanOf(*text))) return;
    font.Italic = *flag;
}

// Writes in the order ReadFontOption reads and stops at the first failure; the outcome is not
// reported to the caller.
void SaveFontOption(const std::string& name, const jxcharts::StdFont& font) {
    OpenedKey key = OpenedKey::ForWrite(std::string(kOptions) + "\\" + name);
    (void)(key.Write("Name", font.Name) && key.Write("Size", SizeText(font.Size)) &&
           key.Write("Bold", BooleanText(font.Bold)) && key.Write("Italic", BooleanText(font.Italic)));
}

// With nothing stored and a screen of 15360 by 11520, the size becomes 10240 by 7680 and the place
// 2560, 1920.
void ReadWindowPlacement(const ScreenTwips& screen, int32_t& left, int32_t& top, int32_t& width,
                         int32_t& height, int32_t& state) {
    left = top = width = height = state = 0;
    // The values count up to the first one missing.
    const registry::StoredPlacement stored = registry::ReadStoredPlacement(KeyPath(kWindow), kStateName);
    // Both arrays must list the five values in the same order, because the loop pairs them by
    // index.
    const std::optional<int>* values[] = {&stored.left, &stored.top, &stored.width, &stored.height,
                                          &stored.state};
    int32_t* targets[] = {&left, &top, &width, &height, &state};
    for (size_t i = 0; i < std::size(values) && values[i]->has_value(); ++i) *targets[i] = **values[i];
    // A refitted size is centred too, so a first start and a window too big for this screen both
    // come back in the middle.
    const int32_t fittedWidth = Fitted(width, screen.width), fittedHeight = Fitted(height, screen.height);
    // These tests compare the fitted size with the stored one, so they have to run before width
    // and height are overwritten below.
    if (left < 0 || left >= screen.width || fittedWidth != width) left = Centred(fittedWidth, screen.width);
    if (top < 0 || top >= screen.height || fittedHeight != height) top = Centred(fittedHeight, screen.height);
    width = fittedWidth;
    height = fittedHeight;
    if (state > 2) state = 0;
}

void SaveWindowPlacement(int32_t left, int32_t top, int32_t width, int32_t height, int32_t state) {
    registry::WriteStoredPlacement(KeyPath(kWindow), {left, top, width, height, state}, kStateName);
}

void ReadDisplayOptions(ViewerState& viewer) {
    {
        // The block closes this key before the summary key is opened. If it cannot be opened, both
        // display fields keep their values.
        OpenedKey prioritize = OpenedKey::ForRead(kPrioritize);
        if (!prioritize.IsOpen()) return;
        viewer.prioritizeDisplay = ReadDisplay(prioritize);
    }
    OpenedKey summary = OpenedKey::ForRead(kSummary);
    if (summary.IsOpen()) viewer.summaryDisplay = ReadDisplay(summary);
}

void SaveDisplayOptions(const ViewerState& viewer) {
    OpenedKey::ForWrite(kPrioritize).Write("Display", std::to_string(viewer.prioritizeDisplay));
    OpenedKey::ForWrite(kSummary).Write("Display", std::to_string(viewer.summaryDisplay));
}

void ReadRefreshRate(ViewerState& viewer) {
    OpenedKey key = OpenedKey::ForRead(kOptions);
    if (!key.IsOpen()) return;
    std::optional<std::string> text = key.Read("RefreshRate");
    // There are three outcomes: without the key the rate stays as it was, without the value it
    // becomes 10, and otherwise the stored number is taken as it is.
    viewer.refreshRate = text ? WholeNumber(*text) : kDefaultRefreshRate;
}

void SaveRefreshRate(const ViewerState& viewer) {
    OpenedKey::ForWrite(kOptions).Write("RefreshRate", std::to_string(viewer.refreshRate));
}

std::string ReadDateFormat() {
    return ReadFormat("DateFormat");
}
std::string ReadTimeFormat() {
    return ReadFormat("TimeFormat");
}
std::string ReadTextOption(const std::string& name) {
    return ReadFormat(name.c_str());
}
bool SaveDateFormat(const std::string& text) {
    return SaveFormat("DateFormat", text);
}
bool SaveTimeFormat(const std::string& text) {
    return SaveFormat("TimeFormat", text);
}

bool ReadClassicColor() {
    std::optional<std::string> text = OpenedKey::ForRead(kOptions).Read("ClassicColor");
    // Classic colours are the default: only a readable false such as "False" or "0" turns them
    // off.
    return text ? BooleanOf(*text).value_or(true) : true;
}

bool SaveClassicColor(const ViewerState& viewer) {
    return OpenedKey::ForWrite(kOptions).Write("ClassicColor", BooleanText(viewer.classicColor));
}

// Looks under the machine-wide products key, not the viewer's own. A missing key, a missing value
// and any exception all count as off.
bool ReadDebugFlag(const std::string& product) {
    try {
        std::optional<registry::Key> key = registry::OpenKey(kProductsKey + product);
        return key && key->QueryValue("Debug").has_value();
    } catch (...) {
        return false;
    }
}

}  // namespace viewer
