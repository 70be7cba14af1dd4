#pragma once
// The transcript of an interactive dialog (KV_DIALOG_TRANSCRIPT): what the
// clerk was shown at each turn, what the dialog said and asked, and the
// request raised. A support person follows a clerk's session with it, and
// the window's tests read what the window showed.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "builtins/dialog/logic/requests.hpp"
#include "builtins/services/notice_board.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class DialogTranscript {
public:
    /// Nothing is written when `path` is empty; the shell's notes are
    /// collected from `notices`.
    DialogTranscript(std::optional<std::filesystem::path> path, NoticeBoard& notices);

    /// The clerk's turn begins: the block as shown, the status line, the notes since the last turn.
    void shown(const DataBlock& block, std::string_view status);
    void noted(std::string_view title, std::string_view text);
    void asked(std::string_view text, bool yes);
    void helpAsked(std::string_view topic);
    void raised(Request request);

private:
    void line(std::string_view text);

    std::optional<std::ofstream> file_;
    std::shared_ptr<std::vector<Notice>> notices_;
    int turns_ = 0;
};

}  // namespace kv::dialog
