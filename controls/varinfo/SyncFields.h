#pragma once
// A template variable built from a repository field, as the viewer shows one.
#include "engine/Field.h"
#include "repository/jxDataFields.h"

namespace jxvarinfo {

// The type letter of a repository field type ("" for an unknown one) and the kind letter of a
// repository limit type.
std::string TypeLetterOf(int32_t fieldType);
std::string LimitKindOf(int32_t limitType);

// A new Field: type, copied members, Max and Min in the value format, fixed or selection 2's
// calculated limits in the limit format, rules from the active rules' keys. Errors of the
// repository reach the caller.
jxaccess::FieldPtr SyncFields(jxrep::jxDataField& field);

}  // namespace jxvarinfo
