#pragma once
// The host run-time's variables (KV_*), read once from the environment: not
// to be taken for the settings file (its modules in
// builtins/services/settings_file/) or its blocks
// (record/settings_file_blocks.hpp).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct KvVariables {
    /// KV_PATH: folders searched for programs and libraries, in order.
    std::vector<std::filesystem::path> kvPathFolders;
    /// KV_DRIVES: "D=/srv/accounts;E=/home/pay"; empty when unset (the
    /// system's own drives on Windows, Z=/ alone elsewhere: PathMapper).
    std::string drives;
    /// KV_UNC_ROOT: host folder holding SERVER/SHARE/... for \\SERVER\SHARE\...
    std::optional<std::filesystem::path> uncRoot;
    /// KV_INI_DIR: the folder inilocat answers.
    std::optional<std::string> iniDirectory;
    /// KV_DIALOG_SCRIPT: a script for the scripted dialog.
    std::optional<std::filesystem::path> dialogScript;
    /// KV_DIALOG_TRANSCRIPT: file the scripted dialog writes its transcript to.
    std::optional<std::filesystem::path> dialogTranscript;
    /// KV_HELP_VIEWER: the program that stands in for hh.exe.
    std::optional<std::string> helpViewer;
    /// KV_TRACE: file that receives one line per call, load and unload.
    std::optional<std::filesystem::path> traceFile;
    /// KV_CACHE_DIR, else the user's cache folder's kvshell ($XDG_CACHE_HOME,
    /// else $HOME/.cache; %LOCALAPPDATA% on Windows; only when absolute): the
    /// lookup cache's folder; none without them.
    std::optional<std::filesystem::path> cacheDirectory;

    /// Reads the environment; bundledPrograms is the default first KV_PATH folder.
    static KvVariables fromEnvironment(const std::filesystem::path& bundledPrograms);
};

}  // namespace kv
