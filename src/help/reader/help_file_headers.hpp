#pragma once
// The checks a help file's headers must pass before chmlib opens it.
// chmlib trusts them: a cut file's missing part would come back as zeros,
// and a directory chunk size from the file is allocated as it stands.

#include <filesystem>

namespace kv {

/// True when the file starts with the help file header ("ITSF"), is as long
/// as that header says, and its directory header ("ITSP") lies inside the
/// file with a chunk size and chunk count that fit in it.
bool helpFileHeadersHold(const std::filesystem::path& file);

}  // namespace kv
