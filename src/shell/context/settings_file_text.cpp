#include "shell/context/settings_file_text.hpp"

#include "record/field_writer.hpp"
#include "record/suite_names.hpp"

namespace kv {

std::string settingsFileText(const WorkingRecord& record) {
    const std::string_view folder = upToDoubleBlank(record.settingsFile.folder.view());
    const std::string_view given = upToBlank(record.settingsFile.fileName.view());
    // A folder that ends in "\" (a drive's root, D:\) takes no second one.
    const std::string_view separator = folder.ends_with('\\') ? "" : "\\";
    return std::string(folder) + std::string(separator) +
           std::string(given.empty() ? suite::kDefaultSettingsFile : given);
}

}  // namespace kv
