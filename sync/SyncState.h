#pragma once
// The process-wide state of the sync tool: the connection, the device folders, what is known of the
// device and the line parser's position. Created at first use and kept for the run; everything runs on
// the one window thread.
#include <memory>
#include <string>

#include "sync/DeviceLists.h"

namespace jxsync {

// The title of the program's messages.
inline constexpr const char* kProgramTitle = "PocketJXSync";

struct SyncState {
    static SyncState& Instance();

    bool Connecting = false;
    bool Connected = false;
    std::string TemplatesDir;
    std::string InstallDir;
    std::shared_ptr<PPCINFO> DeviceInfo = std::make_shared<PPCINFO>();
    std::string LastTemplateFolder;
    std::string LogFilePath;
    std::string ProbePath;
    bool ListLoading = false;
    std::string CurrentTemplateKey;
    std::string CurrentRecordKey;
    std::string DefinitionFileName;

    // The line parser's position, shared by both parsers and never reset between files.
    std::string CurrentSection;
    std::string CurrentKey;
    std::string CurrentValue;
};

}  // namespace jxsync
