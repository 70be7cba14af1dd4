#pragma once
// Tests of files and folders whose mode keeps a process out: POSIX mode bits
// bind an ordinary user, not the superuser; Windows has none to set.

#include <functional>
#include <optional>
#include <string>

namespace kv::fake {

/// Whether files have POSIX mode bits here (not on Windows).
bool modeBitsExist();

/// The mode bits a new file gets here: 0666 less the umask.
unsigned newFileMode();

/// Why a mode cannot keep this process out here, or nothing when it can.
std::optional<std::string> whyModesDoNotBind();

/// Runs fn where a mode binds: as it is for an ordinary user, in a child
/// process that gave up the superuser's power when run as the superuser. Its
/// result; nothing where no mode binds at all (Windows).
std::optional<int> asOrdinaryUser(const std::function<int()>& fn);

}  // namespace kv::fake
