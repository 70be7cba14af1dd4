#pragma once
// The data path change's failure message as the clerk reads it: the shell's
// message panel cuts "<path> does not exist." at 80 characters, which for a
// long path loses the words that say what is wrong. The dialog knows the
// path it sent and says it whole in meaning: the path shortened in the
// middle, between its folders, the words kept.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::dialog {

/// `shown` when it is not the cut failure message for `dataPath`; else that
/// message in at most `width` characters, the path shortened in its middle
/// at a backslash.
std::string pathMessageForClerk(std::string_view shown, std::string_view dataPath, std::size_t width = 80);

}  // namespace kv::dialog
