#pragma once
// Keys of popup answers. With L levels a stored key has 2L characters: the ancestors' two-digit
// numbers from the start, blanks up to 2L-2, then the answer's own number; the compact key is the
// digits alone (two per level). These rules bind every reader of the popup table.
#include <string>
#include <string_view>

namespace popup {

// The number of an answer that asks the operator to describe it.
inline constexpr int kCatchAllNumber = 99;

// The stored key without its blanks.
std::string CompactKey(std::string_view storedKey);
// The compact key spread to 2L characters: the own number last, the ancestors' numbers first.
std::string StoredKey(std::string_view compactKey, int levels);
// The stored key of a new answer numbered `number` (1 to 99) below the parent's stored key
// (empty for level 1).
std::string NewStoredKey(std::string_view parentStoredKey, int number, int levels);
// The parent's compact key; empty for level 1.
std::string ParentCompactKey(std::string_view key);
// The last two characters of either form.
std::string OwnNumber(std::string_view key);
// Half the length of the compact key.
int KeyLevel(std::string_view key);
// The LIKE pattern of the children of the answer with `key` (empty: the level-1 answers):
// 2L-2 blanks and "*", overwritten from the start by the compact key. Below a level-L answer it
// loses its "*" and matches no key.
std::string ChildKeyPattern(std::string_view key, int levels);

}  // namespace popup
