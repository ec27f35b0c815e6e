/*
 * Checks a popup design typed into the grids and applies an accepted one to the open popup.
 * LoadDesignLists numbers each level and field with its current position; that number marks its
 * origin until the save, and 0 stands for a new entry. SaveDesign reads the numbers to carry every
 * answer's values and keys over to the new layout, then loads the lists again so that the
 * numbering fits the next save. ValidateDesign works on the texts alone and leaves the popup
 * untouched.
 */
#include "popup/PopupDesign.h"

#include <algorithm>

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace popup {
namespace {

inline constexpr std::string_view kKeyFieldName = "Popup Code";
inline constexpr int32_t kMostLevels = 127;
inline constexpr int32_t kMostFields = 254;
inline constexpr double kLongestField = 254;

void Start(std::string_view procedure) {
    trace::DebugPrint(kEditorModule, procedure, "Start");
}

// Shows the message before it returns, so a caller has just the focus left to set.
DesignCheck Fail(std::string_view message, DesignFocus focus) {
    ui::MsgBox(std::string(message), ui::vbOKOnly);
    return {false, focus};
}

bool HasDoubleQuote(const std::string& text) {
    return text.find('"') != std::string::npos;
}

DesignFocus Row(DesignFocus::Place place, size_t index, bool edit) {
    return {place, static_cast<int32_t>(index) + 1, edit};
}

DesignCheck CheckTitle(const std::string& title) {
    const DesignFocus focus{DesignFocus::Title, 0, false};
    // Trimming serves the blank test only; the title itself is not changed here.
    if (vb::Trim(title).empty()) return Fail("Missing Title.  You must enter a Title", focus);
    if (HasDoubleQuote(title)) return Fail("Double Quotes are not permited in Title", focus);
    if (title.find('\'') != std::string::npos) return Fail("Single Quotes are not permited in Title", focus);
    return {};
}

DesignCheck CheckLevels(const std::vector<std::string>& levels) {
    if (levels.empty()) return Fail("Popup must contain at least 1 Level", {});
    // This pass covers every row before the next loop starts, so a quote in row 5 is reported
    // ahead of a blank row 2.
    for (size_t r = 0; r < levels.size(); ++r) {
        if (HasDoubleQuote(levels[r]))
            return Fail("Double Quotes are not permited in Level Descriptions",
                        Row(DesignFocus::LevelRow, r, true));
    }
    for (size_t r = 0; r < levels.size(); ++r) {
        if (vb::Trim(levels[r]).empty())
            return Fail("Missing Level Descritpion. Please Enter Level Description",
                        Row(DesignFocus::LevelRow, r, true));
        // The row is not blank at this point, so there is a first character to read. It is taken
        // untrimmed: " Pain" fails on its leading blank, while "pain" passes as 'P'.
        const char first = static_cast<char>(vb::UCase(levels[r].substr(0, 1))[0]);
        if (first < 'A' || first > 'Z')
            return Fail(
                "The First Character of the level name is numeric. The first character must be a letter.",
                Row(DesignFocus::LevelRow, r, true));
    }
    if (levels.size() > kMostLevels)
        return Fail("Only 127 Levels are permited. Please Delete extra levels",
                    Row(DesignFocus::LevelRow, levels.size() - 1, false));
    return {};
}

DesignCheck CheckFields(const std::vector<std::pair<std::string, std::string>>& fields) {
    if (fields.empty()) return Fail("Popup must contain at least 1 Field ", {});
    for (size_t r = 0; r < fields.size(); ++r) {
        const auto& [name, length] = fields[r];
        const DesignFocus focus = Row(DesignFocus::FieldRow, r, true);
        if (HasDoubleQuote(name)) return Fail("Double Quotes are not permited in Field Names", focus);
        const vb::Variant typed(length);
        if (vb::Trim(length).empty() || !vb::IsNumeric(typed))
            return Fail("Fields Length must be numeric", focus);
        if (vb::CDbl(typed) > kLongestField) return Fail("Fields Length must be less than 250", focus);
    }
    if (fields.size() > kMostFields)
        return Fail("Only 254 Fields are permited. Please Delete extra Fields",
                    Row(DesignFocus::FieldRow, fields.size() - 1, false));
    return {};
}

}  // namespace

DesignCheck ValidateDesign(const DesignRows& rows) {
    if (DesignCheck title = CheckTitle(rows.title); !title.passed) return title;
    if (DesignCheck levels = CheckLevels(rows.levels); !levels.passed) return levels;
    return CheckFields(rows.fields);
}

void PopupDesign::LoadDesignLists(PopupClass& popup) {
    DesignLevels.clear();
    DesignFields.clear();
    int16_t i = 0;
    for (const auto& level : *popup.LevelList()) {
        // Positions count from 1, which leaves 0 free to mark a new level.
        level->setIntialIndex(++i);
        DesignLevels.push_back(level);
    }
    // Starting at -1 makes the key field 0 and the first shown field 1. That is also the position
    // of the field's value in an answer, because the key is not among the values.
    int16_t f = -1;
    for (const auto& field : *popup.Fields()) {
        if (++f == 0) continue;  // the key field, which the Design View never shows
        field->setInitialIndex(f);
        DesignFields.push_back(field);
    }
    FieldsChanged = false;
    LevelsChanged = false;
}

void PopupDesign::SaveDesign(PopupClass& popup) {
    Start("SaveDesign");
    // Both steps read the origin numbers that LoadDesignLists renews, so the reload has to come
    // last.
    if (FieldsChanged) ChangeFields(popup);
    if (LevelsChanged) ChangeLevels(popup);
    LoadDesignLists(popup);
}

void PopupDesign::ChangeFields(PopupClass& popup) {
    Start("ChangeFields");
    std::vector<int16_t> map;
    for (const auto& field : DesignFields) map.push_back(field->InitialIndex());
    ReOrderFields(*popup.Items(), map);
    SaveFieldsCol(popup);
}

// Each entry of the map is the old position of the field that now stands there, or 0 for a new
// field, which starts with an empty value. With the values x, y, z and the map {3, 0, 1} an answer
// ends up with z, an empty text and x, and y is dropped.
void PopupDesign::ReOrderFields(PopupItems& items, const std::vector<int16_t>& map) {
    Start("ReOrderFields");
    for (const auto& item : items) {
        PopupValues& values = *item->Values();
        std::vector<std::string> moved;
        for (const int16_t from : map)
            moved.push_back(from != 0 ? values.Item(vb::Variant(int32_t{from}))->Value() : std::string());
        while (values.Count() > 0) values.Remove(vb::Variant(values.Count()));
        for (const auto& value : moved) values.Add(value);
        if (item->Children()->Count() > 0) ReOrderFields(*item->Children(), map);
    }
}

void PopupDesign::SaveFieldsCol(PopupClass& popup) {
    Start("SaveFieldsCol");
    PopupFields& fields = *popup.Fields();
    // The working entries may be the model's own objects, which the clearing below releases.
    const auto working = DesignFields;
    while (fields.Count() > 0) fields.Remove(vb::Variant(fields.Count()));
    // The key field goes back in first, since LoadDesignLists takes the first entry for it and
    // skips it.
    fields.Add(kKeyFieldName, 0, 0, 0);
    int16_t i = 0;
    for (const auto& field : working)
        fields.Add(field->Name(), field->FieldLength(), ++i, field->StartCharPos());
}

void PopupDesign::ChangeLevels(PopupClass& popup) {
    Start("ChangeLevels");
    int16_t m = 0;
    // The highest old position still in the list. With the last two of 4 levels gone it is 2, and
    // deleteLevel starts at 3; with no old level left it is 0, and the answers go from level 1
    // down.
    for (const auto& level : DesignLevels) m = std::max(m, level->IntialIndex());
    PopupLevels& levels = *popup.LevelList();
    if (m < popup.Levels()) {
        popup.deleteLevel(static_cast<int16_t>(m + 1), *popup.Items());
        while (levels.Count() > m) levels.Remove(vb::Variant(levels.Count()));
        // Levels added after the removal join at the end; the keys then follow the final count once.
        for (const auto& level : DesignLevels) {
            if (level->IntialIndex() == 0) levels.Add(level->Question(), 0);
        }
        LevelChangeKeyFormat(popup, *popup.Items());
    } else {
        SaveLevelsCol(popup);
    }
    // Set last, because the comparison above needs the count from before the change.
    popup.setLevels(static_cast<int16_t>(levels.Count()));
}

void PopupDesign::SaveLevelsCol(PopupClass& popup) {
    Start("SaveLevelsCol");
    PopupLevels& levels = *popup.LevelList();
    const int32_t before = levels.Count();
    const auto working = DesignLevels;
    while (levels.Count() > 0) levels.Remove(vb::Variant(levels.Count()));
    for (const auto& level : working) levels.Add(level->Question(), level->IntialIndex());
    // The key length depends on the number of levels alone, so renaming a level leaves the keys as
    // they are.
    if (before != static_cast<int32_t>(working.size())) LevelChangeKeyFormat(popup, *popup.Items());
}

// The width comes from the level list, which must have its final count before this call. From 2 to
// 3 levels the width is 6 and "0102" becomes "01  02"; on the way back d is -2 and those two
// blanks are erased.
void LevelChangeKeyFormat(PopupClass& popup, PopupItems& items) {
    const int64_t width = 2 * static_cast<int64_t>(popup.LevelList()->Count());
    for (const auto& item : items) {
        std::string key = item->PopupKey();
        const int64_t d = width - static_cast<int64_t>(key.size());
        const size_t ownAt = key.size() - std::min<size_t>(key.size(), 2);
        if (d > 0) {
            key.insert(ownAt, static_cast<size_t>(d), ' ');
        } else if (d < 0) {
            // The limit keeps the erasing out of the last two characters, the answer's own number,
            // however short the key is.
            const size_t drop = std::min(static_cast<size_t>(-d), ownAt);
            key.erase(ownAt - drop, drop);
        }
        item->setPopupKey(key);
        if (item->Children()->Count() > 0) LevelChangeKeyFormat(popup, *item->Children());
    }
    // Done after the loop, so the list is not rearranged while it is being walked.
    items.Rekey();
}

}  // namespace popup
