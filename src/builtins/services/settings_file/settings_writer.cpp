#include "builtins/services/settings_file/settings_writer.hpp"

#include <system_error>

#include "builtins/services/block_check.hpp"
#include "host/file_lock.hpp"
#include "host/file_replacement.hpp"
#include "host/system/file_steps.hpp"
#include "host/system/system_text.hpp"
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

/// The settings status for a step that failed for this reason.
char statusFor(FileProblem problem) {
    using namespace settings_status;
    // One line per case, as a table.
    // clang-format off
    switch (problem) {
        case FileProblem::None: return kStored;
        case FileProblem::NoSpace: return kNoSpace;
        case FileProblem::Denied: return kDenied;
        case FileProblem::ReadOnly: return kReadOnly;
        case FileProblem::InUse: return kOpenElsewhere;
        case FileProblem::Other: break;
    }
    // clang-format on
    return kNotStored;
}

/// The file's text with the request's value under its key, encoded as the
/// file was; nothing when the file cannot be read or the key not set.
std::optional<std::string> changedText(const SettingsRequestBlock& request, const fs::path& path) {
    SettingsFileText stored = readSettingsFile(path);
    if (stored.state == SettingsFileText::State::Unreadable) return std::nullopt;
    SettingsDocument document(stored.content.text);
    const std::string value = valueForSettingsText(stored.content, withoutTrailingBlanks(request.value()));
    if (!document.setFirstValue(request.key.trimmed(), value)) return std::nullopt;
    stored.content.text = document.text();
    return encodeSettingsText(stored.content);
}

/// Stores the request's value in the file, holding the file's lock from the
/// read to the replacement, so that changes by several clerks follow one
/// another and each keeps every other byte; the settings status. The file is
/// left as it was on every failure.
char storeAt(const SettingsRequestBlock& request, const fs::path& path, FileSteps& steps,
             std::chrono::milliseconds lockWait) {
    using namespace settings_status;
    const std::optional<fs::path> target = replacementTarget(path);
    if (!target) return kNotStored;
    // The steps take the system's text, as the replacement does.
    const std::string targetName = shownPathText(*target);
    if (!steps.mayChange(targetName)) return kReadOnly;
    const FileLock lock(steps, targetName, lockWait);
    if (!lock.held()) return lock.problem() == FileProblem::InUse ? kLocked : statusFor(lock.problem());
    removeLeftoverTemporaryFiles(*target, steps);
    const std::optional<std::string> bytes = changedText(request, path);
    if (!bytes) return kNotStored;
    return statusFor(replaceFile(*target, *bytes, steps));
}

/// readkv2's call: status "0" when the value was stored, another digit when
/// not, with the file it tried named in the block.
int storeRequest(BlockList blocks, BuiltinContext& context, FileSteps& steps,
                 std::chrono::milliseconds lockWait) {
    if (!hasBlocks(blocks, 2)) return kMissingBlocks;
    const auto& request = *static_cast<const SettingsRequestBlock*>(blocks[0]);
    auto& file = *static_cast<SettingsFileBlock*>(blocks[1]);
    const SettingsFileBlock named = fileStartUpRead(file, context);
    const std::optional<fs::path> path = settingsFilePath(named, context.paths, context.folders);
    const char status = path ? storeAt(request, *path, steps, lockWait) : settings_status::kNotStored;
    file.status.bytes[0] = status;
    if (status != settings_status::kStored && path) {
        file.folder = named.folder;
        file.fileName.set(shownPathText(path->filename()));
    }
    return 0;
}

}  // namespace

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context, FileSteps& steps,
                                            std::chrono::milliseconds lockWait) {
    return std::make_unique<FunctionProgram>([&context, &steps, lockWait](BlockList blocks) {
        return storeRequest(blocks, context, steps, lockWait);
    });
}

std::unique_ptr<Program> makeSettingsWriter(BuiltinContext& context) {
    return std::make_unique<FunctionProgram>(
        [&context, steps = std::make_shared<SystemFileSteps>()](BlockList blocks) {
            return storeRequest(blocks, context, *steps, kSettingsLockWait);
        });
}

}  // namespace kv
