#pragma once
// One open target of an export. Opening is the target's constructor; every step raises on failure,
// and the export turns that into its step's message.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace jxrep {
class JxRepository;
}

namespace jxutil {

// What the targets read of the running export.
struct ExportJob {
    std::string database;
    std::string table;
    int32_t action = 0;  // 1 appends to an existing target
    std::shared_ptr<jxrep::JxRepository> repository;
    std::string application;  // the source's base name, for the transaction file
};

// A value of the record that the target cannot hold: what() names the record and the field, which
// the export shows with its write failure.
class UnwritableValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// A setting of the export that the target cannot take (a workbook's empty sheet name): what() says
// why, and the export shows it with its step's message.
class RefusedSetting : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ExportTarget {
public:
    virtual ~ExportTarget() = default;
    // Writes the record in row 1 of the repository (a target may hold it back for its next block).
    virtual void Write() = 0;
    // Writes the records still held back; raises as Write does, before the close.
    virtual void Flush() {}
    // Puts what was written into place and releases the target.
    virtual void Close() = 0;
    // Records taken by earlier writes that the step which just failed lost on their way to the file,
    // so that the export does not count them.
    virtual int32_t Dropped() const { return 0; }
};

}  // namespace jxutil
