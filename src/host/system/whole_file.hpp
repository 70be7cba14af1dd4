#pragma once
// Reading a small file whole, through one open handle to its end: never a
// size taken first and a read by name after, which a rename by another
// process between the two cuts short. Defined in posix/whole_file.cpp and
// windows/whole_file.cpp.

#include <cstddef>
#include <filesystem>
#include <string>

namespace kv {

struct WholeFile {
    enum class State { Read, Missing, Unreadable };
    State state = State::Unreadable;
    std::string bytes;  ///< all of it, when Read
};

/// Unreadable also covers a folder, a special file and a file of more than
/// `limit` bytes. On Windows the file is opened so that another process may
/// still replace it (a rename over it) while it is read.
WholeFile readWholeFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace kv
