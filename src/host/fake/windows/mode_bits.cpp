/*
 * The Windows answers: no mode binds here, so asOrdinaryUser returns nothing without running the
 * function it is given.
 */
#include "host/fake/mode_bits.hpp"

namespace kv::fake {

bool modeBitsExist() { return false; }

unsigned newFileMode() { return 0; }

std::optional<std::string> whyModesDoNotBind() { return "Windows has no mode bits (only access control lists)"; }

std::optional<int> asOrdinaryUser(const std::function<int()>&) { return std::nullopt; }

}  // namespace kv::fake
