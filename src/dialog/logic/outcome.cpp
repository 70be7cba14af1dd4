/*
 * Turns an outcome into the request to raise, if there is one: Raise yields it at once, Confirm
 * only after a yes, and the other kinds yield none.
 */
#include "dialog/logic/outcome.hpp"

namespace kv::dialog {

std::optional<Request> settleOutcome(const Outcome& outcome, Prompts& prompts) {
    switch (outcome.kind) {
    case Outcome::Kind::None: return std::nullopt;
    case Outcome::Kind::Note:
        prompts.note(outcome.title.empty() ? "Note" : outcome.title, outcome.text);
        return std::nullopt;
    case Outcome::Kind::Help: prompts.help(outcome.text); return std::nullopt;
    case Outcome::Kind::Confirm:
        if (prompts.ask("Please confirm", outcome.text)) return outcome.request;
        return std::nullopt;
    case Outcome::Kind::Raise: return outcome.request;
    }
    // Reached only when no case matches the kind.
    return std::nullopt;
}

}  // namespace kv::dialog
