#include "dialog/terminal_dialog.hpp"

#include <curses.h>

#include <filesystem>
#include <system_error>

#include <optional>

#include "dialog/tui/automatic_requests.hpp"
#include "dialog/tui/feedback.hpp"
#include "dialog/tui/help_view.hpp"
#include "dialog/tui/main_form.hpp"
#include "dialog/tui/modal_box.hpp"
#include "dialog/tui/path_message.hpp"
#include "dialog/tui/screen.hpp"
#include "dialog/tui/terminal_input.hpp"
#include "dialog/tui/terminal_session.hpp"
#include "help/help_entry.hpp"
#include "host/posix/help_viewer.hpp"
#include "modules/block_check.hpp"
#include "record/control_block.hpp"
#include "record/help_block.hpp"

namespace kv {

namespace {

using namespace tui;

class TerminalDialog : public Program {
public:
    explicit TerminalDialog(BuiltinContext& context) : context_(context) {}

    ~TerminalDialog() override {
        if (session_) context_.notices.setDisplay({});
    }

    int call(BlockList blocks) override {
        if (!hasBlocks(blocks, 2)) return kMissingBlocks;
        auto& control = *static_cast<ControlBlock*>(blocks[0]);
        auto& data = *static_cast<DataBlock*>(blocks[1]);
        if (control.controlCode.view() == kStartDialogCode || !session_) {
            if (!start()) {
                control.dialogErrorCode.setValue(kTerminalOpenError);
                return kTerminalOpenError;
            }
            automatic_.start();
            control.controlCode.set(kContinueDialogCode);
        }
        control.dialogErrorCode.setValue(0);
        lowerRequests(data);
        form_.load(data);  // also what a notice box shows behind it meanwhile
        data_ = &data;
        if (const auto request = automatic_.next(data)) {
            session_->leave();  // newterm left it in curses mode; the shell works in normal mode
            raiseRequest(data, *request);
            return 0;
        }
        status_ = feedback_.settle(data);
        session_->enter();
        const std::optional<Request> request = run(data);
        form_.store(data);
        if (request == Request::Exit) session_->leaveForGood();
        session_->leave();
        if (!request) {
            control.dialogErrorCode.setValue(kTerminalLostError);
            return kTerminalLostError;
        }
        raiseRequest(data, *request);
        feedback_.clerkRaised(*request, data);
        automatic_.clerkRaised(*request, data);
        return 0;
    }

private:
    bool start() {
        form_ = MainForm();
        if (session_) return true;
        session_ = TerminalSession::open();
        if (!session_) return false;
        context_.notices.setDisplay([this](const Notice& notice) { showNotice(notice); });
        return true;
    }

    /// Serves the user until a request is raised; nothing when the terminal is gone.
    std::optional<Request> run(DataBlock& data) {
        for (;;) {
            // Only the help viewer runs beside the dialog: one that failed is told.
            if (const std::optional<int> failed = context_.host.processes.lastFailure())
                status_ = "The help viewer failed (exit status " + std::to_string(*failed) + ")";
            const Layout layout = redraw(data);
            const Input input = readInput(session_->extendedKeys());
            if (input.kind == Input::Kind::Closed) return std::nullopt;
            if (input.kind == Input::Kind::Resize || input.kind == Input::Kind::None) continue;
            if (input.kind == Input::Kind::Repaint) {
                clearok(curscr, TRUE);  // the next refresh sends the whole screen
                continue;
            }
            if (!layout.fits && !servedWhenTooSmall(input)) continue;
            status_.clear();  // said once: the clerk has moved on
            Outcome outcome = form_.handle(input, layout);
            switch (outcome.kind) {
            case Outcome::Kind::None: break;
            case Outcome::Kind::Note: ask(outcome.title.empty() ? "Note" : outcome.title, outcome.text, false); break;
            case Outcome::Kind::Help: openHelp(outcome.text); break;
            case Outcome::Kind::Confirm:
                if (ask("Please confirm", outcome.text, true)) return outcome.request;
                break;
            case Outcome::Kind::Raise: return outcome.request;
            }
        }
    }

    /// While the screen is too small only F10 and Ctrl+C act: the clerk sees none of the rest.
    static bool servedWhenTooSmall(const Input& input) {
        return (input.kind == Input::Kind::Function && input.number == 10) || input.kind == Input::Kind::Interrupt;
    }

    Layout redraw(const DataBlock& data) {
        const Layout layout = computeLayout(LINES, COLS);
        drawMainScreen(form_, data, layout, status_);
        placeCursor(form_, layout);
        refresh();
        return layout;
    }

    bool ask(std::string_view title, std::string_view text, bool question) {
        const bool answer = runModalBox(title, text, question, [this] {
            if (data_) drawMainScreen(form_, *data_, computeLayout(LINES, COLS));
        });
        return answer;
    }

    /// Notices come while the shell works between dialog calls, so the
    /// terminal is in normal mode: show the box, then hand the terminal back.
    void showNotice(const Notice& notice) {
        const bool wasActive = session_->active();
        if (!wasActive) context_.host.programs.handBackScreens();  // a program's screen may be up
        session_->enter();
        if (data_) drawMainScreen(form_, *data_, computeLayout(LINES, COLS));
        feedback_.noticeShown();
        const std::string title = notice.kind == Notice::Kind::Error ? "Error " + notice.code : "Message";
        const std::string text = data_ ? pathMessageForClerk(notice.text, data_->dataPath.view()) : notice.text;
        ask(title, text.empty() ? "The shell reported " + title + "." : text, false);
        if (!wasActive) session_->leave();
    }

    void openHelp(std::string_view topic) {
        if (terminalDialogShowsHelp(context_.settings.helpViewer)) {
            const auto behind = [this] { if (data_) drawMainScreen(form_, *data_, computeLayout(LINES, COLS)); };
            status_ = runHelpTopicView(context_, topic, behind, session_->extendedKeys()).value_or("");
            return;
        }
        if (!helpViewerProgram(context_.settings.helpViewer)) {
            status_ = "No help viewer: set KV_HELP_VIEWER; see docs/help-viewer.md";
            return;
        }
        if (const auto missing = missingHelpFile()) {
            status_ = "No help file: " + *missing + " is missing";
            return;
        }
        HelpRequestBlock help;
        fillBlock(help, ' ');
        help.topic.set(topic);
        void* blocks[] = {&help};
        session_->leave();  // the help module may start a program on this terminal
        context_.host.programs.call("DSONLINE", blocks);
        session_->enter();
    }

    /// The help file DSONLINE would name, when it does not exist on this host.
    std::optional<std::string> missingHelpFile() const {
        const std::optional<std::string> current = context_.host.files.currentDirectory();
        if (!current) return std::nullopt;  // DSONLINE then names none either
        const std::string file = helpFileAsWritten(*current);
        const std::optional<std::filesystem::path> host = context_.paths.toHost(file);
        std::error_code error;
        if (host && std::filesystem::exists(*host, error)) return std::nullopt;
        return file;
    }

    BuiltinContext& context_;
    std::unique_ptr<TerminalSession> session_;
    MainForm form_;
    AutomaticRequests automatic_;
    Feedback feedback_;
    std::string status_;  ///< shown in the bottom line until the next key
    const DataBlock* data_ = nullptr;
};

}  // namespace

std::unique_ptr<Program> makeTerminalDialog(BuiltinContext& context) {
    if (!terminalUsable()) return nullptr;
    return std::make_unique<TerminalDialog>(context);
}

}  // namespace kv
