/*
 * Maps the request names used in scripts to the data block members that stand for them. Lookups
 * return entries of one static table, so the results stay valid for the whole run.
 */
#include "dialog/script/script_requests.hpp"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// The exit entry must stay first, because exitScriptRequest returns the front of the table. The
// size is written out: an extra entry does not compile until it is raised, while a size too large
// would add empty entries at the end.
constexpr std::array<ScriptRequest, 22> kRequests = {{
    {"exit", &DataBlock::exitRequest},
    {"document", &DataBlock::documentRequest},
    {"path-change", &DataBlock::pathChangeRequest},
    {"data-path", &DataBlock::dataPathRequest},
    {"pdf-tool", &DataBlock::pdfToolRequest},
    {"open-folder", &DataBlock::openFolderRequest},
    {"folder-list", &DataBlock::folderListRequest},
    {"new-folder", &DataBlock::newFolderRequest},
    {"remove-folder", &DataBlock::removeFolderRequest},
    {"personnel", &DataBlock::personnelRequest},
    {"transfer-1", &DataBlock::transferRequest1},
    {"transfer-2", &DataBlock::transferRequest2},
    {"transfer-3", &DataBlock::transferRequest3},
    {"transfer-4", &DataBlock::transferRequest4},
    {"transfer-5", &DataBlock::transferRequest5},
    {"transfer-6", &DataBlock::transferRequest6},
    {"aux-menu", &DataBlock::auxMenuRequest},
    {"pick-run", &DataBlock::pickRunRequest},
    {"post-out", &DataBlock::postOutRequest},
    {"post-tot", &DataBlock::postTotRequest},
    {"kv1kv2", &DataBlock::kv1kv2Request},
    {"number-copy", &DataBlock::numberCopyRequest},
}};

}  // namespace

// Names must match exactly, including case; an unknown name gives a null pointer.
const ScriptRequest* findScriptRequest(std::string_view name) {
    const auto it = std::find_if(kRequests.begin(), kRequests.end(),
                                 [name](const ScriptRequest& r) { return r.name == name; });
    return it == kRequests.end() ? nullptr : &*it;
}

const ScriptRequest& exitScriptRequest() { return kRequests.front(); }

}  // namespace kv
