/*
 * Opens a compiled help file through chmlib and reads single pages from it into memory, reporting
 * each failure as a status instead of throwing one. Opening sorts out paths that are not regular
 * files, then needs the library, then a structure check, and only then hands the file to chmlib.
 * The object owns the resulting handle until it is destroyed.
 */
#include "builtins/help/reader/help_file.hpp"

#include <system_error>

#include "builtins/help/reader/help_file_check.hpp"

namespace kv {

std::unique_ptr<HelpFile> HelpFile::open(const std::filesystem::path& file, HelpStatus& status) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        // Something that exists but is neither a file nor a folder, such as a pipe, counts as
        // damaged.
        status = std::filesystem::is_directory(file, error) ? HelpStatus::Folder
                 : std::filesystem::exists(file, error)     ? HelpStatus::Damaged
                                                            : HelpStatus::MissingFile;
        return nullptr;
    }
    const ChmFunctions* chm = chmFunctions();
    if (chm == nullptr) {
        status = HelpStatus::NoReader;
        return nullptr;
    }
    // The check must come first: chmlib divides by values in the file and follows its index, so
    // bad ones could crash it or keep it looping.
    chmFile* handle = helpFileStructureHolds(file) ? chm->open(file.c_str()) : nullptr;
    if (handle == nullptr) {
        status = HelpStatus::Damaged;
        return nullptr;
    }
    status = HelpStatus::Ok;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<HelpFile>(new HelpFile(*chm, handle));
}

HelpFile::~HelpFile() { chm_.close(handle_); }

HelpFileRead HelpFile::read(std::string_view page, std::uint64_t limit) const {
    HelpFileRead result;
    // chmlib takes a C string of at most its path length: a longer name names nothing.
    if (page.empty() || page.size() > CHM_MAX_PATHLEN || page.find('\0') != std::string_view::npos) {
        result.status = HelpStatus::MissingPage;
        return result;
    }
    chmUnitInfo unit{};
    if (chm_.resolveObject(handle_, std::string(page).c_str(), &unit) != CHM_RESOLVE_SUCCESS) {
        result.status = HelpStatus::MissingPage;
        return result;
    }
    // Set before the limit is checked, so that the note for a page too large can give its size.
    result.size = unit.length;
    // Checked before the buffer is sized, because the length comes from the file and could ask for
    // any amount of memory.
    if (unit.length > limit) {
        result.status = HelpStatus::PageTooLarge;
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(unit.length));
    std::uint64_t done = 0;
    // One call may deliver fewer bytes than asked for, so reading goes on from where it stopped.
    // An empty page skips the loop and stays Ok.
    while (done < unit.length) {
        const LONGINT64 got =
            chm_.retrieveObject(handle_, &unit, reinterpret_cast<unsigned char*>(result.bytes.data()) + done,
                                done, static_cast<LONGINT64>(unit.length - done));
        if (got <= 0) break;
        done += static_cast<std::uint64_t>(got);
    }
    if (done < unit.length) {
        result.status = HelpStatus::Unreadable;
        // A page read in part is dropped, so no caller shows half of it.
        result.bytes.clear();
    }
    return result;
}

}  // namespace kv
