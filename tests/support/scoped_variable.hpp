#pragma once
// An environment variable set (or unset) for the length of a test; the
// setting is the system's (posix/scoped_variable.cpp, windows/scoped_variable.cpp).

#include <stdlib.h>

#include <optional>
#include <string>

namespace kv::support {

class ScopedVariable {
public:
    /// Sets the variable to value; a null value unsets it.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        set(name, value);
    }
    ScopedVariable(const char* name, const std::string& value) : ScopedVariable(name, value.c_str()) {}
    ~ScopedVariable() { set(name_, old_ ? old_->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    /// Sets the variable to value; a null value unsets it.
    static void set(const char* name, const char* value);

    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace kv::support
