#pragma once
// Small popups built in memory for the tests, and the whole save as the editor runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Error.h"
#include "popup/PopupClass.h"
#include "popup/PopupKeys.h"

namespace popuptest {

struct Answer {
    std::string compactKey;
    std::vector<std::string> values;
};

// A model with the questions, the fields (name, width) and the answers, parents listed before
// their children.
inline void Build(popup::PopupClass& popup, const std::string& title,
                  const std::vector<std::string>& questions,
                  const std::vector<std::pair<std::string, int16_t>>& fields,
                  const std::vector<Answer>& answers) {
    popup.setTitle(title);
    popup.setLevels(static_cast<int16_t>(questions.size()));
    int16_t d = 0;
    for (const auto& q : questions) popup.LevelList()->Add(vb::Variant(q), ++d);
    popup.Fields()->Add("Popup Code", 0, 0);
    int16_t g = 0;
    for (const auto& [name, width] : fields) popup.Fields()->Add(name, width, ++g, 0);
    const int levels = static_cast<int>(questions.size());
    for (const auto& answer : answers) {
        const std::string stored = popup::StoredKey(answer.compactKey, levels);
        std::shared_ptr<popup::PopupItems> siblings = popup.Items();
        std::shared_ptr<popup::PopupItem> parent;
        for (size_t depth = 2; depth < answer.compactKey.size(); depth += 2) {
            parent =
                siblings->Item(vb::Variant(popup::StoredKey(answer.compactKey.substr(0, depth), levels)));
            siblings = parent->Children();
        }
        const auto item = siblings->Add(stored);
        item->setLevel(static_cast<int16_t>(answer.compactKey.size() / 2));
        if (parent) item->SetParent(parent);
        for (const auto& v : answer.values) item->Values()->Add(v);
    }
}

inline void WriteTree(popup::PopupClass& popup, popup::PopupItems& items) {
    for (const auto& item : items) {
        popup.WritePopupRecord(*item);
        WriteTree(popup, *item->Children());
    }
}

// The editor's save, in its order.
inline void Save(popup::PopupClass& popup) {
    popup.WriteTemplate();
    popup.SavePopup();
    WriteTree(popup, *popup.Items());
    popup.MakeIndex();
    popup.SaveClose();
}

// The error number a call raises; 0 when it raises none.
inline int ErrorOf(const std::function<void()>& call) {
    try {
        call();
        return 0;
    } catch (const vb::Error& e) {
        return e.Number();
    }
}

// The file's bytes; empty when it is missing.
inline std::string ReadBytes(const std::filesystem::path& path) {
    return files::exists(path.string()) ? files::ReadAllBytes(path.string()) : std::string();
}

// Headless dialogs answer from the queue without writing to standard error; queue and log start
// and end empty.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
};

struct DescribeOptions {
    bool title = false;
    bool fieldLengths = true;
    bool keyFieldLength = true;  // the key field's width follows the levels in the files
    bool itemLevels = true;
};

// The popup as one line: "L2:q1;q2; F:name/length;... 'key'level[value]..." with the answers
// depth first.
inline std::string Describe(popup::PopupClass& popup, const DescribeOptions& options = {}) {
    std::string text = options.title ? popup.Title() + " " : std::string();
    text += "L" + std::to_string(popup.Levels()) + ":";
    for (const auto& level : *popup.LevelList()) text += level->QuestionText() + ";";
    text += " F:";
    bool key = true;
    for (const auto& field : *popup.Fields()) {
        const bool length = options.fieldLengths && (options.keyFieldLength || !key);
        text += field->Name() + (length ? "/" + std::to_string(field->FieldLength()) : std::string()) + ";";
        key = false;
    }
    std::function<void(popup::PopupItems&)> items = [&](popup::PopupItems& list) {
        for (const auto& item : list) {
            text += " '" + item->PopupKey() + "'" + (options.itemLevels ? std::to_string(item->Level()) : "");
            for (const auto& value : *item->Values()) text += "[" + value->Value() + "]";
            items(*item->Children());
        }
    };
    items(*popup.Items());
    return text;
}

}  // namespace popuptest
