/*
 * Opens both ends of a Unix pseudo-terminal: the test writes and reads at the master end, while
 * the code under test opens the slave end by its path.
 */
#include "testing/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace jxtest {

PseudoTerminal::PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave cannot be opened until the master has been granted and unlocked.
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("no pseudo-terminal");
    slavePath_ = ptsname(master_);
    slave_ = open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) throw std::runtime_error("pseudo-terminal slave did not open");
    termios line{};
    tcgetattr(slave_, &line);
    cfmakeraw(&line);
    tcsetattr(slave_, TCSANOW, &line);
}

PseudoTerminal::~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
}

void PseudoTerminal::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(master_, bytes.data(), bytes.size());
        if (n <= 0) throw std::runtime_error("pseudo-terminal write failed");
        // A write may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

std::string PseudoTerminal::Read(int quietMs) {
    std::string got;
    pollfd wait{master_, POLLIN, 0};
    // The wait starts afresh after each chunk: at 200 ms, chunks arriving 150 ms apart are all
    // gathered into one result.
    while (poll(&wait, 1, quietMs) > 0 && (wait.revents & POLLIN)) {
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

}  // namespace jxtest
