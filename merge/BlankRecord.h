#pragma once
// New records of a target whose every variable the writer fills itself, the stamp included, start
// from one blank record made once: the bytes a record initialisation gives, without working them
// out again (and reading the clock) for every record.
#include <cstdint>
#include <vector>

namespace jxaccess {
class JXaccess;
}

namespace jxmerge {

class BlankRecord {
public:
    // Puts the blank record in the target's buffer, as InitRecord does but for the stamp, which
    // is the one of the first record started.
    void Start(jxaccess::JXaccess& target);

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace jxmerge
