/*
 * Runs the help view as a loop of draw, read one key, apply it. Each round measures the screen,
 * fits the browser to it, builds the box as a temporary panel over the dialog and waits for input
 * while that panel exists. handleHelpKey then changes the browser, whose top line, layout and
 * selected link are what the next round draws. Nothing of the window survives a round; only the
 * browser and the bottom note do.
 */
#include "builtins/dialog/terminal/help_view.hpp"

#include <curses.h>
#include <panel.h>

#include <algorithm>

#include "builtins/dialog/terminal/help_keys.hpp"
#include "builtins/dialog/terminal/modal_box.hpp"
#include "builtins/dialog/terminal/terminal_input.hpp"
#include "builtins/help/help_entry.hpp"
#include "builtins/help/reader/help_browser.hpp"
#include "record/field_writer.hpp"

namespace kv::dialog {

namespace {

constexpr std::wstring_view kKeyHint = L"Tab Link  Enter Follow  Backspace Back  Esc Close  F1 Keys";

/// Where the box lies: the whole screen less a margin, where there is room.
struct Frame {
    int top, left, height, width;
    // The four rows taken off are the two borders, the rule and the bottom line. The width loses a
    // border and a blank on each side.
    int textHeight() const { return std::max(height - 4, 1); }
    int textWidth() const { return std::max(width - 4, 10); }
};

// A screen of 80 by 24 gives a box 76 wide and 22 high at row 1, column 2, with 72 by 18 for text.
// A screen of 50 by 15 has no margins and is filled. The least height of 5 still holds one text
// row between the border and the rule.
Frame frameOfScreen() {
    const int margin = COLS >= 60 ? 2 : 0;
    const int topMargin = LINES >= 20 ? 1 : 0;
    return Frame{topMargin, margin, std::max(LINES - 2 * topMargin, 5), std::max(COLS - 2 * margin, 14)};
}

// Copies one element for one, so a link's column and length mean the same in the wide text. This
// relies on a wchar_t that holds a whole code point, as on Linux.
std::wstring wide(std::u32string_view text) { return std::wstring(text.begin(), text.end()); }

void putClipped(WINDOW* win, int row, int col, std::wstring_view text, int room, attr_t attr) {
    // A negative count would make curses write the whole string, so a lack of room has to end
    // here.
    if (room <= 0) return;
    wattron(win, attr);
    mvwaddnwstr(win, row, col, text.data(),
                static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(room))));
    wattroff(win, attr);
}

/// One line of the page: headings bold, links underlined, the selected one reversed.
void drawLine(WINDOW* win, int row, const HelpLine& line, int selected, int room) {
    const std::wstring text = wide(line.text);
    putClipped(win, row, 2, text, room, line.heading ? A_BOLD : A_NORMAL);
    // Links are written over the plain text already drawn, at the same columns. The row's text
    // starts at column 2, so a link at column 60 of 72 stands at 62 and has 12 characters of room.
    for (const HelpLine::Link& link : line.links) {
        const attr_t attr = link.target == selected ? A_REVERSE | A_BOLD : A_UNDERLINE | A_BOLD;
        const auto from = static_cast<std::size_t>(link.column);
        putClipped(win, row, 2 + link.column,
                   std::wstring_view(text).substr(from, static_cast<std::size_t>(link.length)),
                   room - link.column, attr);
    }
}

/// The box with the page, its title and how far down it is, and the bottom line.
WINDOW* drawView(const HelpBrowser& browser, const Frame& frame, const std::string& bottom) {
    WINDOW* win = newwin(frame.height, frame.width, frame.top, frame.left);
    if (!win) return nullptr;
    wattron(win, A_BOLD);
    box(win, 0, 0);
    wattroff(win, A_BOLD);
    // A page without a title is headed by its path.
    const std::wstring title =
        L" " + wide(decodeUtf8(browser.title().empty() ? browser.page() : browser.title())) + L" ";
    putClipped(win, 0, 2, title, frame.width - 4, A_BOLD);
    const auto& lines = browser.layout().lines;
    for (int row = 0; row < frame.textHeight(); ++row) {
        const auto index = static_cast<std::size_t>(browser.top() + row);
        // A page shorter than the box leaves the remaining rows blank.
        if (index >= lines.size()) break;
        drawLine(win, row + 1, lines[index], browser.selectedLink(), frame.textWidth());
    }
    const int total = static_cast<int>(lines.size());
    if (total > frame.textHeight()) {
        // The percentage counts the last line shown, not the first, so the end of the page reads
        // 100%. With top 10, 18 rows and 40 lines it is 28 * 100 / 40 = 70%. A page that fits
        // whole shows none.
        const int shownEnd = std::min(browser.top() + frame.textHeight(), total);
        const std::wstring where = L" " + std::to_wstring(shownEnd * 100 / total) + L"% ";
        putClipped(win, 0, frame.width - 2 - static_cast<int>(where.size()), where,
                   static_cast<int>(where.size()), A_BOLD);
    }
    mvwhline(win, frame.height - 3, 1, ACS_HLINE, frame.width - 2);
    const std::wstring hint = bottom.empty() ? std::wstring(kKeyHint) : wide(decodeUtf8(bottom));
    putClipped(win, frame.height - 2, 2, hint, frame.width - 4, bottom.empty() ? A_NORMAL : A_BOLD);
    return win;
}

/// The view drawn as a panel over the dialog, for as long as it lives: a
/// box that opens over it (the key list) is drawn over the page, not over
/// the dialog behind.
class ShownView {
public:
    ShownView(const HelpBrowser& browser, const Frame& frame, const std::string& bottom)
        : win_(drawView(browser, frame, bottom)), panel_(win_ ? new_panel(win_) : nullptr) {}
    // Not copyable, because a second owner would delete the same panel and window again.
    ShownView(const ShownView&) = delete;
    ShownView& operator=(const ShownView&) = delete;
    ~ShownView() {
        // The panel refers to the window, so it goes first.
        if (panel_) del_panel(panel_);
        if (win_) delwin(win_);
        // Marks all of stdscr as changed, so that the next refresh also repaints the cells the box
        // covered.
        touchwin(stdscr);
    }

private:
    // Declared before panel_, since members are initialised in this order and panel_ is made from
    // win_.
    WINDOW* win_;
    PANEL* panel_;
};

}  // namespace

std::optional<std::string> runHelpView(const std::filesystem::path& file, std::string_view name,
                                       const std::string& page, const std::function<void()>& redrawBehind,
                                       const ExtendedKeys& keys) {
    HelpBrowser browser(file, std::string(name));
    Frame frame = frameOfScreen();
    browser.resize(frame.textWidth(), frame.textHeight());
    // A page that cannot be shown ends the call before anything is drawn, and the note goes to the
    // caller.
    if (auto note = browser.start(page)) return note;
    std::string bottom;  // a note until the next key, else the key hints
    curs_set(0);
    for (;;) {
        // Measured anew each round, so a resize takes effect on the next drawing.
        frame = frameOfScreen();
        browser.resize(frame.textWidth(), frame.textHeight());
        wnoutrefresh(stdscr);  // the dialog behind, then the box over it
        // The view lives only inside this lambda: it is on screen while readInput waits and is
        // gone before the key is handled. stdscr is queued before update_panels queues the box,
        // and doupdate sends both at once.
        const Input input = [&] {
            const ShownView shown(browser, frame, bottom);
            update_panels();
            doupdate();
            return readInput(keys);
        }();
        if (input.kind == Input::Kind::Resize) {
            redrawBehind();
            // Resize and None skip the clearing below, so a note stays until a real key arrives.
            continue;
        }
        if (input.kind == Input::Kind::None) continue;
        bottom.clear();
        const HelpKeyOutcome outcome = handleHelpKey(browser, input);
        switch (outcome.kind) {
            case HelpKeyOutcome::Kind::None:
                break;
            case HelpKeyOutcome::Kind::Note:
                bottom = outcome.note;
                break;
            case HelpKeyOutcome::Kind::Close:
                return std::nullopt;
            case HelpKeyOutcome::Kind::ShowKeys: {
                // The view of this round is already destroyed, so it is built again to stand
                // behind the key list. bottom was just cleared, so it shows the key hints.
                const ShownView page(browser, frame, bottom);  // the keys' box over the page
                runModalBox("Keys of the help", kHelpViewKeys, false, redrawBehind);
                break;
            }
        }
    }
}

std::optional<std::string> runHelpTopicView(const BuiltinContext& context, std::string_view topic,
                                            const std::function<void()>& redrawBehind,
                                            const ExtendedKeys& keys) {
    // A missing current directory becomes empty text and a file without a host path becomes an
    // empty path. Neither stops here: runHelpView is still called, and browser.start decides
    // whether there is a note. The topic "datapath.htm" becomes the page "/html/datapath.htm".
    const std::string current = context.host.files.currentDirectory().value_or("");
    const std::filesystem::path host =
        context.paths.toHost(helpFileFor(current)).value_or(std::filesystem::path());
    // Named in notes as a person writes it.
    return runHelpView(host, helpFileAsWritten(current), "/html/" + std::string(upToBlank(topic)),
                       redrawBehind, keys);
}

}  // namespace kv::dialog
