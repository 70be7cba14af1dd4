#pragma once
// Blocks of the directory search service (function 69 of the platform's
// call-by-number service).

#include <cstddef>
#include <cstdint>

#include "record/field.hpp"

namespace kv {

inline constexpr std::uint8_t kSearchStart = 0;
inline constexpr std::uint8_t kSearchContinue = 1;
inline constexpr std::uint8_t kSearchEntry = 0;
inline constexpr std::uint8_t kSearchEnd = 1;
inline constexpr std::uint8_t kSearchError = 2;
inline constexpr std::uint8_t kDirectorySearchFunction = 69;

/// Attribute bits as the platform reports them.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;

struct SearchRequest {
    std::uint8_t action;         // 0: 0 start, 1 continue
    std::uint8_t attributeMask;  // 1: always 0x10
    Text<100> pattern;           // 2
};
static_assert(sizeof(SearchRequest) == 102);
static_assert(offsetof(SearchRequest, pattern) == 2);

struct SearchResult {
    std::uint8_t status;     //  0: 0 entry, 1 no more, 2 error
    Bytes<2> unused1;        //  1
    std::uint8_t attribute;  //  3
    Bytes<8> unused4;        //  4
    Text<40> name;           // 12
    Bytes<4> unused52;       // 52
};
static_assert(sizeof(SearchResult) == 56);
static_assert(offsetof(SearchResult, attribute) == 3);
static_assert(offsetof(SearchResult, name) == 12);

}  // namespace kv
