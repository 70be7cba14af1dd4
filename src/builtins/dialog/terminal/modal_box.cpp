#include "builtins/dialog/terminal/modal_box.hpp"

#include <curses.h>
#include <panel.h>

#include <algorithm>
#include <string>
#include <vector>

#include "builtins/dialog/terminal/display_text.hpp"
#include "builtins/dialog/terminal/modal_choice.hpp"
#include "builtins/dialog/terminal/terminal_input.hpp"
#include "builtins/dialog/terminal/text_wrap.hpp"

namespace kv::dialog {

namespace {

/// The box window, centred, with its text and buttons drawn.
WINDOW* drawBox(std::string_view title, const std::wstring& text, ModalChoice& choice) {
    const int width = std::clamp(COLS - 4, 20, 64);
    const auto lines = wrapLines(text, static_cast<std::size_t>(width - 4));
    const int height = static_cast<int>(lines.size()) + 4;
    const int top = std::max(0, (LINES - height) / 2);
    const int left = std::max(0, (COLS - width) / 2);
    WINDOW* win = newwin(height, width, top, left);
    if (!win) return nullptr;
    keypad(win, TRUE);
    wattron(win, A_BOLD);
    box(win, 0, 0);
    const std::wstring heading = L" " + screenText(title, static_cast<std::size_t>(width - 4)) + L" ";
    mvwaddnwstr(win, 0, 2, heading.c_str(), static_cast<int>(heading.size()));
    wattroff(win, A_BOLD);
    for (std::size_t i = 0; i < lines.size(); ++i)
        mvwaddnwstr(win, static_cast<int>(i) + 1, 2, lines[i].c_str(), static_cast<int>(lines[i].size()));
    int col = width - 2;
    for (std::size_t i = choice.count(); i-- > 0;) {
        const std::string label = "[ " + std::string(choice.label(i)) + " ]";
        col -= static_cast<int>(label.size()) + 1;
        const attr_t attr = choice.focused() == i ? A_REVERSE | A_BOLD : A_NORMAL;
        wattron(win, attr);
        mvwaddstr(win, height - 2, col, label.c_str());
        wattroff(win, attr);
        choice.place(i, Box{top + height - 2, left + col, static_cast<int>(label.size())});
    }
    return win;
}

}  // namespace

bool runModalBox(std::string_view title, std::string_view text, bool question,
                 const std::function<void()>& redrawBehind) {
    const std::wstring shown = screenText(text, text.size());
    ModalChoice choice(question);
    curs_set(0);
    for (;;) {
        wnoutrefresh(stdscr);  // the dialog behind, then the box over it
        WINDOW* win = drawBox(title, shown, choice);
        PANEL* panel = win ? new_panel(win) : nullptr;
        update_panels();
        doupdate();
        const Input input = readInput();
        if (panel) del_panel(panel);
        if (win) delwin(win);
        if (input.kind == Input::Kind::Closed) return false;
        if (input.kind == Input::Kind::Resize) {
            redrawBehind();
            continue;
        }
        touchwin(stdscr);
        if (const auto answer = choice.handle(input)) return *answer;
    }
}

}  // namespace kv::dialog
