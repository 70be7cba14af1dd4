#pragma once
// The requests the main dialog can raise, and their flags in the data block.

#include <span>
#include <string_view>

#include "record/data_block.hpp"

namespace kv::dialog {

/// In the order of the data block's request table (kRequestFlags).
enum class Request {
    Exit,
    Document,
    PathChange,
    DataPath,
    PdfTool,
    OpenFolder,
    FolderList,
    NewFolder,
    RemoveFolder,
    Personnel,
    Transfer1,
    Transfer2,
    Transfer3,
    Transfer4,
    Transfer5,
    Transfer6,
    AuxMenu,
    PickRun,
    PostOut,
    PostTot,
    Kv1Kv2,
    NumberCopy,
};

/// The request's flag in the data block.
Flag& requestFlag(DataBlock& block, Request request);
/// Every request, for lowering them all.
std::span<const Request> allRequests();
/// Raises exactly this request's flag.
void raiseRequest(DataBlock& block, Request request);
/// Whether the shell's step for the request runs programs of the suite (the
/// launches, the folder steps), which may want the console; Exit, Show,
/// Change, Refresh and Number copy run none.
bool launchesPrograms(Request request);
/// Lowers every request flag the dialog raises (a new call starts clean).
void lowerRequests(DataBlock& block);

}  // namespace kv::dialog
