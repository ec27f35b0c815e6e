#pragma once
// What the sync tool knows of the device: the templates sent to it and, under each, the record files
// still waiting there. Keys ignore letter case and are unique; a duplicate raises and adds nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "charts/prioritize/KeyedRows.h"
#include "platform/vb/Variant.h"

namespace jxsync {

struct PPCValue {
    int16_t VarNO = 0;
    vb::Variant Value;
};

class Values : public jxcharts::KeyedRows<PPCValue> {
public:
    using Ptr = std::shared_ptr<PPCValue>;
    Ptr Add(const vb::Variant& Value, int16_t VarNO, const std::string& sKey = {});
};

class PPCRecords {
public:
    std::string Key;
    std::string DateTime;
    bool Download = false;
    std::string TemplatePath;
    std::string Viewname;
    std::string PPCPath;
    // True only once the whole record file was read and every line parsed: a record read in part is
    // never committed, so that no half record reaches a data file.
    bool Complete = false;
    // The bytes the scan read, which name the file in the commit journal.
    int64_t FileLength = 0;
    std::string FileHash;

    jxsync::Values& Values();
    void setValues(std::shared_ptr<jxsync::Values> values) { values_ = std::move(values); }

private:
    std::shared_ptr<jxsync::Values> values_;
};

class Records : public jxcharts::KeyedRows<PPCRecords> {
public:
    using Ptr = std::shared_ptr<PPCRecords>;
    Ptr Add(const std::string& DateTime, bool Download, const std::string& TemplatePath,
            const std::string& PPCPath, const std::string& Viewname, const std::string& sKey = {});
};

class PPCTemplates {
public:
    std::string Key;
    std::string Title;
    std::string DateTime;
    std::string Path;
    std::string Viewname;
    std::string PPCPath;
    std::string PPCName;
    int32_t RecordCount = 0;

    jxsync::Records& Records();
    void setRecords(std::shared_ptr<jxsync::Records> records) { records_ = std::move(records); }

private:
    std::shared_ptr<jxsync::Records> records_;
};

class Templates : public jxcharts::KeyedRows<PPCTemplates> {
public:
    using Ptr = std::shared_ptr<PPCTemplates>;
    Ptr Add(const std::string& Viewname, const std::string& Title, const std::string& DateTime,
            const std::string& PPCPath, const std::string& PPCName, int32_t RecordCount,
            const std::string& Path, std::shared_ptr<jxsync::Records> Records, const std::string& sKey = {});
};

class PPCINFO {
public:
    jxsync::Templates& Templates();
    void setTemplates(std::shared_ptr<jxsync::Templates> templates) { templates_ = std::move(templates); }

private:
    std::shared_ptr<jxsync::Templates> templates_;
};

}  // namespace jxsync
