#pragma once
// A directory search on a POSIX host, answered as a Windows search answers:
// the folder is read once at the start, its matching entries sorted once, and
// each continue request hands out the next one.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.hpp"
#include "host/paths/path_mapper.hpp"

namespace kv {

/// The attribute byte of a host entry: 0x10 directory, 0x20 regular file,
/// 0x04 anything else (device, socket, dangling link), plus 0x01 when the
/// owner may not write it and 0x02 for a name other than "." and ".." that
/// begins with a dot.
std::uint8_t attributeOf(mode_t mode, std::string_view name);

class DirectorySearch {
public:
    explicit DirectorySearch(const PathMapper& paths) : paths_(paths) {}

    /// Starts a new search, ending the one before. The pattern is a folder and
    /// a last component; trailing blanks are not part of it.
    /// - With "*" or "?" in the last component: "." and "..", and every entry
    ///   that matches, except names no Windows folder could hold (windows_name.hpp).
    /// - Without: the path itself (an existence check; a path ending in a
    ///   separator checks its folder).
    /// 0 when something was found, 1 when nothing matches or the path does not
    /// exist, 2 when the pattern is empty or unmapped or its folder cannot be read.
    std::uint8_t start(std::string_view pattern);

    /// The next entry: "." and ".." first, then the others ordered by name
    /// ignoring case; status 1 after the last, status 2 when no search is
    /// active or the folder could not be read to its end. Names are whole.
    SearchAnswer next();

private:
    /// A found entry. Its name lies in names_; the sort compares the keys
    /// first, which hold its first 16 bytes upper-cased, so that most
    /// comparisons of a large folder touch neither the names nor the heap.
    struct Entry {
        std::uint64_t key[2];
        std::size_t offset;
        std::uint16_t length;
        std::uint8_t attribute;
    };
    void add(std::string_view name, std::uint8_t attribute);
    std::string_view nameOf(const Entry& entry) const { return {names_.data() + entry.offset, entry.length}; }
    std::string_view upperNameOf(const Entry& entry) const {
        return {upperNames_.data() + entry.offset, entry.length};
    }
    bool before(const Entry& a, const Entry& b) const;
    std::uint8_t list(std::string_view folder, std::string_view lastComponent);
    std::uint8_t checkExistence(std::string_view path);

    const PathMapper& paths_;
    std::vector<Entry> entries_;
    std::string names_;  ///< the names of entries_, one after the other
    /// The same names upper-cased (host/system/file_name_case.hpp), each as
    /// long as its name: so they share its offsets.
    std::string upperNames_;
    std::size_t next_ = 0;
    bool active_ = false;
    bool readError_ = false;  ///< the folder could not be read to its end
};

}  // namespace kv
