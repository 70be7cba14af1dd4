#pragma once
// What errnote and msgpanel tell the user: the text of each error code, the
// notices built from their blocks, and the one-line form of a notice. Shared by
// the diagnostic line, the dialog's front ends and its transcripts, so all say
// the same.

#include <string>
#include <string_view>

#include "builtins/services/notice_board.hpp"
#include "record/report_blocks.hpp"

namespace kv {

/// The text shown for an error code. Code 030 carries its own text (the
/// block's error text); an unknown code gets a generic text.
std::string errorText(std::string_view code, std::string_view blockText);
/// The same, followed by what went wrong in words when the shell gave it
/// (the failure's detail, empty otherwise).
std::string errorText(std::string_view code, std::string_view blockText, std::string_view detail);

/// The notice of an error report block: its code and text, and the
/// failure's detail when the shell gave one.
Notice errorNotice(const ErrorReportBlock& block, std::string_view detail = {});

/// The notice of a message panel block: its text without trailing blanks.
Notice messageNotice(const MessagePanelBlock& block);

/// One line for the diagnostic output: "error 603: <text>" ("error 603" when
/// it has no text), or the message or note.
std::string noticeLine(const Notice& notice);

}  // namespace kv
