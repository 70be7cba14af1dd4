#include "builtins/services/settings_file/settings_writer.hpp"

#include <system_error>

#include "builtins/services/block_check.hpp"
#include "host/system/file_steps.hpp"
#include "builtins/services/settings_file/settings_document.hpp"
#include "builtins/services/settings_file/settings_file.hpp"
#include "builtins/services/settings_file/settings_locator.hpp"
#include "host/paths/ascii_case.hpp"
#include "record/settings_file_blocks.hpp"
#include "record/field.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// The file to replace: a linked settings file stays linked, its target changes.
std::optional<fs::path> replacementTarget(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    fs::path target = fs::canonical(path, error);
    if (error) return std::nullopt;
    return target;
}

/// The file block as readkv2 takes it. The shell names "kv2win.ini" in the
/// current folder, while start-up read the file in the folder KV_INI_DIR
/// names: that file is the one to write, or the next start loses the change.
SettingsFileBlock fileStartUpRead(const SettingsFileBlock& file, BuiltinContext& context) {
    SettingsFileBlock named = file;
    const std::optional<std::string> iniFolder = settingsFolder(context);
    const std::optional<std::string> current = context.host.files.currentDirectory();
    const std::string_view name = file.fileName.trimmed();
    if (iniFolder && current && equalIgnoringCase(file.folder.trimmed(), *current) &&
        (name.empty() || equalIgnoringCase(name, suite::kDefaultSettingsFile)))
        named.folder.set(*iniFolder);
    return named;
}

/// Stores the request's value under its key in the named file; true when the
/// file now holds it. The file is left as it was on every failure.
bool storeSetting(const SettingsRequestBlock& request, const SettingsFileBlock& file, BuiltinContext& context,
                  FileSteps& steps) {
    const std::optional<fs::path> path = settingsFilePath(fileStartUpRead(file, context), context.paths, context.folders);
    if (!path) return false;
    SettingsFileText stored = readSettingsFile(*path);
    if (stored.state == SettingsFileText::State::Unreadable) return false;
    SettingsDocument document(stored.content.text);
    const std::string value = valueForSettingsText(stored.content, withoutTrailingBlanks(request.value()));
    if (!document.setFirstValue(request.key.trimmed(), value))
        return false;
    stored.content.text = document.text();
    const std::optional<std::string> bytes = encodeSettingsText(stored.content);
    const std::optional<fs::path> target = replacementTarget(*path);
    return bytes && target && replaceFile(*target, *bytes, steps);
}

/// readkv2's call: status "0" when the value was stored, "1" when not.
int storeRequest(BlockList blocks, BuiltinContext& context, FileSteps& steps) {
    if (!hasBlocks(blocks, 2)) return kMissingBlocks;
    const auto& request = *static_cast<const SettingsRequestBlock*>(blocks[0]);
    auto& file = *static_cast<SettingsFileBlock*>(blocks[1]);
    file.status.setValue(storeSetting(request, file, context, steps) ? 0 : 1);
    return 0;
}

}  // namespace

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context, FileSteps& steps) {
    return std::make_unique<FunctionProgram>(
        [&context, &steps](BlockList blocks) { return storeRequest(blocks, context, steps); });
}

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context) {
    return std::make_unique<FunctionProgram>(
        [&context, steps = std::make_shared<SystemFileSteps>()](BlockList blocks) {
            return storeRequest(blocks, context, *steps);
        });
}

}  // namespace kv
