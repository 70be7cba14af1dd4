/*
 * Makes a randomly named folder for a test and removes it with its content when the object goes;
 * the other methods resolve their paths below it. CurrentDirectoryScope switches the process's
 * current directory and restores it. Constructors throw on failure, while destructors pass an
 * error code, since an exception leaving a destructor would end the test program.
 */
#include "support/temporary_folder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kv::support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : TemporaryFolder(fs::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const fs::path& base) {
    // A new folder of a random name, as mkdtemp makes one, on every system.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("kvshell-test-" + std::to_string(random() % 1'000'000'000'000ULL));
        std::error_code error;
        // False both for a name already taken and for an error, so either leads to another name;
        // true means that this call made the folder.
        if (fs::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made in " + base.string());
}

TemporaryFolder::~TemporaryFolder() {
    // Read-only folders would keep their entries from being removed.
    std::error_code error;
    // The root comes first, as the iterator below must be able to open it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    // The iterator enters a folder on increment, so the loop body opens up its permissions just
    // before that. Links are skipped because changing permissions through one would reach its
    // target, perhaps outside this folder.
    for (fs::recursive_directory_iterator it(path_, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

fs::path TemporaryFolder::folder(std::string_view relative) const {
    const fs::path folder = path_ / relative;
    fs::create_directories(folder);
    return folder;
}

fs::path TemporaryFolder::file(std::string_view relative, std::string_view text) const {
    const fs::path file = path_ / relative;
    // The unnamed stream closes at the end of the statement, so the text is written before the
    // path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TemporaryFolder::read(std::string_view relative) const { return readFile(path_ / relative); }

std::vector<std::string> TemporaryFolder::names(std::string_view relative) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(path_ / relative, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting lets a test compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The old folder is noted before the switch, so nested scopes unwind in reverse order.
CurrentDirectoryScope::CurrentDirectoryScope(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
}

CurrentDirectoryScope::~CurrentDirectoryScope() {
    std::error_code error;
    fs::current_path(previous_, error);
}

}  // namespace kv::support
