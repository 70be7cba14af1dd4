#pragma once
// Why a file could not be read, locked or replaced, in the few kinds that a
// clerk can act on: the system's own error numbers differ between systems,
// and each system's steps sort theirs into these.

namespace kv {

enum class FileProblem {
    None,      ///< nothing went wrong
    NoSpace,   ///< the disk (or the user's quota) is full
    Denied,    ///< the user may not write there
    ReadOnly,  ///< the file may not be changed: its mode or its read-only attribute
    InUse,     ///< another process holds it: a lock, or (Windows) the file open without sharing
    Other,     ///< any other failure
};

}  // namespace kv
