#pragma once
// The checks a help file must pass before chmlib opens it. chmlib trusts
// the file: it allocates a directory chunk of the size the file gives, walks
// the chunks wherever their page numbers point and parses their entries
// without bounds, and divides by the compression tables' values, even by a
// table it could not read (a division by zero ends the process). So the
// headers, every directory chunk and every compression table that chmlib
// could come to are read here first, with bounds.

#include <filesystem>

namespace kv {

/// True when the file starts with the help file header ("ITSF"), is as long
/// as that header says, its directory ("ITSP" and its chunks) lies inside the
/// file and every chunk chmlib could read parses within its bounds, the index
/// leads nowhere outside the directory and never in a circle, and each
/// compression table in the uncompressed section has values chmlib can use.
bool helpFileStructureHolds(const std::filesystem::path& file);

}  // namespace kv
