#pragma once
// The shell's console in the real process: the system's console, with the
// shell's own notes put on the notice board, so that they reach the clerk in
// the dialog as the error report's and the message panel's do, rather than
// standard error behind it.

#include <string>

#include "host/host.hpp"
#include "builtins/services/notice_board.hpp"

namespace kv {

class NotingConsole : public Console {
public:
    NotingConsole(Console& system, NoticeBoard& notices) : system_(system), notices_(notices) {}
    void writeAt(int line, int column, std::string_view text) override {
        system_.writeAt(line, column, text);
    }
    char readChar() override { return system_.readChar(); }
    void diagnostic(std::string_view line) override { system_.diagnostic(line); }
    void note(std::string_view text) override { notices_.post({Notice::Kind::Note, "", std::string(text)}); }
    bool gone() override { return system_.gone(); }

private:
    Console& system_;
    NoticeBoard& notices_;
};

}  // namespace kv
