/*
 * Turns one input into calls on the help browser and reports what is left for the caller to do.
 * Scrolling and link moves are finished here and return an outcome of kind None, so the caller
 * just draws the page again. Closing, showing the key list and notes for the bottom line come back
 * as an outcome, since they need the screen.
 */
#include "builtins/dialog/terminal/help_keys.hpp"

namespace kv::dialog {

namespace {

constexpr int kWheelLines = 3;

HelpKeyOutcome note(std::string text) { return HelpKeyOutcome{HelpKeyOutcome::Kind::Note, std::move(text)}; }
HelpKeyOutcome outcome(HelpKeyOutcome::Kind kind) { return HelpKeyOutcome{kind, {}}; }

}  // namespace

HelpKeyOutcome handleHelpKey(HelpBrowser& browser, const Input& input) {
    using Kind = Input::Kind;
    // A page step is one line less than the view, so one line stays visible as context: height 18
    // scrolls by 17. The floor of 1 keeps the keys working in a view one line high.
    const int page = std::max(browser.height() - 1, 1);
    switch (input.kind) {
        case Kind::Up:
            browser.scrollBy(-1);
            break;
        case Kind::Down:
            browser.scrollBy(1);
            break;
        case Kind::WheelUp:
            browser.scrollBy(-kWheelLines);
            break;
        case Kind::WheelDown:
            browser.scrollBy(kWheelLines);
            break;
        case Kind::PageUp:
            browser.scrollBy(-page);
            break;
        case Kind::PageDown:
        case Kind::Char:
            // The space bar shares the page-down step; other characters do nothing.
            if (input.kind == Kind::Char && input.ch != U' ') break;
            browser.scrollBy(page);
            break;
        case Kind::Home:
            browser.scrollToStart();
            break;
        case Kind::End:
            browser.scrollToEnd();
            break;
        case Kind::Tab:
            browser.moveLinkSelection(1);
            break;
        case Kind::BackTab:
            browser.moveLinkSelection(-1);
            break;
        case Kind::Enter:
            // Tested before follow(), so that Enter without a selection explains itself.
            if (browser.selectedLink() < 0) return note("No link selected: Tab selects one");
            if (auto problem = browser.follow()) return note(std::move(*problem));
            break;
        case Kind::Backspace:
            if (!browser.back()) return note("This is the first page");
            break;
        case Kind::Escape:
        case Kind::Interrupt:
        // The end of input must close the view too: the loop in runHelpView ends only on Close.
        case Kind::Closed:
            return outcome(HelpKeyOutcome::Kind::Close);
        case Kind::Function:
            if (input.number == 1) return outcome(HelpKeyOutcome::Kind::ShowKeys);
            if (input.number == 10) return outcome(HelpKeyOutcome::Kind::Close);
            break;
        default:
            break;
    }
    return {};
}

}  // namespace kv::dialog
