#pragma once
// A shell on the fake host, for the unit tests of the shell's steps.

#include <gtest/gtest.h>

#include "host/fake/fake_host.hpp"
#include "context/shell.hpp"

namespace kv::fake {

class ShellTest : public ::testing::Test {
protected:
    FakeHost fake;
    Host host = fake.host();
    WorkingRecord record;
    Shell shell{record, host};

    /// The error codes reported through errnote, in order.
    std::vector<std::string> reportedErrors() const { return errors_; }
    /// The message texts shown through msgpanel, without trailing blanks, in order.
    std::vector<std::string> shownMessages() const { return messages_; }

    void SetUp() override {
        fake.programs.define("errnote", [this](BlockList blocks) {
            errors_.emplace_back(blockAt<ErrorReportBlock>(blocks, 0).code.view());
            return 0;
        });
        fake.programs.define("msgpanel", [this](BlockList blocks) {
            messages_.emplace_back(blockAt<MessagePanelBlock>(blocks, 0).text.trimmed());
            return 0;
        });
    }

    /// Sets the program folder as start-up would leave it.
    void setProgramFolder(std::string_view drive, std::string_view path) {
        record.programFolderDrive.set(drive);
        record.programFolderPath.set(path);
    }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> messages_;
};

}  // namespace kv::fake
