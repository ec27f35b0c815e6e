#pragma once
// Repeated names in a list: the first of every name (compared in upper case) stays, the later ones
// go, the order of the rest is kept.
#include <string>

#include "platform/vb/Strings.h"

namespace jxdlg {

template <class List, class NameOf>
void RemoveDuplicates(List& list, NameOf nameOf) {
    if (list.Count() < 2) return;
    for (int32_t i = 1; i < list.Count(); ++i) {
        const std::string name = vb::UCase(nameOf(*list.Item(i)));
        for (int32_t j = i + 1; j <= list.Count();) {
            if (vb::UCase(nameOf(*list.Item(j))) == name)
                list.Remove(j);
            else
                ++j;
        }
    }
}

}  // namespace jxdlg
