#include "builtins/dialog/terminal/screen.hpp"

#include <curses.h>

#include <string>

#include "builtins/dialog/logic/screen_texts.hpp"
#include "builtins/dialog/logic/shortened_text.hpp"
#include "builtins/dialog/terminal/display_text.hpp"
#include "builtins/dialog/terminal/utf8_text.hpp"
#include "host/system/terminal_probe.hpp"

namespace kv::dialog {

namespace {

enum Pair : short { kTitle = 1, kWarning = 2, kHeading = 3 };

/// Colours where the terminal has them and NO_COLOR does not refuse them;
/// elsewhere the dialog stands out by reverse and bold alone.
bool showsColours() { return has_colors() && !coloursRefused(); }

attr_t colour(Pair pair) { return showsColours() ? COLOR_PAIR(pair) : A_NORMAL; }

void put(int row, int col, std::wstring_view text, attr_t attr = A_NORMAL) {
    attron(attr);
    mvaddnwstr(row, col, text.data(), static_cast<int>(text.size()));
    attroff(attr);
}

void put(int row, int col, std::string_view text, attr_t attr = A_NORMAL) {
    put(row, col, std::wstring(text.begin(), text.end()), attr);
}

/// A label with its hotkey letter underlined.
void putLabel(int row, int col, const Widget& w, attr_t attr) {
    const auto hot = hotkeyPosition(w);
    for (std::size_t i = 0; i < w.label.size(); ++i)
        put(row, col + static_cast<int>(i), w.label.substr(i, 1),
            hot == i ? attr | A_UNDERLINE | A_BOLD : attr);
}

void drawButton(const Widget& w, const Box& box, bool focused) {
    const attr_t attr = focused ? A_REVERSE | A_BOLD : A_NORMAL;
    put(box.row, box.col, "[", attr);
    putLabel(box.row, box.col + 1, w, attr);
    put(box.row, box.col + box.width - 1, "]", attr);
}

void drawField(MainForm& form, const Widget& w, const Layout& layout) {
    const Box& box = layout.box(w.id);
    const bool focused = form.focus() == w.id;
    putLabel(box.row, layout.label(w.id).col, w, focused ? A_BOLD : A_NORMAL);
    LineEditor& editor = form.editor(w.id);
    const auto width = static_cast<std::size_t>(box.width);
    const std::size_t first = editor.scrollFor(width);
    const std::u32string_view chars = editor.chars().substr(first);
    std::wstring text = screenText(chars.substr(0, width), width);
    text.resize(width, L' ');
    put(box.row, box.col - 1, first > 0 ? "<" : "[");
    const attr_t selected = editor.selected() ? A_REVERSE : A_NORMAL;
    put(box.row, box.col, text, (focused ? A_UNDERLINE | A_BOLD : A_UNDERLINE) | selected);
    put(box.row, box.col + box.width, chars.size() > width ? ">" : "]");
}

void drawFolderList(MainForm& form, const Layout& layout) {
    const Box& frame = layout.listFrame;
    const Box& rowsBox = layout.box(WidgetId::FolderList);
    const bool focused = form.focus() == WidgetId::FolderList;
    FolderList& list = form.folders();
    putLabel(layout.label(WidgetId::FolderList).row, layout.label(WidgetId::FolderList).col,
             widget(WidgetId::FolderList), A_BOLD | colour(kHeading));
    put(frame.row - 1, frame.col + 13, folderCountText(list));
    WINDOW* sub = derwin(stdscr, frame.height, frame.width, frame.row, frame.col);
    if (sub) {
        if (focused) wattron(sub, A_BOLD);
        box(sub, 0, 0);
        wattroff(sub, A_BOLD);
        delwin(sub);
    }
    const auto rows = static_cast<std::size_t>(rowsBox.height);
    const std::size_t top = list.top(rows);
    if (list.entries().empty())
        put(rowsBox.row, rowsBox.col + 1, screenText(kNoFolders, static_cast<std::size_t>(rowsBox.width) - 1),
            A_DIM);
    for (std::size_t r = 0; r < rows && top + r < list.entries().size(); ++r) {
        const bool selected = list.selected() == top + r;
        // The selection is marked wherever the focus is; only a focused list
        // shows it reversed, as a focused button is, so one part looks focused.
        std::wstring text =
            (selected ? L">" : L" ") +
            screenText(list.entries()[top + r].name, static_cast<std::size_t>(rowsBox.width) - 1);
        text.resize(static_cast<std::size_t>(rowsBox.width), L' ');
        const attr_t attr = selected ? (focused ? A_REVERSE | A_BOLD : A_BOLD) : A_NORMAL;
        put(rowsBox.row + static_cast<int>(r), rowsBox.col, text, attr);
    }
    if (top > 0) put(frame.row, frame.col + frame.width - 3, "^");
    if (top + rows < list.entries().size())
        put(frame.row + frame.height - 1, frame.col + frame.width - 3, "v");
}

void drawHeader(const DataBlock& block, const Layout& layout) {
    std::wstring bar(static_cast<std::size_t>(layout.cols), L' ');
    put(0, 0, bar, colour(kTitle) | A_REVERSE);
    put(0, 1, kDialogTitle, colour(kTitle) | A_REVERSE | A_BOLD);
    const std::string today = todayText(block);
    put(0, layout.cols - 1 - static_cast<int>(today.size()), today, colour(kTitle) | A_REVERSE);
    const std::wstring info = screenText(block.versionText.trimmed(), 30) + L"   " +
                              screenText(block.versionDateText.trimmed(), 30) + L"   " +
                              screenText(block.releaseText.trimmed(), 15);
    put(layout.infoRow, 2, info);
}

void drawHints(const Layout& layout, std::string_view status) {
    mvhline(layout.ruleRow, 0, ACS_HLINE, layout.cols);
    if (!status.empty()) {
        // A message longer than the line keeps its start and its end, cut between words or folders.
        const auto width = static_cast<std::size_t>(layout.cols) - 1;
        put(layout.hintRow, 1,
            screenText(dialog::shortenedAtBreaks<char32_t>(decodeField(status), width), width), A_BOLD);
        return;
    }
    const std::string hints = " F1 Help  Tab Move  Enter Choose  Alt+underlined letter  F5 Refresh  F10 Exit";
    put(layout.hintRow, 0, hints.substr(0, static_cast<std::size_t>(layout.cols)), A_DIM);
}

void drawTooSmall(const Layout& layout) {
    const std::string lines[] = {
        "The terminal is too small for the main dialog.",
        "It needs " + std::to_string(kMinCols) + " columns and " + std::to_string(kMinRows) +
            " lines; it has " + std::to_string(layout.cols) + " x " + std::to_string(layout.rows) + ".",
        "Enlarge the window. (F10 ends the program.)",
    };
    int row = layout.rows / 2 - 1;
    for (const std::string& line : lines) {
        const std::string shown = line.substr(0, static_cast<std::size_t>(std::max(layout.cols, 1)));
        put(row++, std::max(0, (layout.cols - static_cast<int>(shown.size())) / 2), shown);
    }
}

}  // namespace

void initScreenColours() {
    if (!showsColours()) return;
    start_color();
    use_default_colors();
    init_pair(kTitle, COLOR_BLUE, -1);
    init_pair(kWarning, COLOR_RED, -1);
    init_pair(kHeading, COLOR_CYAN, -1);
}

void drawMainScreen(MainForm& form, const DataBlock& block, const Layout& layout, std::string_view status) {
    erase();
    if (!layout.fits) {
        drawTooSmall(layout);
        return;
    }
    drawHeader(block, layout);
    if (block.dataPathStatus.is(1))
        put(layout.markRow, layout.box(WidgetId::DataPath).col, kPathChangeFailed, colour(kWarning) | A_BOLD);
    put(layout.functionsHeadingRow, layout.functionsCol, kProgramsHeading, A_BOLD | colour(kHeading));
    drawFolderList(form, layout);
    for (const Widget& w : widgets()) {
        if (w.kind == Widget::Kind::Button) drawButton(w, layout.box(w.id), form.focus() == w.id);
        if (w.kind == Widget::Kind::Field) drawField(form, w, layout);
    }
    drawHints(layout, status);
}

void placeCursor(MainForm& form, const Layout& layout) {
    const WidgetId id = form.focus();
    if (!layout.fits || widget(id).kind != Widget::Kind::Field) {
        curs_set(0);
        return;
    }
    LineEditor& editor = form.editor(id);
    const Box& box = layout.box(id);
    move(box.row, box.col + static_cast<int>(editor.cursorColumn(static_cast<std::size_t>(box.width))));
    curs_set(1);
}

}  // namespace kv::dialog
