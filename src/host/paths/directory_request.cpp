/*
 * Peels blanks and quotes off a view, so the result points into the caller's text.
 */
#include "host/paths/directory_request.hpp"

#include "record/field.hpp"

namespace kv {

std::optional<std::string_view> unquotedPath(std::string_view request) {
    request = withoutTrailingBlanks(request);
    if (request.empty() || request.front() != '"') return request;
    request.remove_prefix(1);
    const std::size_t close = request.find('"');
    if (close == std::string_view::npos) return withoutTrailingBlanks(request);
    // Blanks after the closing quote are already gone: "D:\A" followed by blanks passes, "D:\A" x
    // does not.
    if (close + 1 != request.size()) return std::nullopt;
    return withoutTrailingBlanks(request.substr(0, close));
}

}  // namespace kv
