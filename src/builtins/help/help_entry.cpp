#include "builtins/help/help_entry.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "record/field_writer.hpp"
#include "record/help_block.hpp"

namespace kv {

namespace {

constexpr std::size_t kDirectoryArea = 1024;
constexpr std::size_t kCommandArea = 512;
constexpr std::string_view kSourceFolder = "\\Source";
constexpr std::uint32_t kStartWithoutWaiting = 1;

/// Blanks every "\Source" (case-sensitive), then turns backslashes into slashes.
void prepareFolderArea(char* area, std::size_t size) {
    for (std::size_t p = 0; p + kSourceFolder.size() <= size; ++p)
        if (std::string_view(area + p, kSourceFolder.size()) == kSourceFolder)
            std::memset(area + p, ' ', kSourceFolder.size());
    for (std::size_t p = 0; p < size; ++p)
        if (area[p] == '\\') area[p] = '/';
}

/// The folder an area holds: up to its first blank or NUL.
std::string_view folderInArea(std::string_view area) {
    return area.substr(0, area.find_first_of(std::string_view(" \0", 2)));
}

constexpr std::string_view kHelpFileName = "/kvalhp.chm";

/// DSONLINE. Its record persists between calls: only the directory area
/// carries anything over, and it starts as zero bytes.
class HelpEntry : public Program {
public:
    explicit HelpEntry(Host& host) : host_(host) {}

    int call(BlockList blocks) override {
        if (blocks.empty() || blocks[0] == nullptr) return 0;
        const auto& request = *static_cast<const HelpRequestBlock*>(blocks[0]);
        const int returnCode = queryCurrentDirectory();
        prepareHelpFolder();
        startViewer(buildCommand(request));
        return returnCode;
    }

private:
    /// As the platform's query: the length on success, 0 on failure; a
    /// directory that does not fit leaves the area as it was.
    int queryCurrentDirectory() {
        const std::optional<std::string> current = host_.files.currentDirectory();
        if (!current) return 0;
        if (current->size() >= kDirectoryArea) return static_cast<int>(current->size() + 1);
        std::memcpy(directory_.data(), current->data(), current->size());
        directory_[current->size()] = '\0';
        return static_cast<int>(current->size());
    }

    void prepareHelpFolder() { prepareFolderArea(directory_.data(), directory_.size()); }

    std::string_view helpFolder() const {
        return folderInArea(std::string_view(directory_.data(), kDirectoryArea));
    }

    /// "hh.exe " + help folder + "/kvalhp.chm::/html/" + topic, then one blank.
    std::string buildCommand(const HelpRequestBlock& request) const {
        std::array<char, kCommandArea> command;
        command.fill(' ');
        FieldWriter writer(command.data(), command.size());
        writer.append("hh.exe ").append(helpFolder()).append(kHelpFileName).append("::/html/");
        writer.append(upToBlank(request.topic.view()));
        const std::size_t length = std::min(writer.written() + 1, kCommandArea);
        return std::string(command.data(), length);
    }

    void startViewer(const std::string& command) { host_.processes.start(command, kStartWithoutWaiting); }

    Host& host_;
    std::array<char, kDirectoryArea> directory_{};
};

}  // namespace

std::unique_ptr<Program> makeHelpEntry(BuiltinContext& context) {
    return std::make_unique<HelpEntry>(context.host);
}

std::string helpFileFor(std::string_view currentDirectory) {
    std::string area(currentDirectory);
    prepareFolderArea(area.data(), area.size());
    return std::string(folderInArea(area)) + std::string(kHelpFileName);
}

std::string helpFileAsWritten(std::string_view currentDirectory) {
    std::string file = helpFileFor(currentDirectory);
    std::replace(file.begin(), file.end(), '/', '\\');
    // A share's leading pair of separators stays; any other pair becomes one.
    for (std::size_t at = file.find("\\\\", 1); at != std::string::npos; at = file.find("\\\\", at))
        file.erase(at, 1);
    return file;
}

}  // namespace kv
