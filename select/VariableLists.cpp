#include "select/VariableLists.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxselect {
namespace {

constexpr std::string_view kPop = "@POP[";
constexpr std::string_view kXbar = "@XBAR[";

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

int NumberAfterFirst(std::string_view entry) {
    return entry.empty() ? 0 : static_cast<int>(vb::Val(entry.substr(1)));
}

std::vector<std::string> ExpandVariableList(std::string_view text) {
    const std::string upper = vb::UCase(text);
    std::string_view inner;
    if (!upper.empty() && upper.back() == ']') {
        if (StartsWith(upper, kPop))
            inner = text.substr(kPop.size(), text.size() - kPop.size() - 1);
        else if (StartsWith(upper, kXbar))
            inner = text.substr(kXbar.size(), text.size() - kXbar.size() - 1);
        else
            return {};
    } else {
        return {};
    }
    std::vector<std::string> list;
    for (const std::string& part : vb::Split(inner, ",")) {
        const size_t dots = part.find("..");
        if (dots == std::string::npos) {
            list.push_back(part);
            continue;
        }
        const int32_t a = vb::CLng(vb::Variant(part.substr(1, dots > 0 ? dots - 1 : 0)));
        const int32_t b =
            vb::CLng(vb::Variant(dots + 3 <= part.size() ? part.substr(dots + 3) : std::string()));
        for (int32_t n = a; n <= b; ++n) list.push_back("V" + std::to_string(n));
    }
    return list;
}

std::vector<std::string> SortVariableList(std::vector<std::string> list) {
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (size_t i = list.size(); i-- > 1;) {
            if (NumberAfterFirst(list[i - 1]) > NumberAfterFirst(list[i])) {
                std::swap(list[i - 1], list[i]);
                exchanged = true;
                ui::DoEvents();
            }
        }
    }
    return list;
}

std::string BuildVariableListName(std::string_view text) {
    const std::vector<std::string> list = SortVariableList(ExpandVariableList(text));
    if (list.empty()) return std::string(text);
    std::string built;
    auto writeRun = [&](int a, int b) {
        if (a == b)
            built += "V" + std::to_string(a) + ",";
        else if (b == a + 1)
            built += "V" + std::to_string(a) + ",V" + std::to_string(b) + ",";
        else
            built += "V" + std::to_string(a) + "..V" + std::to_string(b) + ",";
    };
    int first = NumberAfterFirst(list.front()), last = first;
    for (size_t i = 1; i < list.size(); ++i) {
        const int n = NumberAfterFirst(list[i]);
        if (n == last + 1) {
            last = n;
            continue;
        }
        writeRun(first, last);
        first = last = n;
    }
    if (first > 0) writeRun(first, last);
    if (built.empty()) return {};
    built.back() = ']';
    return std::string(vb::UCase(text).find(kPop) != std::string::npos ? kPop : kXbar) + built;
}

}  // namespace jxselect
