#include "host/file_lookup.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace kv {

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<fs::path> findFileIgnoringCase(const fs::path& folder, std::string_view name) {
    // A name is one component: a separator, or a NUL that would end it early, is no file name.
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    const fs::path exact = folder / std::string(name);
    if (isFile(exact)) return exact;
    std::optional<std::string> best;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (sameIgnoringCase(candidate, name) && isFile(it->path()) && (!best || candidate < *best))
            best = candidate;
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

}  // namespace kv
