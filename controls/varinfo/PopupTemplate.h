#pragma once
// What the variable editor reads of a popup template (NAME.ypt): its title, the question of each
// level and the name of each popup field.
#include <string>
#include <string_view>
#include <vector>

namespace jxvarinfo {

struct PopupTemplate {
    std::string title;
    std::vector<std::string> questions;  // level 1 first
    std::vector<std::string> fields;     // popup field 1 first
};

// Missing lines read as empty ones, so a short or empty template gives fewer levels and fields
// instead of failing.
PopupTemplate ParsePopupTemplate(std::string_view text);
PopupTemplate ReadPopupTemplate(const std::string& path);

// "NAME - title", NAME the file's base name in upper case.
std::string PopupFileItem(const std::string& name, const PopupTemplate& popup);
// "k. text".
std::string NumberedItem(size_t k, const std::string& text);
// The item shown for a stored popup that the folder lacks.
std::string NotFoundItem(const std::string& name);
inline constexpr const char* kNotFoundMark = "[NOT FOUND]";

}  // namespace jxvarinfo
