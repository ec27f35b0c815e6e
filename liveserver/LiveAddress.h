#pragma once
// Live-value addresses: "DDE:application|topic!item", "OPC:[//computer]/ProgID/itemID",
// "DNA:point" (reads) or "DNA:site.service.point" (writes), or else the path of a value file.
#include <string>
#include <string_view>

namespace jxcom {

enum class AddressKind { DDE, OPC, DNA, File };

// The kind by the first four characters, ignoring case; the rest is the text from the fifth on,
// unchanged (a file address is the whole string).
AddressKind KindOf(std::string_view address);
std::string RestOf(std::string_view address);

struct DdeAddress {
    bool valid = false;     // false when there is no "!"
    std::string linkTopic;  // "application|topic"
    std::string item;
};
DdeAddress ParseDde(std::string_view rest);

struct OpcAddress {
    enum class Problem { None, Empty, Invalid } problem = Problem::None;
    std::string node;  // "" for this computer
    std::string progId;
    std::string itemId;
};
OpcAddress ParseOpc(std::string_view rest);

// The receiving service ("xxxxxxxx.yyyyyyyy", 17 characters) and the point (40 characters) of a
// historian write address, each part cut or blank-padded to its field.
struct DnaWriteTarget {
    std::string service;
    std::string point;
};
DnaWriteTarget SplitDnaWrite(std::string_view rest);

// A value on its way out: trimmed, and without one pair of surrounding double quotes.
std::string PrepareWriteValue(std::string_view value);
// Received text without any CR or LF.
std::string WithoutCrLf(std::string_view text);

}  // namespace jxcom
