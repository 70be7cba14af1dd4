#include "support/standard_streams.hpp"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <stdexcept>

namespace kv::support {

namespace {

/// Standard input and output on `fd` while fn runs; fn's result.
unsigned withStreamsOn(int fd, const std::function<unsigned()>& fn) {
    const int savedIn = ::dup(0);
    const int savedOut = ::dup(1);
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    const unsigned result = fn();
    ::dup2(savedIn, 0);
    ::dup2(savedOut, 1);
    ::close(savedIn);
    ::close(savedOut);
    return result;
}

}  // namespace

unsigned onTheNullDevice(const std::function<unsigned()>& fn) {
    const int null = ::open("/dev/null", O_RDWR);
    const unsigned result = withStreamsOn(null, fn);
    ::close(null);
    return result;
}

std::optional<unsigned> onATerminal(const std::function<unsigned()>& fn) {
    int controller = -1;
    int terminal = -1;
    // Every POSIX system here gives a test a pseudo-terminal: not getting one is a fault.
    if (::openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    const unsigned result = withStreamsOn(terminal, fn);
    ::close(terminal);
    ::close(controller);
    return result;
}

}  // namespace kv::support
