/*
 * Turns an outcome into a prompt and a transcript entry, yielding a request only for Raise or a
 * Confirm answered yes.
 */
#include "builtins/dialog/logic/outcome.hpp"

#include "builtins/dialog/logic/dialog_transcript.hpp"

namespace kv::dialog {

std::optional<Request> settleOutcome(const Outcome& outcome, Prompts& prompts, DialogTranscript* transcript) {
    switch (outcome.kind) {
        case Outcome::Kind::None:
            return std::nullopt;
        case Outcome::Kind::Note: {
            // The cast makes both branches views; a plain std::string here would yield a temporary
            // and leave title dangling.
            const std::string_view title = outcome.title.empty() ? "Note" : std::string_view(outcome.title);
            if (transcript) transcript->noted(title, outcome.text);
            prompts.note(title, outcome.text);
            return std::nullopt;
        }
        case Outcome::Kind::Help:
            if (transcript) transcript->helpAsked(outcome.text);
            prompts.help(outcome.text);
            return std::nullopt;
        case Outcome::Kind::Confirm: {
            const bool yes = prompts.ask("Please confirm", outcome.text);
            // Recorded after the prompt, unlike a note or help, because the entry carries the
            // answer.
            if (transcript) transcript->asked(outcome.text, yes);
            return yes ? std::optional<Request>(outcome.request) : std::nullopt;
        }
        case Outcome::Kind::Raise:
            return outcome.request;
    }
    // Reached only when kind holds none of the enumerators.
    return std::nullopt;
}

}  // namespace kv::dialog
