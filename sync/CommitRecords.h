#pragma once
// Committing every checked record row of the device list.
namespace jxsync {

// Rows turn green when committed (their device file removed) and red when not. A call made while a
// commit runs (AutoCommit at a connect, a second click) returns at once.
void Commit_Records();

}  // namespace jxsync
