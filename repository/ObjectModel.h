#pragma once
// Makes the repository's creatable classes ("JxRep.JxRepository", "JxRep.jxDataFields", ...), and
// the statistical tables it calls, known to CreateObject. The repository's constructor calls it;
// calling it again changes nothing. A program that creates its first repository by name calls it
// itself.
namespace jxrep {

inline constexpr const char* ProgIdPrefix = "JxRep.";

void RegisterJxRepClasses();

}  // namespace jxrep
