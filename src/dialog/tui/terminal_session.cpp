/*
 * Checks that standard input and output can carry curses, then opens a screen on them that starts
 * out active. enter() and leave() switch that screen between curses and normal mode, and active_
 * makes a repeated call do nothing. The destructor frees the screen, ending curses mode first if
 * it is still on.
 */
#include "dialog/tui/terminal_session.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "dialog/tui/screen.hpp"

namespace kv::tui {

namespace {

/// Short, so that Esc alone answers at once; Alt+key comes as one burst.
constexpr int kEscapeDelayMs = 25;
constexpr int kDoubleClickMs = 300;

}  // namespace

bool terminalUsable() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    const char* term = std::getenv("TERM");
    if (!term || !*term) return false;
    int status = 0;
    // With a status pointer, setupterm reports an unknown terminal by its return value; with null
    // it would print a message and exit the process.
    if (setupterm(term, STDOUT_FILENO, &status) != OK) return false;
    del_curterm(cur_term);
    cur_term = nullptr;
    return true;
}

std::unique_ptr<TerminalSession> TerminalSession::open() {
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) return nullptr;
    set_term(screen);
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    mousemask(BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED
#ifdef BUTTON5_PRESSED
                  | BUTTON5_PRESSED
#endif
              ,
              nullptr);
    mouseinterval(kDoubleClickMs);
    initScreenColours();
    return std::unique_ptr<TerminalSession>(new TerminalSession(screen));
}

TerminalSession::~TerminalSession() {
    set_term(screen_);
    if (active_) endwin();
    delscreen(screen_);
}

void TerminalSession::enter() {
    if (active_) return;
    set_term(screen_);
    reset_prog_mode();
    clearok(curscr, TRUE);
    refresh();
    active_ = true;
}

void TerminalSession::leave() {
    if (!active_) return;
    // Must come before endwin: it saves the curses modes that reset_prog_mode brings back in
    // enter().
    def_prog_mode();
    endwin();
    active_ = false;
}

}  // namespace kv::tui
