/*
 * Keeps a running log of a dialog session: a numbered entry for each turn, then indented lines for
 * what was said, asked or raised during it. Notices from the board gather in a shared list between
 * turns, and shown() writes them into the next entry and empties the list. All output passes
 * through shown() or line(), and both do nothing when there is no open file.
 */
#include "builtins/dialog/logic/dialog_transcript.hpp"

#include "builtins/dialog/logic/transcript_entry.hpp"
#include "builtins/dialog/logic/widgets.hpp"
#include "host/system/system_text.hpp"

namespace kv::dialog {

namespace {

/// The button's label: the request as the clerk knows it.
std::string_view requestLabel(Request request) {
    // The first widget with this request gives the label; a request that no widget carries is
    // logged as "?".
    for (const Widget& w : widgets())
        if (w.request == request) return w.label;
    return "?";
}

}  // namespace

DialogTranscript::DialogTranscript(std::optional<std::filesystem::path> path, NoticeBoard& notices)
    : notices_(std::make_shared<std::vector<Notice>>()) {
    if (!path) return;
    file_.emplace(*path, std::ios::trunc | std::ios::binary);  // "\n" on every system
    // A file that cannot be opened is treated like no path at all: the stream is dropped, so the
    // later checks of file_ cover both cases, and no observer is added.
    if (!*file_) {
        file_.reset();
        return;
    }
    // The observer holds only a weak pointer to the list, not `this`: if the board still calls it
    // once the transcript is gone, lock() gives null and the notice is passed over.
    notices.addObserver([log = std::weak_ptr<std::vector<Notice>>(notices_)](const Notice& notice) {
        if (auto live = log.lock()) live->push_back(notice);
    });
}

void DialogTranscript::shown(const DataBlock& block, std::string_view status) {
    if (!file_) return;
    *file_ << utf8FromSystemText(
        transcriptEntry("turn " + std::to_string(++turns_) + ": shown", block, *notices_));
    // Emptied once written, so that a notice appears in one turn's entry only.
    notices_->clear();
    if (!status.empty()) line("status: " + std::string(status));
    // line() flushes by itself, but with an empty status it is not called, and the entry would
    // stay in the buffer.
    file_->flush();
}

void DialogTranscript::noted(std::string_view title, std::string_view text) {
    line("note " + std::string(title) + ": " + std::string(text));
}

void DialogTranscript::asked(std::string_view text, bool yes) {
    line("question: " + std::string(text) + (yes ? " -> yes" : " -> no"));
}

void DialogTranscript::helpAsked(std::string_view topic) { line("help: " + std::string(topic)); }

void DialogTranscript::raised(Request request) { line("raise " + std::string(requestLabel(request))); }

void DialogTranscript::line(std::string_view text) {
    if (!file_) return;
    *file_ << "  " << utf8FromSystemText(text) << "\n" << std::flush;  // UTF-8 on every system
}

}  // namespace kv::dialog
