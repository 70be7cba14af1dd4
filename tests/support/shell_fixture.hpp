#pragma once
// A shell on the fake host, for the unit tests of the shell's steps: errnote
// and msgpanel keep what they were given, read at the blocks' published
// offsets.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/context/shell.hpp"
#include "support/block_bytes.hpp"
#include "support/fake_host.hpp"

namespace kv::support {

/// What errnote received: the error code and the error text.
struct Report {
    std::string code;
    std::string text;
    bool operator==(const Report&) const = default;
};

class ShellTest : public ::testing::Test {
protected:
    /// What errnote answers; the shell passes it on as its return code.
    static constexpr int kErrnoteResult = 3;

    ShellTest() {
        fake.programs.define("errnote", [this](BlockList blocks) {
            reports.push_back({readAt(blocks[0], 2, 3), readAt(blocks[0], 5, 76)});
            details.push_back(fake.failureDetail.text());
            // The published block: bytes 81-156 blank, whatever the detail.
            EXPECT_EQ(readAt(blocks[0], 81, 76), std::string(76, ' '));
            return kErrnoteResult;
        });
        fake.programs.define("msgpanel", [this](BlockList blocks) {
            messages.push_back(readAt(blocks[0], 4, 80));
            return 0;
        });
    }

    /// The error codes reported through errnote, in order.
    std::vector<std::string> reportedErrors() const {
        std::vector<std::string> codes;
        for (const Report& report : reports) codes.push_back(report.code);
        return codes;
    }
    /// The message texts shown through msgpanel, without trailing blanks, in order.
    std::vector<std::string> shownMessages() const {
        std::vector<std::string> texts;
        for (const std::string& message : messages)
            texts.push_back(message.substr(0, message.find_last_not_of(' ') + 1));
        return texts;
    }

    /// Sets the program folder as start-up would leave it.
    void setProgramFolder(std::string_view drive, std::string_view path) {
        record.programFolderDrive.set(drive);
        record.programFolderPath.set(path);
    }

    FakeHost fake;
    Host host = fake.host();
    WorkingRecord record;
    Shell shell{record, host};
    /// What errnote and msgpanel (its 80 bytes of text) received, in order.
    std::vector<Report> reports;
    /// The failure's detail the shell gave with each report (the host's channel).
    std::vector<std::string> details;
    std::vector<std::string> messages;
};

}  // namespace kv::support
