#pragma once
// The @-functions the formula builder offers: syntax (inserted as it stands, trailing blanks
// included) and a one-line description, in list order.
#include <array>

namespace jxvarinfo {

struct CatalogueEntry {
    const char* syntax;
    const char* description;
};

const std::array<CatalogueEntry, 63>& FunctionCatalogue();

}  // namespace jxvarinfo
