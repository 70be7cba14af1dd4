#pragma once
// What the main dialog does after the clerk's key, click or button: the same
// for every front end, which only draws it.

#include <optional>
#include <string>
#include <string_view>

#include "builtins/dialog/logic/requests.hpp"

namespace kv::dialog {

struct Outcome {
    enum class Kind {
        None,     ///< redraw and go on
        Raise,    ///< return to the shell with `request` raised
        Confirm,  ///< ask `text`; on yes, raise `request`
        Note,     ///< show `text`, then go on
        Help,     ///< open help page `text`
    };
    Kind kind = Kind::None;
    Request request = Request::Exit;
    std::string text;
    std::string title;  ///< of a note: "Error 603" for a refusal; empty: "Note"

    static Outcome raise(Request request) { return {Kind::Raise, request, {}, {}}; }
    static Outcome confirm(Request request, std::string text) {
        return {Kind::Confirm, request, std::move(text), {}};
    }
    static Outcome note(std::string text, std::string title = {}) {
        return {Kind::Note, Request::Exit, std::move(text), std::move(title)};
    }
    static Outcome help(std::string topic) { return {Kind::Help, Request::Exit, std::move(topic), {}}; }
};

/// What a front end shows for an outcome that is not a request at once.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void note(std::string_view title, std::string_view text) = 0;
    /// A Yes/No question, No the default; true for Yes.
    virtual bool ask(std::string_view title, std::string_view text) = 0;
    virtual void help(std::string_view topic) = 0;
};

class DialogTranscript;

/// Shows the outcome through the front end's prompts, and in the transcript
/// when one is kept: the request to return to the shell with, or nothing
/// when the clerk stays in the dialog.
std::optional<Request> settleOutcome(const Outcome& outcome, Prompts& prompts,
                                     DialogTranscript* transcript = nullptr);

}  // namespace kv::dialog
