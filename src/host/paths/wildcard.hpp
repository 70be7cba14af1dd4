#pragma once
// Windows wildcard patterns for directory searches: "*" and "?" with the
// file system's own rules for dots, compared ignoring case.
//
// As a Windows search translates its pattern: "?" matches one character but
// a dot, or nothing before a dot or at the end of the name; "*" followed by a
// dot matches up to the name's last dot only; a dot followed by "*" or "?",
// or at the end of the pattern, matches a dot or the end of the name. So "*."
// selects the names without an extension and "*.*" every name.

#include <string_view>
#include <vector>

namespace kv {

/// True when a path component holds a wildcard ("*" or "?").
bool hasWildcard(std::string_view component);

class WildcardPattern {
public:
    explicit WildcardPattern(std::string_view pattern);

    /// Whether a name matches; time grows with name length times pattern length.
    bool matches(std::string_view name) const;

private:
    enum class Kind { Literal, Star, StarBeforeDot, OneOrNone, DotOrEnd };
    struct Token {
        Kind kind;
        char upper;  ///< the upper-cased character of a literal
    };
    /// matches() of a name whose letters beyond a-z are upper-cased.
    bool matchesUpper(std::string_view name) const;
    /// matches() with room for two sets of tokens_.size() + 1 positions.
    bool follow(std::string_view name, char* sets) const;

    std::vector<Token> tokens_;
    bool everyName_ = false;    ///< "*" or "*.*": no name needs following
    bool noExtension_ = false;  ///< "*.": only the name's last dot needs a look
};

}  // namespace kv
