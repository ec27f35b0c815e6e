#pragma once
// Makes the repository's creatable classes, and the statistical tables it calls, known to
// CreateObject. The repository's constructor calls it; calling it again changes nothing.
namespace jxrep {

void RegisterJxRepClasses();

}  // namespace jxrep
