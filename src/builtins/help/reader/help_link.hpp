#pragma once
// Where a link of a help page leads: another page of the same help file
// (relative, absolute, or named with the file: "ms-its:kvalhp.chm::/x.htm"),
// a place on the same page, or somewhere outside that the reader does not go.

#include <string>
#include <string_view>

namespace kv {

struct HelpLinkTarget {
    enum class Kind { Page, Outside };
    Kind kind = Kind::Outside;
    std::string page;      ///< absolute path inside the file ("/html/a.htm"); the current page for "#x"
    std::string fragment;  ///< after "#", without it
};

/// Resolves `href` of `currentPage`; `fileName` is the help file's name
/// ("kvalhp.chm"), compared ignoring letter case, for links that name a file.
HelpLinkTarget resolveHelpLink(std::string_view currentPage, std::string_view href,
                               std::string_view fileName);

}  // namespace kv
