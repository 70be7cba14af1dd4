/*
 * Answers the settings folder by turning the configured directory into Windows form and writing it
 * to the caller's block. Having no usable folder is no error: the field is set to an empty text
 * and the call still returns 0.
 */
#include "builtins/services/settings_file/settings_locator.hpp"

#include "builtins/services/block_check.hpp"
#include "record/settings_file_blocks.hpp"

namespace kv {

std::optional<std::string> settingsFolder(const BuiltinContext& context) {
    const std::optional<std::string>& folder = context.variables.iniDirectory;
    if (!folder || folder->empty()) return std::nullopt;
    // A leading slash marks a host folder; a drive letter or a double backslash does not, so such
    // folders pass unchanged.
    std::optional<std::string> windows = folder->front() == '/' ? context.paths.toWindows(*folder) : folder;
    if (!windows || windows->size() > decltype(SettingsLocatorBlock::folder)::size) return std::nullopt;
    return windows;
}

std::unique_ptr<Program> makeSettingsLocator(BuiltinContext& context) {
    // The context is captured by reference and must outlive the program. Its directory is read
    // anew on each call.
    return std::make_unique<FunctionProgram>([&context](BlockList blocks) {
        if (!hasBlocks(blocks, 1)) return kMissingBlocks;
        auto& block = *static_cast<SettingsLocatorBlock*>(blocks[0]);
        block.folder.set(settingsFolder(context).value_or(""));
        return 0;
    });
}

}  // namespace kv
