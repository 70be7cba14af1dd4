#include "support/scoped_variable.hpp"

namespace kv::support {

void ScopedVariable::set(const char* name, const char* value) {
    ::_putenv_s(name, value ? value : "");  // an empty value removes it
}

}  // namespace kv::support
