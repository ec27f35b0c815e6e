#pragma once
// The names an exchange journal may hold: its recovery renames and removes only the members of the
// sets it names (each member at its own name and at the name it waits under), the files their
// runs wrote beside them under the temporary sets' names or as replacements of the members, the
// same member of another set it names (a rename), a view file of the older form (".yvt") beside the
// view file it becomes, and the add notes they leave. A journal that names any other file was
// damaged or written by someone else, and is acted on nowhere.
#include <string>
#include <vector>

#include "engine/FileSetExchangeJournal.h"

namespace jxaccess {

// The name the old file at `target` waits under while its replacement moves in (a number follows it
// when a file of that name is in the way): its aside name, or for a file that is no member of an
// application its own name and ".bw".
std::string WaitingNameOf(const std::string& target);

// The set, among `bases`, that `path` is a member of (a member of an application by its list, or
// a file of a popup's table set); empty when none.
std::string SetOfMember(const std::string& path, const std::vector<std::string>& bases);

// The application, among `bases`, whose run left `path` to go once the exchange is done: a file of
// one of its temporary sets (Leftovers.h), or its add note; empty when none.
std::string SetOfDiscard(const std::string& path, const std::vector<std::string>& bases);

// The first name in `journal` that none of its sets may name; empty when every name is one of theirs.
std::string ForeignNameIn(const ExchangeJournal& journal);

}  // namespace jxaccess
