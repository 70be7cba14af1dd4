#pragma once
// The dialog run-time dsgrun as the fuzz input plays it. On every call it
// first checks what the shell handed back against what it left on its previous
// return, then makes the moves the input says (raise requests, write anywhere
// in the data block, change how the outside world answers, call the help
// entry) and returns; once the input is used up it raises the exit request.

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <string>

#include "fuzz_world.hpp"
#include "support/fake_builtin_context.hpp"
#include "host/runtime/program.hpp"

namespace kv::fuzz {

class FuzzDialog {
public:
    /// Defines dsgrun and DSONLINE on the world's fake host.
    FuzzDialog(FuzzedDataProvider& in, World& world);

    /// Moves before the shell starts, so that start-up meets a drawn world.
    void playMoves();

private:
    int call(BlockList blocks);
    void checkHandedBack() const;
    void makeMove();
    void callHelp();
    void leave();

    FuzzedDataProvider& in_;
    World& world_;
    bool called_ = false;
    std::string dataLeft_;
    std::string controlLeft_;

    support::FakeBuiltinContext builtins_{world_.host};
    std::unique_ptr<Program> help_;
};

}  // namespace kv::fuzz
