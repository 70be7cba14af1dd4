#pragma once
// Pages of a compiled HTML help file (.chm), read with chmlib. Nothing here
// draws: any front end can show what it reads.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "builtins/help/reader/chm_functions.hpp"

namespace kv {

/// What became of reading a help file or one of its pages.
enum class HelpStatus {
    Ok,
    MissingFile,   ///< no file at that path
    Folder,        ///< a folder at that path, not a file
    Damaged,       ///< not a help file, or one whose index cannot be read
    MissingPage,   ///< the file holds no such page
    PageTooLarge,  ///< larger than a help page can sensibly be: not loaded
    Unreadable,    ///< the page is listed but its bytes cannot be read back
    TooComplex,    ///< more elements than a help page has: not parsed
    NoReader,      ///< chmlib, which reads help files, cannot be loaded
};

/// One page as read: its bytes when status is Ok.
struct HelpFileRead {
    HelpStatus status = HelpStatus::Ok;
    std::string bytes;
    std::uint64_t size = 0;  ///< the size the file gives for the page
};

/// An open help file. Reads only through chmlib, which reads only inside the
/// file; a page is loaded only when its size is below the limit.
class HelpFile {
public:
    /// Pages above this size are refused: a help page is a few kilobytes.
    static constexpr std::uint64_t kDefaultPageLimit = 2u << 20;

    /// Opens a help file; status says why not when the pointer is empty.
    static std::unique_ptr<HelpFile> open(const std::filesystem::path& file, HelpStatus& status);
    ~HelpFile();
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    /// A page by its path inside the file ("/html/start.htm"), letter case ignored.
    HelpFileRead read(std::string_view page, std::uint64_t limit = kDefaultPageLimit) const;

private:
    HelpFile(const ChmFunctions& chm, chmFile* handle) : chm_(chm), handle_(handle) {}
    const ChmFunctions& chm_;
    chmFile* handle_;
};

}  // namespace kv
