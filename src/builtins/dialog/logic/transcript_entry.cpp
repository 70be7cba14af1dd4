/*
 * Writes one transcript entry as text: the heading, the block's main fields, its folders and then
 * the notices in the order given. The helpers all append to one string, so the order of calls in
 * transcriptEntry is the order of the lines.
 */
#include "builtins/dialog/logic/transcript_entry.hpp"

#include "builtins/services/notice_texts.hpp"

namespace kv {

namespace {

void addLine(std::string& out, std::string_view label, std::string_view value) {
    out.append("  ").append(label).append(": ").append(value).append("\n");
}

void addFolders(std::string& out, const DataBlock& block) {
    const std::optional<std::uint64_t> count = block.folderCount.value();
    // A count field that holds no number is quoted as it stands, and no folders are listed after
    // it.
    if (!count) {
        addLine(out, "folders", "not a number: '" + std::string(block.folderCount.view()) + "'");
        return;
    }
    addLine(out, "folders", std::to_string(*count));
    // The bound is listedFolders(), not the count printed above. Numbers start at 1, like the list
    // index printed further down.
    for (std::size_t i = 0; i < block.listedFolders(); ++i)
        out.append("    ")
            .append(std::to_string(i + 1))
            .append(": ")
            .append(block.folderList[i].trimmed())
            .append("\n");
}

void addNotice(std::string& out, const Notice& notice) {
    // An error's line starts with its code; a message's or note's line is
    // only its text.
    const char* label = notice.kind == Notice::Kind::Message ? "  message: "
                        : notice.kind == Notice::Kind::Note  ? "  note: "
                                                             : "  ";
    out.append(label).append(noticeLine(notice)).append("\n");
}

}  // namespace

std::string transcriptEntry(std::string_view heading, const DataBlock& block,
                            const std::vector<Notice>& notices) {
    std::string out(heading);
    out.append("\n");
    addLine(out, "data path", block.dataPath.trimmed());
    addFolders(out, block);
    // Printed as raw digits, so leading zeros such as 0002 stay visible.
    addLine(out, "list index", block.listIndex.view());
    addLine(out, "function code", block.functionCode.view());
    addLine(out, "data path status", block.dataPathStatus.view());
    for (const Notice& notice : notices) addNotice(out, notice);
    return out;
}

}  // namespace kv
