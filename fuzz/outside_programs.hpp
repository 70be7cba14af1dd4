#pragma once
// Every outside program the shell can call, on the fake host, each present or
// missing and answering as the fuzz input last said. A program knows a block
// by its place in the working record and answers into it as the real one
// might: function code and access level into the launch block, status and
// value of the settings modules, and so on. errnote and msgpanel only check
// what they are given.

#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <optional>
#include <string>

#include "support/fake_host.hpp"
#include "record/working_record.hpp"

namespace kv::fuzz {

/// How one program answers each call until the input says otherwise.
struct Behaviour {
    bool present = true;
    std::uint8_t returnValue = 0;
    std::optional<std::string> functionCode;    ///< into the launch block
    std::optional<std::string> accessLevel;     ///< into the launch block
    std::optional<std::string> settingsStatus;  ///< readcfg, readkv2
    std::optional<std::string> text;            ///< settings value, locator folder, tool check, environment
};

class OutsidePrograms {
public:
    /// Defines every program present and answering nothing.
    OutsidePrograms(support::FakePrograms& programs, WorkingRecord& record);

    /// Draws a program and its new behaviour.
    void drawBehaviour(FuzzedDataProvider& in);

private:
    void apply(const std::string& name);
    int call(const std::string& name, BlockList blocks);
    void answer(const Behaviour& behaviour, void* block);

    support::FakePrograms& programs_;
    WorkingRecord& record_;
    std::map<std::string, Behaviour> behaviours_;
};

}  // namespace kv::fuzz
