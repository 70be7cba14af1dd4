#pragma once
// The release identification shown in the dialog.

#include <string_view>

namespace kv {

inline constexpr std::string_view kVersionText = "Version 20.04";
inline constexpr std::string_view kVersionDateText = "Version Date 2025/09/05";
inline constexpr std::string_view kReleaseText = "July 2025";
inline constexpr std::string_view kDialogName = "korvalis";
inline constexpr std::string_view kSettingsKey = "Payroll-Path";

}  // namespace kv
