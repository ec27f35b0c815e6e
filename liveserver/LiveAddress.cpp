#include "liveserver/LiveAddress.h"

#include "platform/vb/Strings.h"

namespace jxcom {

AddressKind KindOf(std::string_view address) {
    std::string prefix = vb::UCase(vb::Left(address, 4));
    if (prefix == "DDE:") return AddressKind::DDE;
    if (prefix == "OPC:") return AddressKind::OPC;
    if (prefix == "DNA:") return AddressKind::DNA;
    return AddressKind::File;
}

std::string RestOf(std::string_view address) {
    if (KindOf(address) == AddressKind::File) return std::string(address);
    return std::string(address.substr(4));
}

DdeAddress ParseDde(std::string_view rest) {
    DdeAddress a;
    size_t bang = rest.find('!');
    if (bang == std::string_view::npos) return a;
    a.valid = true;
    a.linkTopic = std::string(rest.substr(0, bang));
    a.item = std::string(rest.substr(bang + 1));
    return a;
}

OpcAddress ParseOpc(std::string_view rest) {
    OpcAddress a;
    std::string text = vb::Trim(rest);
    if (text.empty()) {
        a.problem = OpcAddress::Problem::Empty;
        return a;
    }
    std::string remainder = text;
    if (text.starts_with("//")) {
        std::string afterSlashes = text.substr(2);
        size_t slash = afterSlashes.find('/');
        if (slash == std::string::npos) {
            a.problem = OpcAddress::Problem::Invalid;
            return a;
        }
        a.node = afterSlashes.substr(0, slash);
        remainder = afterSlashes.substr(slash);
    }
    // The first character is the slash before the ProgID in a well-formed address; it is not checked.
    remainder = remainder.substr(1);
    size_t slash = remainder.find('/');
    if (slash == std::string::npos) {
        a.problem = OpcAddress::Problem::Invalid;
        return a;
    }
    a.progId = remainder.substr(0, slash);
    a.itemId = remainder.substr(slash + 1);
    return a;
}

namespace {
std::string Fit(std::string_view text, size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}
}  // namespace

DnaWriteTarget SplitDnaWrite(std::string_view rest) {
    std::string_view parts[3];
    size_t first = rest.find('.');
    if (first == std::string_view::npos) {
        parts[0] = rest;
    } else {
        parts[0] = rest.substr(0, first);
        std::string_view after = rest.substr(first + 1);
        size_t second = after.find('.');
        parts[1] = second == std::string_view::npos ? after : after.substr(0, second);
        if (second != std::string_view::npos) parts[2] = after.substr(second + 1);
    }
    return {Fit(parts[0], 8) + "." + Fit(parts[1], 8), Fit(parts[2], 40)};
}

std::string PrepareWriteValue(std::string_view value) {
    std::string v = vb::Trim(value);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = vb::Trim(v.substr(1, v.size() - 2));
    return v;
}

std::string WithoutCrLf(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace jxcom
