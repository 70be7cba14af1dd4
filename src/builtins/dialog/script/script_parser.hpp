#pragma once
// Reads a dialog script: one instruction a line, '#' starts a comment line.
//   set <field> <value>      put a value into a data-block field
//   expect <field> <value>   the field must hold that value (else a dialog error)
//   select <folder>          set the list index to that folder-list entry
//   raise <request>          return to the shell with that request raised

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/dialog/script/script_fields.hpp"
#include "builtins/dialog/script/script_requests.hpp"

namespace kv {

struct ScriptLine {
    enum class Kind { Set, Expect, Select, Raise };
    Kind kind;
    int number;                              ///< line number in the script, from 1
    const ScriptField* field = nullptr;      ///< set, expect
    const ScriptRequest* request = nullptr;  ///< raise
    std::string value;                       ///< set, expect, select; in the system's text
    /// False when the system's code page cannot hold every character of the
    /// script's value (UTF-8): each such character stands as '?'.
    bool whole = true;
};

struct ScriptError {
    int line;  ///< 0: the file as a whole
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;     ///< only the instructions, in order
    std::optional<ScriptError> error;  ///< the first malformed line; lines is then empty
};

ParsedScript parseScript(std::string_view text);

/// Reads and parses a script file; an unreadable file is an error of line 0.
ParsedScript loadScript(const std::filesystem::path& file);

}  // namespace kv
