
#include "builtins/dialog/terminal/terminal_front_end.hpp"

#include <curses.h>

#include <optional>

#include "builtins/dialog/interactive_dialog.hpp"
#include "builtins/dialog/logic/help_request.hpp"
#include "builtins/dialog/terminal/help_view.hpp"
#include "builtins/dialog/terminal/main_form.hpp"
#include "builtins/dialog/terminal/modal_box.hpp"
#include "builtins/dialog/terminal/screen.hpp"
#include "builtins/dialog/terminal/terminal_input.hpp"
#include "builtins/dialog/terminal/terminal_session.hpp"

namespace kv::dialog {

namespace {

class TerminalFrontEnd : public FrontEnd {
public:
    explicit TerminalFrontEnd(BuiltinContext& context) : context_(context) {}

    bool open() override {
        form_ = MainForm();
        if (session_) return true;
        session_ = TerminalSession::open();
        return session_ != nullptr;
    }

    void load(const DataBlock& block) override {
        form_.load(block);
        data_ = &block;
    }

    void show(std::string status) override {
        status_ = std::move(status);
        session_->enter();
    }

    std::optional<Request> serve() override { return run(); }

    void store(DataBlock& block) const override { form_.store(block); }

    void leave(bool last) override {
        if (last) session_->leaveForGood();
        session_->leave();  // newterm and serve() left it in curses mode; the shell works in normal mode
    }

    /// Notices come while the shell works between dialog calls, so the
    /// terminal is in normal mode: show the box, then hand the terminal back.
    void showNotice(std::string_view title, std::string_view text, bool) override {
        const bool wasActive = session_->active();
        if (!wasActive) context_.host.programs.handBackScreens();  // a program's screen may be up
        session_->enter();
        drawBehind();
        runModalBox(title, text, false, [this] { drawBehind(); });
        if (!wasActive) session_->leave();
    }

    void discardTypedInput() override { session_->discardTypedKeys(); }

    void selectFolder(std::string_view name) override { form_.chooseFolder(name); }

    void note(std::string_view title, std::string_view text) override {
        drawBehind();  // at the first turn, the dialog is not yet drawn
        runModalBox(title, text, false, [this] { drawBehind(); });
    }

    bool ask(std::string_view title, std::string_view text) override {
        return runModalBox(title, text, true, [this] { drawBehind(); });
    }

    void help(std::string_view topic) override {
        if (terminalDialogShowsHelp(context_.variables.helpViewer)) {
            status_ = runHelpTopicView(
                          context_, topic, [this] { drawBehind(); }, session_->extendedKeys())
                          .value_or("");
            return;
        }
        if (const auto why = helpUnavailable(context_)) {
            status_ = *why;
            return;
        }
        session_->leave();  // the help module may start a program on this terminal
        requestHelp(context_, topic);
        session_->enter();
    }

private:
    /// Serves the user until a request is raised; nothing when the terminal is gone.
    std::optional<Request> run() {
        for (;;) {
            if (auto failed = helpViewerFailure(context_)) status_ = std::move(*failed);
            const Layout layout = redraw();
            const Input input = readInput(session_->extendedKeys());
            if (input.kind == Input::Kind::Closed) return std::nullopt;
            if (input.kind == Input::Kind::Resize || input.kind == Input::Kind::None) continue;
            if (input.kind == Input::Kind::Repaint) {
                clearok(curscr, TRUE);  // the next refresh sends the whole screen
                continue;
            }
            if (!layout.fits && !servedWhenTooSmall(input)) continue;
            status_.clear();  // said once: the clerk has moved on
            const Outcome outcome = form_.handle(input, layout);
            if (form_.typingStopped()) status_ = fieldFullNote(form_.focus());
            if (const auto request = settle(outcome)) return request;
        }
    }

    /// While the screen is too small only F10 and Ctrl+C act: the clerk sees none of the rest.
    static bool servedWhenTooSmall(const Input& input) {
        return (input.kind == Input::Kind::Function && input.number == 10) ||
               input.kind == Input::Kind::Interrupt;
    }

    Layout redraw() {
        const Layout layout = computeLayout(LINES, COLS);
        drawMainScreen(form_, *data_, layout, status_);
        placeCursor(form_, layout);
        refresh();
        return layout;
    }

    void drawBehind() {
        if (data_) drawMainScreen(form_, *data_, computeLayout(LINES, COLS));
    }

    BuiltinContext& context_;
    std::unique_ptr<TerminalSession> session_;
    MainForm form_;
    std::string status_;  ///< shown in the bottom line until the next key
    const DataBlock* data_ = nullptr;
};

}  // namespace

std::unique_ptr<FrontEnd> makeTerminalFrontEnd(BuiltinContext& context) {
    return std::make_unique<TerminalFrontEnd>(context);
}

}  // namespace kv::dialog
