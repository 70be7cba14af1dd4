#pragma once
// chmlib's functions, loaded when a help file is first opened rather than
// linked: a start that shows no help page then maps neither chmlib nor the
// thread library it brings, and the process starts sooner.

#include <chm_lib.h>

#include <optional>

namespace kv {

struct ChmFunctions {
    decltype(&::chm_open) open = nullptr;
    decltype(&::chm_close) close = nullptr;
    decltype(&::chm_resolve_object) resolveObject = nullptr;
    decltype(&::chm_retrieve_object) retrieveObject = nullptr;
};

/// chmlib's functions from the library of that name (its SONAME), loaded
/// once and kept for the run; null when it cannot be loaded or lacks one.
const ChmFunctions* chmFunctions();

/// The same from the library `name`, loaded now and never closed; nothing
/// when it cannot be loaded or lacks one of them.
std::optional<ChmFunctions> chmFunctionsFrom(const char* name);

}  // namespace kv
