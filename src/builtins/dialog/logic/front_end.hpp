#pragma once
// What the main dialog needs of a front end (the terminal's screen, the
// Windows window): drawing and input only. Everything the dialog decides is
// in the shared logic, which drives a front end through this interface.

#include <optional>
#include <string>
#include <string_view>

#include "builtins/dialog/logic/outcome.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class FrontEnd : public Prompts {
public:
    /// A new dialog (control code "N"): the parts back in their first state,
    /// the screen or window opened when it is not yet; false when it cannot be.
    virtual bool open() = 0;
    /// Shows the data block as the shell left it; focus and selection stay.
    virtual void load(const DataBlock& block) = 0;
    /// Takes the screen back for the clerk, `status` shown until the clerk
    /// acts: from here on the clerk's keys reach the dialog.
    virtual void show(std::string status) = 0;
    /// Serves the clerk until a request is raised; nothing when the input is
    /// gone for good.
    virtual std::optional<Request> serve() = 0;
    /// Writes what the clerk changed (edited fields, list selection).
    virtual void store(DataBlock& block) const = 0;
    /// Hands the screen to the shell and the programs it launches; `last`:
    /// the shell is about to end.
    virtual void leave(bool last) = 0;
    /// A note of the shell's (error report, message panel), shown while the
    /// shell works between two dialog calls; `error`: it tells of an error,
    /// and looks like one (the window's error icon).
    virtual void showNotice(std::string_view title, std::string_view text, bool error) = 0;
    /// After leave(): the shell really starts a program (not for a request
    /// it refused, nor one that runs only kvshell's own steps); said once per
    /// hand-over, before the first. The window shows its console and says a
    /// program runs.
    virtual void programsStart() {}
    /// Before show(), when programs ran since the last turn: what the clerk
    /// typed meanwhile and nothing read is thrown away (the terminal's input,
    /// the window's queued keys and clicks, its console's input), so that it
    /// cannot act on the dialog.
    virtual void discardTypedInput() = 0;
    /// The list's selection on the folder of that name (New made it), and
    /// the folder name field with it, as when the clerk chooses it.
    virtual void selectFolder(std::string_view name) = 0;

    /// Where the front end's notes, questions and help calls are kept, when
    /// a transcript is.
    void keepTranscript(DialogTranscript& transcript) { transcript_ = &transcript; }

protected:
    /// The outcome shown through this front end's prompts (settleOutcome).
    std::optional<Request> settle(const Outcome& outcome) {
        return settleOutcome(outcome, *this, transcript_);
    }
    /// Where notes, questions and help calls are kept; null when no transcript is.
    DialogTranscript* transcript() const { return transcript_; }

private:
    DialogTranscript* transcript_ = nullptr;
};

}  // namespace kv::dialog
