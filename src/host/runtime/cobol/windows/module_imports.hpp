#pragma once
// A loaded module's import table: which libraries it links to, and its
// bindings to one of them rewritten to other functions (the Windows twin of
// the dynamic linker's rule that the executable's definitions come first).

#include <windows.h>

#include <functional>
#include <span>
#include <string_view>

namespace kv {

/// Calls `visit` with the handle of every library the module imports from
/// (loaded with it) until `visit` returns true.
void visitImportedLibraries(HMODULE module, const std::function<bool(HMODULE)>& visit);

/// A function imported by name, and what the module should call instead.
struct Rebinding {
    std::string_view name;
    void* replacement;
};

/// Points the module's imports of these names from `library` to their replacements.
void rebindImports(HMODULE module, HMODULE library, std::span<const Rebinding> rebindings);

}  // namespace kv
