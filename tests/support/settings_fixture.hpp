#pragma once
// A settings module on the real host: drive D: is a temporary folder, the
// blocks are filled as the shell fills them before its calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_builtin_context.hpp"
#include "builtins/services/builtin_context.hpp"
#include "builtins/services/notice_board.hpp"
#include "support/temporary_folder.hpp"
#include "record/settings_file_blocks.hpp"

namespace kv::support {

class SettingsFixture : public ::testing::Test {
protected:
    support::TemporaryFolder folder;
    support::FakeBuiltinContext world{"D=" + folder.path().string()};
    support::FakeHost& fake = world.fake;
    Host& host = world.host;
    KvVariables& variables = world.variables;
    const PathMapper& paths = world.paths;
    std::vector<Notice>& notices = world.shown;
    NoticeBoard& board = world.notices;
    BuiltinContext& context = world.context;

    SettingsRequestBlock request{};
    SettingsFileBlock file{};

    /// The blocks as the shell leaves them before readcfg or readkv2.
    void prepare(const std::string& fileName, const std::string& folderPath = "D:\\") {
        request.clear();
        request.key.set("Payroll-Path");
        file.status.zero();
        file.folder.set(folderPath);
        file.fileName.set(fileName);
        file.pad.blank();
        file.last.fill('#');
    }

    int call(Program& program) {
        void* blocks[] = {&request, &file};
        return program.call(blocks);
    }

    /// Byte 0 of the settings file block.
    char status() const { return rawView(file)[0]; }
    /// The 60 characters at offset 75 of the request block.
    std::string value() const { return std::string(rawView(request).substr(75, 60)); }
};

}  // namespace kv::support
