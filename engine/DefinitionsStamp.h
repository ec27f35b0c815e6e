#pragma once
// A counter of changes to variable definitions and global rules, so that the recalculation reads
// them again only after one. It counts for the whole process: Field and Rule objects are handed to
// scripts and callers and may outlive or move between files, and a change counted once too often
// only costs one more reading, while one missed would leave a stale definition.
#include <cstdint>

#include "platform/com/Properties.h"

namespace jxaccess {

// Never 0.
uint64_t DefinitionsStamp();
void DefinitionsChanged();

// A member whose assignment counts as a change: assigning a whole definition passes no setter.
struct DefinitionsMark {
    DefinitionsMark() = default;
    DefinitionsMark(const DefinitionsMark&) = default;
    DefinitionsMark& operator=(const DefinitionsMark&) {
        DefinitionsChanged();
        return *this;
    }
};

// Setters that count every change, for the rows of a definition's property list.
#define JX_DEFINITION_SETTER(Kind, Name, Default, Options, ...) \
    JX_PROPERTY_SETTER(Kind, Name, Default, Options.OnChange(&Self::DefinitionChanged), __VA_ARGS__)
#define JX_DEFINITION_PROPERTIES(LIST) \
    LIST(JX_PROPERTY_GETTER)           \
    LIST(JX_DEFINITION_SETTER)         \
    LIST(JX_PROPERTY_DESCRIPTION)

}  // namespace jxaccess
