/*
 * Writes the pages and a project file listing them into the folder, then has chmcmd compile that
 * project through the shell. The result is the compiled file's path, or an empty path when the
 * command fails or leaves no file.
 */
#include "support/help_file_compiler.hpp"

#include <cstdlib>
#include <fstream>

namespace kv::support {

std::filesystem::path compileHelpFile(const std::filesystem::path& folder,
                                      const std::map<std::string, std::string>& pages) {
    std::ofstream project(folder / "kvalhp.hhp");
    project << "[OPTIONS]\nCompiled file=kvalhp.chm\nLanguage=0x409 English (United States)\n\n[FILES]\n";
    for (const auto& [path, content] : pages) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << content;
        project << path << "\n";
    }
    // chmcmd is another process, so the project must be flushed and closed before it starts.
    project.close();
    const std::string command =
        "cd '" + folder.string() + "' && chmcmd --no-html-scan kvalhp.hhp >/dev/null 2>&1";
    const std::filesystem::path file = folder / "kvalhp.chm";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(file)) return {};
    return file;
}

}  // namespace kv::support
