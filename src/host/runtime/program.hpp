#pragma once
// A program that the run-time can call by name: a shared object's entry, or a
// built-in stand-in for one of the suite's service modules.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "host/host.hpp"

namespace kv {

class Program {
public:
    virtual ~Program() = default;
    /// Calls the program with its blocks; its return value is the return code.
    virtual int call(BlockList blocks) = 0;
    /// The C entry a caller of another language may call directly, when the
    /// program is one (a shared object's or a library's entry).
    virtual void* entryAddress() const { return nullptr; }
};

/// A built-in program: made afresh on its first call after each unload,
/// so that an unload resets its state as it would a shared object's.
struct BuiltinProgram {
    std::string_view name;
    std::function<std::unique_ptr<Program>()> make;
};

/// Adapts a plain function to a Program.
class FunctionProgram : public Program {
public:
    explicit FunctionProgram(std::function<int(BlockList)> body) : body_(std::move(body)) {}
    int call(BlockList blocks) override { return body_(blocks); }

private:
    std::function<int(BlockList)> body_;
};

}  // namespace kv
