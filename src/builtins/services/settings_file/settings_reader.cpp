/*
 * Looks up one key: the file block gives the path, the file is read and decoded, and the document
 * finds the value, which is then converted to the system's text. Each step that fails ends the
 * lookup with nothing, and the caller's blocks then stay as they were.
 */
#include "builtins/services/settings_file/settings_reader.hpp"

#include "builtins/services/block_check.hpp"
#include "builtins/services/settings_file/settings_document.hpp"
#include "builtins/services/settings_file/settings_file.hpp"
#include "record/settings_file_blocks.hpp"

namespace kv {

namespace {

/// The key's value in the named file; nothing when the file is missing or
/// unreadable, or the key is not in it.
std::optional<std::string> storedValue(const SettingsRequestBlock& request, const SettingsFileBlock& file,
                                       BuiltinContext& context) {
    const std::string_view key = request.key.trimmed();
    // A blank key is turned away before the disk is touched.
    if (key.empty()) return std::nullopt;
    const std::optional<std::filesystem::path> path = settingsFilePath(file, context.paths, context.folders);
    if (!path) return std::nullopt;
    const SettingsFileText content = readSettingsFile(*path);
    if (content.state != SettingsFileText::State::Read) return std::nullopt;
    // The document is a temporary; the value is a string of its own and outlives it.
    const std::optional<std::string> value = SettingsDocument(content.content.text).firstValue(key);
    if (!value) return std::nullopt;
    return valueFromSettingsText(content.content, *value);
}

}  // namespace

std::unique_ptr<Program> makeSettingsReader(BuiltinContext& context) {
    return std::make_unique<FunctionProgram>([&context](BlockList blocks) {
        if (!hasBlocks(blocks, 2)) return kMissingBlocks;
        auto& request = *static_cast<SettingsRequestBlock*>(blocks[0]);
        auto& file = *static_cast<SettingsFileBlock*>(blocks[1]);
        // The return code is 0 whether or not the key was found, so the status field alone tells
        // them apart. It is written only on success: a caller has to clear it beforehand, or an
        // earlier 1 would remain. An empty value still counts as found.
        if (const std::optional<std::string> value = storedValue(request, file, context)) {
            request.setValue(*value);
            file.status.setValue(1);
        }
        return 0;
    });
}

}  // namespace kv
