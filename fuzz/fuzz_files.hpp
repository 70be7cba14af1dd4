#pragma once
// The fake host's directories with answers drawn from the fuzz input: one
// scripted search that answers whatever pattern the shell asks for, and the
// status of the next directory creations.

#include <fuzzer/FuzzedDataProvider.h>

#include "support/fake_host.hpp"

namespace kv::fuzz {

class FuzzFiles : public support::FakeFiles {
public:
    /// Until a search is drawn, every pattern starts and finds nothing.
    FuzzFiles() { everyPattern.emplace(); }

    /// The search every pattern gets from now on.
    void drawSearch(FuzzedDataProvider& in);
    /// The status of the next creations: as the fake has it, or a fixed one.
    void drawCreation(FuzzedDataProvider& in);
};

}  // namespace kv::fuzz
