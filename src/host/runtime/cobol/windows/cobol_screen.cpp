// On Windows the COBOL run-time draws its screens on the console, which is
// the programs' own: nothing of it stands between two launches.

#include "host/runtime/cobol/cobol_screen.hpp"

namespace kv {

struct CobolScreen::StartState {};

CobolScreen::CobolScreen(const LibcobFunctions& libcob) : libcob_(libcob) {}
CobolScreen::~CobolScreen() = default;
CobolScreen::CobolScreen(CobolScreen&&) noexcept = default;

bool CobolScreen::shown() const { return false; }

void CobolScreen::handBack() const {}

void CobolScreen::reset() const {}

}  // namespace kv
