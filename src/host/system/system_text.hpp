#pragma once
// The system's text: the bytes of every name and path in the shell's records,
// the launch block the suite's programs read included. Windows: the ANSI code
// page, as the suite's programs hand those bytes to the system's ANSI file
// functions; a character the code page cannot hold has no such bytes. Linux:
// the bytes of the file system's names, UTF-8 as typed. Defined in
// posix/system_text.cpp and windows/system_text.cpp; the conversions on
// Windows are the system's own (MultiByteToWideChar, WideCharToMultiByte),
// never the C++ library's, which reads narrow text one way and writes it
// another there.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// The host path that a name or path in the system's text names.
std::filesystem::path hostPath(std::string_view text);

/// A host path in the system's text; nothing when the code page cannot
/// hold one of its characters (no bytes name it, so none may stand for it).
std::optional<std::string> pathText(const std::filesystem::path& path);

/// A host path in the system's text for showing: each character the code
/// page cannot hold is a '?'.
std::string shownPathText(const std::filesystem::path& path);

/// The same with forward slashes between its parts ("D:/APPS/kvalhp.chm").
std::string shownGenericPathText(const std::filesystem::path& path);

/// Text converted into the system's text, with whether every character came
/// through: one the code page cannot hold becomes a '?' (never a look-alike
/// letter, which could name another folder).
struct SystemText {
    std::string text;
    bool whole = true;
};

/// UTF-8 (a settings file that says so, a dialog script) in the system's text.
SystemText systemTextFromUtf8(std::string_view utf8);

/// The system's text as UTF-8.
std::string utf8FromSystemText(std::string_view text);

/// The system's text as the system's wide characters (UTF-16 on Windows,
/// for its W functions and the window), and back.
std::wstring wideFromSystemText(std::string_view text);
SystemText systemTextFromWide(std::wstring_view wide);

}  // namespace kv
