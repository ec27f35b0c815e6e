#pragma once
// The file operations of a save, each one step that a test can make fail, so that every failure
// path of a save can be tried in turn.
#include <functional>
#include <string>
#include <string_view>

namespace jxappl::savefiles {

// Copies and forces the copy to disk.
void Copy(const std::string& from, const std::string& to);
// A rename within the folder; an existing target raises.
void Move(const std::string& from, const std::string& to);
// Deletes the file when it exists.
void Delete(const std::string& path);
// To the recycle bin, deleted outright when the bin refuses it.
void Recycle(const std::string& path);
// Forces the file's data to disk.
void Flush(const std::string& path);
// Written beside its place and renamed over it, so a reader finds the old or the new text whole.
void Replace(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Test hook: the operation for which `fails` (kind "copy", "move", "delete", "recycle", "flush",
// "replace"; the path it works on) answers true raises "Permission denied" instead. Empty: none fails.
using FaultPredicate = std::function<bool(std::string_view kind, const std::string& path)>;
void SetFaultForTesting(FaultPredicate fails);
// The operation after `operationsBefore` successful ones fails, once.
void FailOneOperationForTesting(int operationsBefore);
// Operations since the counter was last reset, for tests that walk every operation.
int OperationCountForTesting();
void ResetOperationCountForTesting();

}  // namespace jxappl::savefiles
