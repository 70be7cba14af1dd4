#pragma once
// The fake host's directories with answers drawn from the fuzz input: one
// scripted search that answers whatever pattern the shell asks for, and the
// status of the next directory creations.

#include <fuzzer/FuzzedDataProvider.h>

#include "host/fake/fake_host.hpp"

namespace kv::fuzz {

class FuzzFiles : public fake::FakeFiles {
public:
    /// The search every pattern gets from now on.
    void drawSearch(FuzzedDataProvider& in);
    /// The status of the next creations: as the fake has it, or a fixed one.
    void drawCreation(FuzzedDataProvider& in);

    std::uint8_t startSearch(std::string_view pattern) override;

private:
    fake::ScriptedSearch script_;
};

}  // namespace kv::fuzz
