#pragma once
// What a built-in program is made with, on the fake host: for the unit tests
// of the built-ins.

#include <string>
#include <vector>

#include "support/fake_host.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv::support {

struct FakeBuiltinContext {
    /// On its own fake host. drives: the drive mapping, "D=/some/folder"; default "Z=/".
    explicit FakeBuiltinContext(const std::string& drives = "Z=/") : paths(drives, std::nullopt) {}
    /// On a host made elsewhere (fake stays unused), e.g. with services of a test's own.
    explicit FakeBuiltinContext(const Host& outside, const std::string& drives = "Z=/")
        : host(outside), paths(drives, std::nullopt) {}

    FakeHost fake;
    Host host = fake.host();
    KvVariables variables;
    PathMapper paths;
    FolderListings folders;
    std::vector<Notice> shown;  ///< every notice the built-ins posted
    NoticeBoard notices{[this](const Notice& notice) { shown.push_back(notice); }};
    BuiltinContext context{host, variables, paths, folders, notices};
};

}  // namespace kv::support
