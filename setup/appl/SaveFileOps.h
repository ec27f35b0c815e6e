#pragma once
// The file operations of a save before its commit, each one step that a test can make fail, so that
// every failure path of a save can be tried in turn. The commit itself is the file-set exchange of
// the engine, whose steps the file layer's own hook reaches.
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
bool Exists(const std::string& path);

// Test hook: the operation for which `fails` (kind "copy", "move", "delete"; the path it works on) answers
// true raises "Permission denied" instead. Empty: none fails.
using FaultPredicate = std::function<bool(std::string_view kind, const std::string& path)>;
void SetFaultForTesting(FaultPredicate fails);
// The operation after `operationsBefore` successful ones fails, once.
void FailOneOperationForTesting(int operationsBefore);
// Operations since the counter was last reset, for tests that walk every operation.
int OperationCountForTesting();
void ResetOperationCountForTesting();

}  // namespace jxappl::savefiles
