#include "host/paths/wildcard.hpp"

#include <algorithm>
#include <array>

#include "host/paths/ascii_case.hpp"
#include "host/system/file_name_case.hpp"

namespace kv {

bool hasWildcard(std::string_view component) {
    return component.find_first_of("*?") != std::string_view::npos;
}

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

WildcardPattern::WildcardPattern(std::string_view typed) {
    // Letters beyond a-z as the system upper-cases file names; its upper
    // case is as long as the pattern, so each byte stays one token.
    const std::string upper = upperFileName(typed);
    const std::string_view pattern = upper;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '?') {
            tokens_.push_back({Kind::OneOrNone, c});
        } else if (c == '*') {
            tokens_.push_back({next == '.' ? Kind::StarBeforeDot : Kind::Star, c});
        } else if (c == '.' && (next == '\0' || next == '*' || next == '?')) {
            tokens_.push_back({Kind::DotOrEnd, c});
        } else {
            tokens_.push_back({Kind::Literal, c});
        }
    }
    everyName_ = pattern == "*" || pattern == "*.*";
    // The folder scan's own pattern, matched against every entry of the folder.
    noExtension_ = pattern == "*.";
}

// A set of pattern positions is followed through the name, one character at a
// time (no backtracking): position i means tokens_[0..i) matched so far. Every
// entry of a folder being listed is matched, so the two sets live on the
// stack unless the pattern is unusually long.
bool WildcardPattern::matches(std::string_view name) const {
    if (everyName_) return true;
    // a-z are upper-cased as the name is followed; a name with other letters
    // is upper-cased whole first (as long as the name: the dots stay put).
    if (!isAscii(name)) return matchesUpper(upperFileName(name));
    return matchesUpper(name);
}

bool WildcardPattern::matchesUpper(std::string_view name) const {
    if (noExtension_) {
        const std::size_t lastDot = name.rfind('.');
        return lastDot == std::string_view::npos || lastDot + 1 == name.size();
    }
    constexpr std::size_t kOnStack = 64;
    const std::size_t positions = tokens_.size() + 1;
    if (positions <= kOnStack) {
        std::array<char, 2 * kOnStack> sets;
        return follow(name, sets.data());
    }
    std::vector<char> sets(2 * positions);
    return follow(name, sets.data());
}

bool WildcardPattern::follow(std::string_view name, char* sets) const {
    const std::size_t count = tokens_.size();
    const std::size_t lastDot = name.rfind('.');
    char* states = sets;
    char* next = sets + count + 1;
    std::fill(states, states + count + 1, 0);

    // Tokens that may match nothing at name position k let the state move on.
    const auto skipEmpty = [&](char* set, std::size_t k) {
        const bool atEnd = k == name.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!set[i]) continue;
            const Kind kind = tokens_[i].kind;
            if (kind == Kind::Star || kind == Kind::StarBeforeDot ||
                (kind == Kind::OneOrNone && (atEnd || name[k] == '.')) || (kind == Kind::DotOrEnd && atEnd))
                set[i + 1] = 1;
        }
    };

    states[0] = 1;
    skipEmpty(states, 0);
    for (std::size_t k = 0; k < name.size(); ++k) {
        std::fill(next, next + count + 1, 0);
        const char c = name[k];
        for (std::size_t i = 0; i < count; ++i) {
            if (!states[i]) continue;
            // One line per case, as a table.
            // clang-format off
            switch (tokens_[i].kind) {
                case Kind::Literal: next[i + 1] |= upperAscii(c) == tokens_[i].upper; break;
                case Kind::Star: next[i] = 1; break;
                case Kind::StarBeforeDot: next[i] |= k != lastDot; break;
                case Kind::OneOrNone: next[i + 1] |= c != '.'; break;
                case Kind::DotOrEnd: next[i + 1] |= c == '.'; break;
            }
            // clang-format on
        }
        skipEmpty(next, k + 1);
        std::swap(states, next);
    }
    return states[count] != 0;
}

}  // namespace kv
