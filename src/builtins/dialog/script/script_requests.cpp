#include "builtins/dialog/script/script_requests.hpp"

#include <algorithm>
#include <iterator>

namespace kv {

const ScriptRequest* findScriptRequest(std::string_view name) {
    const auto it = std::find_if(std::begin(kRequestFlags), std::end(kRequestFlags),
                                 [name](const ScriptRequest& r) { return r.name == name; });
    return it == std::end(kRequestFlags) ? nullptr : &*it;
}

const ScriptRequest& exitScriptRequest() {
    static_assert(kRequestFlags[0].flag == &DataBlock::exitRequest);
    return kRequestFlags[0];
}

}  // namespace kv
