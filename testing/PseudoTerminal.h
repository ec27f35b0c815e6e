#pragma once
// A pseudo-terminal pair for tests of serial ports: the port under test opens SlavePath(), the
// test plays the instrument on the other end. The line is raw (no echo, no line editing).
#include <string>
#include <string_view>

namespace jxtest {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    // What the instrument sends.
    void Write(std::string_view bytes);
    // What reached the instrument: everything that arrives until nothing more has come for
    // `quietMs`.
    std::string Read(int quietMs = 200);

private:
    int master_ = -1;
    int slave_ = -1;  // held open so the pair lives while the port under test opens and closes
    std::string slavePath_;
};

}  // namespace jxtest
