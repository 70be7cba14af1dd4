/*
 * Changes this process's environment, replacing a value already there.
 */
#include "support/scoped_variable.hpp"

namespace kv::support {

void ScopedVariable::set(const char* name, const char* value) {
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
}

}  // namespace kv::support
