#include "builtins/dialog/terminal/terminal_session.hpp"

#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "builtins/dialog/terminal/clean_ending.hpp"
#include "builtins/dialog/terminal/screen.hpp"
#include "host/posix/interrupted_ending.hpp"

namespace kv::dialog {

namespace {

/// Short, so that Esc alone answers at once; Alt+key comes as one burst.
constexpr int kEscapeDelayMs = 25;
constexpr int kDoubleClickMs = 300;

void clearNormalScreen() {
    const char* clear = tigetstr("clear");
    if (clear != nullptr && clear != reinterpret_cast<const char*>(-1)) putp(clear);
}

std::string currentLocale() {
    const char* name = std::setlocale(LC_CTYPE, nullptr);
    return name != nullptr ? name : "C";
}

}  // namespace

bool terminalUsable() {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && describeTerminal() == TerminalDescription::Fit;
}

TerminalDescription describeTerminal() {
    const char* term = std::getenv("TERM");
    if (!term || !*term) return TerminalDescription::Unset;
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) return TerminalDescription::Unknown;
    const char* cursorAddress = tigetstr("cup");
    const bool placesCursor = cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    cur_term = nullptr;
    return placesCursor ? TerminalDescription::Fit : TerminalDescription::NoCursorAddressing;
}

std::unique_ptr<TerminalSession> TerminalSession::open() {
    const std::string outsideLocale = currentLocale();
    // The terminal's character set only: nothing else of the shell may follow the locale.
    const char* chosen = std::setlocale(LC_CTYPE, "");
    const std::string terminalLocale = chosen != nullptr ? chosen : outsideLocale;
    SignalDispositions outsideSignals = SignalDispositions::current();
    const SignalDispositions atStart = outsideSignals;
    armCleanEnding(outsideSignals);  // modes saved before curses changes them
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (!screen) {
        std::setlocale(LC_CTYPE, outsideLocale.c_str());
        return nullptr;
    }
    set_term(screen);
    rememberClearText(tigetstr("clear"));  // for an interrupted program's ending
    rememberScreenEndText(tigetstr("rmcup"), tigetstr("sgr0"), tigetstr("cnorm"));
    armDialogEnding(atStart);  // in curses' place: its own ends silently, with the dialog left painted
    // Raw: Ctrl+C reaches the dialog as a key (it asks before leaving);
    // while a program runs, the terminal is back in normal mode and Ctrl+C
    // is the program's.
    raw();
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
    auto session = std::unique_ptr<TerminalSession>(
        new TerminalSession(screen, terminalLocale, outsideLocale, outsideSignals));
    session->extendedKeys_ = ExtendedKeys::ofTerminal();
    return session;
}

TerminalSession::TerminalSession(struct screen* screen, std::string terminalLocale, std::string outsideLocale,
                                 SignalDispositions outsideSignals)
    : screen_(screen),
      terminalLocale_(std::move(terminalLocale)),
      outsideLocale_(std::move(outsideLocale)),
      dialogSignals_(SignalDispositions::current()),
      outsideSignals_(outsideSignals) {}

TerminalSession::~TerminalSession() {
    SCREEN* previous = set_term(screen_);
    if (active_) endwin();
    delscreen(screen_);
    if (previous != nullptr && previous != screen_) set_term(previous);
}

void TerminalSession::enter() {
    if (active_) return;
    outsideLocale_ = currentLocale();
    std::setlocale(LC_CTYPE, terminalLocale_.c_str());
    outsideSignals_ = SignalDispositions::current();
    dialogSignals_.install();
    SCREEN* previous = set_term(screen_);
    outsideScreen_ = previous != screen_ ? previous : nullptr;
    takeSize();
    reset_prog_mode();
    if (discardTyped_) flushinp();  // tcflush and curses' queue: nothing typed before the screen shows acts
    discardTyped_ = false;
    clearok(curscr, TRUE);
    refresh();
    active_ = true;
}

void TerminalSession::leave() {
    if (!active_) return;
    def_prog_mode();
    endwin();
    if (clearOnLeave_) clearNormalScreen();
    std::fflush(stdout);
    if (outsideScreen_ != nullptr) set_term(outsideScreen_);
    dialogSignals_ = SignalDispositions::current();
    outsideSignals_.install();
    std::setlocale(LC_CTYPE, outsideLocale_.c_str());
    active_ = false;
}

void TerminalSession::discardTypedKeys() {
    if (active_)
        flushinp();
    else
        discardTyped_ = true;
}

void TerminalSession::takeSize() {
    // The window may have changed size while a program had the terminal and
    // the dialog's own signal handler was not in force.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS))
        resizeterm(size.ws_row, size.ws_col);
}

}  // namespace kv::dialog
