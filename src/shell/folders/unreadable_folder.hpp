#pragma once
// Why the program folder cannot be listed, in words for the clerk: the
// scan's failure code alone ("603") never says which path or what is wrong
// with it, and a data path on a drive that is not there fails at every
// start and every Refresh.

#include <string>
#include <string_view>

#include "host/host.hpp"
#include "record/working_record.hpp"

namespace kv {

/// "<folder> does not exist", "<folder> cannot be read", or "<folder>: <drive
/// or share> cannot be reached", found with existence checks through the
/// record's search blocks.
std::string whyFolderUnreadable(WorkingRecord& record, Files& files, std::string_view folder);

}  // namespace kv
