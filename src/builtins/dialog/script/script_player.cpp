/*
 * Runs parsed script lines against the data block, standing in for a clerk at the dialog. Each
 * call of next() lowers the flag raised by the call before, applies lines until a raise, the end
 * or a failure, and returns what happened. The position and the raised request carry over between
 * calls, so one player must see one block from start to finish.
 */
#include "builtins/dialog/script/script_player.hpp"

#include "host/system/file_name_case.hpp"

namespace kv {

namespace {

/// The 1-based number of the listed folder of that name (letter case aside), or 0.
std::size_t findListedFolder(const DataBlock& block, std::string_view name) {
    // Stops at the listed count, so leftover names in later entries are not found.
    for (std::size_t i = 0; i < block.listedFolders(); ++i)
        if (equalFileNames(block.folderList[i].trimmed(), name)) return i + 1;
    return 0;
}

}  // namespace

std::string ScriptPlayer::apply(const ScriptLine& line, DataBlock& block) const {
    switch (line.kind) {
        case ScriptLine::Kind::Set:
            writeFieldValue(*line.field, block, line.value);
            return {};
        case ScriptLine::Kind::Expect:
            if (fieldHolds(*line.field, block, line.value)) return {};
            return "expected " + std::string(line.field->name) + " '" + line.value + "', found '" +
                   readFieldValue(*line.field, block) + "'";
        case ScriptLine::Kind::Select:
            if (const std::size_t entry = findListedFolder(block, line.value)) {
                block.listIndex.setValue(entry);
                return {};
            }
            return "folder '" + line.value + "' is not in the folder list";
        // next() handles raise lines itself and does not pass them here; the case keeps the switch
        // complete.
        case ScriptLine::Kind::Raise:
            break;
    }
    return {};
}

ScriptStep ScriptPlayer::next(DataBlock& block) {
    if (raised_) (block.*raised_->flag).lower();
    // Cleared at once, so that a call which fails leaves no request to be lowered a second time by
    // the next one.
    raised_ = nullptr;
    while (position_ < lines_.size()) {
        const ScriptLine& line = lines_[position_];
        if (line.kind == ScriptLine::Kind::Raise) {
            ++position_;
            raised_ = line.request;
            (block.*raised_->flag).set(true);
            return {ScriptStep::Kind::Raised, raised_, line.number, {}};
        }
        // A failing line stays current: a further call fails on it again.
        if (std::string why = apply(line, block); !why.empty())
            return {ScriptStep::Kind::Failed, nullptr, line.number, std::move(why)};
        // Reached only when the line held.
        ++position_;
    }
    // Remembered like any other request, so a call after the end lowers exit first and then raises
    // it again.
    raised_ = &exitScriptRequest();
    (block.*raised_->flag).set(true);
    return {ScriptStep::Kind::Ended, raised_, 0, {}};
}

}  // namespace kv
