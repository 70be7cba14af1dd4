#pragma once
// kvshell --check: what a start would find, without starting the dialog.
// Every finding is a line an administrator reads at a glance: ok, a note
// (worth knowing, the start is still clean) or a fault (the start is not
// clean, or a request of the dialog would fail).

#include <string>
#include <vector>

#include "assembly/real_process.hpp"

namespace kv {

struct CheckItem {
    enum class State { Ok, Note, Fault };
    std::string name;
    State state;
    std::string detail;
};

struct CheckSection {
    std::string title;
    std::vector<CheckItem> items;
};

struct CheckReport {
    std::vector<CheckSection> sections;
    /// No fault anywhere: the suite would start cleanly.
    bool clean() const;
};

/// Looks at everything a start would meet: the KV_PATH folders, every name
/// the shell loads or calls, the settings file and the data path, the drive
/// mappings, the dialog, the help. Loads the libraries, as a start would.
CheckReport checkStart(RealProcess& process);

}  // namespace kv
