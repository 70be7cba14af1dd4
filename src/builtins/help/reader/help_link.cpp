/*
 * Turns the href of a link into a page path and fragment, or leaves the target Outside.
 * resolveHelpLink first settles whether the link stays in this help file, then cuts off query and
 * fragment, and only then decodes and normalises the path. That order matters: a decoded "%23" is
 * part of a page name, while a plain "#" starts the fragment. The helpers hand out views into
 * their argument, so the text passed in must outlive them.
 */
#include "builtins/help/reader/help_link.hpp"

#include <cctype>
#include <vector>

namespace kv {

namespace {

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which bytes above 0x7F can be where char is signed.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0)
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
    return text;
}

/// "%20" and the like as the bytes they stand for.
std::string percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hex digits after it stays as it is, so "100%" passes
        // unchanged. The digit checks also ensure that std::stoi cannot throw.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0 &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) != 0) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            // Only a backslash written plainly becomes a slash; one that comes from "%5C" stays a
            // backslash.
            out += text[i] == '\\' ? '/' : text[i];
        }
    }
    return out;
}

/// "/a/b/../c/./d" as "/a/c/d"; ".." never climbs above the root.
std::string normalised(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs once more when `start` equals the size, which yields an empty part that is dropped.
    // Empty parts vanish everywhere, so "/a//b/" becomes "/a/b".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string_view part : parts) out.append("/").append(part);
    return out.empty() ? "/" : out;
}

/// A scheme such as "http:" or "mailto:" (two letters at least: "C:" is a drive).
bool hasScheme(std::string_view href) {
    const std::size_t colon = href.find(':');
    if (colon == std::string_view::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = href[i];
        // A slash before the colon rules a scheme out, so "sub/a:b.htm" is taken as a path.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.' && c != '@')
            return false;
    }
    return true;
}

/// The last component of a path written with either separator, or after a scheme's colon.
std::string_view baseName(std::string_view path) {
    const std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

HelpLinkTarget resolveHelpLink(std::string_view currentPage, std::string_view href,
                               std::string_view fileName) {
    href = trimmed(href);
    HelpLinkTarget target;
    std::string_view path = href;
    bool inFile = false;  // after "file.chm::": a path from the file's root
    // Must come before hasScheme, which would take "ms-its:kvalhp.chm::/x.htm" for an outside link
    // because of "ms-its:".
    if (const std::size_t inside = href.find("::"); inside != std::string_view::npos) {
        if (!sameIgnoringCase(baseName(href.substr(0, inside)), fileName)) return target;
        path = href.substr(inside + 2);
        inFile = true;
    } else if (hasScheme(href)) {
        return target;
    }
    const std::size_t hash = path.find('#');
    if (hash != std::string_view::npos) target.fragment = std::string(path.substr(hash + 1));
    // std::string_view::npos is the largest value, so std::min works when either mark is missing.
    // For "#a?b" the location is empty and the fragment is "a?b".
    const std::string_view location = path.substr(0, std::min(hash, path.find('?')));
    target.kind = HelpLinkTarget::Kind::Page;
    // An empty location keeps the current page as given. A relative one replaces what follows its
    // last slash: "/html/a.htm" and "b.htm" give "/html/b.htm". Without a slash, npos + 1 wraps to
    // 0 and the base is empty.
    if (location.empty())
        target.page = std::string(currentPage);
    else if (inFile || location.starts_with('/'))
        target.page = normalised(percentDecoded(location));
    else
        target.page = normalised(std::string(currentPage.substr(0, currentPage.rfind('/') + 1)) +
                                 percentDecoded(location));
    return target;
}

}  // namespace kv
