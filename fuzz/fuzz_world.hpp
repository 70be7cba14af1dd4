#pragma once
// Everything one fuzz run plays with: the fake host with its fuzzed
// directories and programs, and the shell's working record.

#include "fuzz_files.hpp"
#include "support/fake_host.hpp"
#include "outside_programs.hpp"
#include "record/working_record.hpp"

namespace kv::fuzz {

struct World {
    support::FakeHost fake;
    FuzzFiles files;
    Host host{fake.programs, files, fake.clock, fake.console, fake.processes, fake.failureDetail};
    WorkingRecord record;
    OutsidePrograms programs{fake.programs, record};
};

}  // namespace kv::fuzz
