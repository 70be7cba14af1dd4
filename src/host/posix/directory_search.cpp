#include "host/posix/directory_search.hpp"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "host/posix/open_directory.hpp"
#include "host/posix/windows_name.hpp"
#include "host/paths/wildcard.hpp"
#include "host/system/file_name_case.hpp"
#include "host/paths/windows_path.hpp"
#include "record/field.hpp"
#include "record/search_blocks.hpp"

namespace kv {

namespace {

bool isDotOrDotDot(std::string_view name) { return name == "." || name == ".."; }

/// The attribute of an entry of an open folder; nothing when it vanished
/// since it was listed. When it cannot be examined (a folder without search
/// permission), the listing's entry type stands in.
std::optional<std::uint8_t> attributeAt(int folder, const char* name, unsigned char listedType) {
    struct stat status;
    if (::fstatat(folder, name, &status, 0) == 0) return attributeOf(status.st_mode, name);
    if (errno == ENOENT) {
        if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            return attributeOf(status.st_mode, name);
        return std::nullopt;
    }
    const mode_t mode = listedType == DT_DIR   ? S_IFDIR | S_IWUSR
                        : listedType == DT_REG ? S_IFREG | S_IWUSR
                                               : 0;
    return attributeOf(mode, name);
}

}  // namespace

std::uint8_t attributeOf(mode_t mode, std::string_view name) {
    std::uint8_t attribute = S_ISDIR(mode) ? kAttrDirectory : S_ISREG(mode) ? kAttrArchive : kAttrSystem;
    if ((mode & S_IWUSR) == 0) attribute |= kAttrReadOnly;
    if (!name.empty() && name.front() == '.' && !isDotOrDotDot(name)) attribute |= kAttrHidden;
    return attribute;
}

void DirectorySearch::add(std::string_view name, std::uint8_t attribute) {
    Entry entry{{0, 0}, names_.size(), static_cast<std::uint16_t>(name.size()), attribute};
    const std::string upper = upperFileName(name);
    // Big-endian, padded with zero bytes (no name holds one): comparing keys
    // as numbers orders them as their upper-cased first 16 bytes.
    for (std::size_t i = 0; i < 16; ++i) {
        const auto byte = static_cast<unsigned char>(i < upper.size() ? upper[i] : '\0');
        entry.key[i / 8] = entry.key[i / 8] << 8 | byte;
    }
    names_.append(name);
    upperNames_.append(upper);
    entries_.push_back(entry);
}

bool DirectorySearch::before(const Entry& a, const Entry& b) const {
    if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
    if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
    // Names equal but for case by their bytes: the order never depends on the order listed.
    const std::string_view upperA = upperNameOf(a);
    const std::string_view upperB = upperNameOf(b);
    if (upperA != upperB) return upperA < upperB;
    return nameOf(a) < nameOf(b);
}

std::uint8_t DirectorySearch::start(std::string_view pattern) {
    entries_.clear();
    names_.clear();
    upperNames_.clear();
    next_ = 0;
    active_ = false;
    readError_ = false;
    pattern = withoutTrailingBlanks(pattern);
    if (pattern.empty()) return 2;

    const std::size_t lastStart = lastComponentStart(pattern);
    const std::string_view lastComponent = pattern.substr(lastStart);

    const std::uint8_t status = hasWildcard(lastComponent) ? list(pattern.substr(0, lastStart), lastComponent)
                                                           : checkExistence(pattern);
    active_ = status == 0;
    return status;
}

std::uint8_t DirectorySearch::list(std::string_view folder, std::string_view lastComponent) {
    const std::optional<std::filesystem::path> host = paths_.toHost(folder);
    if (!host) return 2;
    const Directory directory = openDirectory(*host);
    if (!directory) return 2;
    const int descriptor = ::dirfd(directory.get());

    // "." and ".." belong to every wildcard search, whatever the pattern, and come first.
    for (const char* dots : {".", ".."})
        add(dots, attributeAt(descriptor, dots, DT_DIR).value_or(kAttrDirectory));

    // Straight into entries_ and names_, whose room stays from one search to the next.
    const WildcardPattern pattern(lastComponent);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory.get());
        if (entry == nullptr) {
            readError_ = errno != 0;
            break;
        }
        const std::string_view name = entry->d_name;
        // A name no Windows folder could hold ("A\\B", "X:Y") would be taken
        // for another path by whoever is handed it.
        if (isDotOrDotDot(name) || !isWindowsName(name) || !pattern.matches(name)) continue;
        if (const auto attribute = attributeAt(descriptor, entry->d_name, entry->d_type))
            add(name, *attribute);
    }
    std::sort(entries_.begin() + 2, entries_.end(),
              [this](const Entry& a, const Entry& b) { return before(a, b); });
    return 0;
}

std::uint8_t DirectorySearch::checkExistence(std::string_view path) {
    const std::optional<std::filesystem::path> host = paths_.toHost(path);
    if (!host) return 2;
    struct stat status;
    if (::stat(host->c_str(), &status) != 0 && ::lstat(host->c_str(), &status) != 0) return 1;
    const std::string name = host->filename().string();
    add(name, attributeOf(status.st_mode, name));
    return 0;
}

SearchAnswer DirectorySearch::next() {
    if (!active_) return {2, 0, ""};
    if (next_ == entries_.size()) return {static_cast<std::uint8_t>(readError_ ? 2 : 1), 0, ""};
    const Entry& entry = entries_[next_++];
    return {0, entry.attribute, std::string(nameOf(entry))};
}

}  // namespace kv
