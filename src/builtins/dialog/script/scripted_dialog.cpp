#include "builtins/dialog/script/scripted_dialog.hpp"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "builtins/dialog/script/script_player.hpp"
#include "builtins/dialog/script/transcript.hpp"
#include "host/system/system_text.hpp"
#include "record/control_block.hpp"

namespace kv {

namespace {

/// Notices collected between two returns. Shared with the notice board's
/// observer, which may outlive the dialog (the board cannot drop observers).
using NoticeLog = std::vector<Notice>;

class ScriptedDialog : public Program {
public:
    ScriptedDialog(BuiltinContext& context, std::filesystem::path script)
        : console_(context.host.console),
          script_(std::move(script)),
          transcriptPath_(context.variables.dialogTranscript),
          notices_(std::make_shared<NoticeLog>()) {
        context.notices.addObserver([log = std::weak_ptr<NoticeLog>(notices_)](const Notice& notice) {
            if (auto live = log.lock()) live->push_back(notice);
        });
    }

    int call(BlockList blocks) override {
        if (blocks.size() < 2) {
            console_.diagnostic("kvshell: the scripted dialog needs the control block and the data block.");
            if (blocks.size() == 1) controlOf(blocks).dialogErrorCode.setValue(kDialogCalledWrongly);
            return kDialogCalledWrongly;
        }
        ControlBlock& control = controlOf(blocks);
        DataBlock& data = *static_cast<DataBlock*>(blocks[1]);
        if (!player_ || control.controlCode.view() == kStartDialogCode) {
            if (const int error = start(data)) return fail(control, error);
        }
        const ScriptStep step = player_->next(data);
        const int error = step.kind == ScriptStep::Kind::Failed ? kScriptCheckFailed : 0;
        if (error) report(std::to_string(step.line) + ": " + step.failure);
        if (!record(transcriptHeading(++steps_, step, error), data))
            return fail(control, kTranscriptUnwritable);
        if (error) return fail(control, error);
        control.dialogErrorCode.setValue(0);
        control.controlCode.set(kContinueDialogCode);
        return 0;
    }

private:
    static ControlBlock& controlOf(BlockList blocks) { return *static_cast<ControlBlock*>(blocks[0]); }

    /// Opens the transcript (once) and reads the script afresh; an error code or 0.
    int start(DataBlock& data) {
        player_.reset();
        steps_ = 0;
        if (transcriptPath_ && !transcript_) {
            transcript_.emplace(*transcriptPath_,
                                std::ios::trunc | std::ios::binary);  // "\n" on every system
            if (!*transcript_) {
                console_.diagnostic("kvshell: the dialog transcript " + transcriptPath_->string() +
                                    " cannot be written.");
                transcript_.reset();
                return kTranscriptUnwritable;
            }
        }
        ParsedScript script = loadScript(script_);
        if (script.error) {
            const ScriptError& why = *script.error;
            const std::string where = why.line ? std::to_string(why.line) + ": " : std::string(" ");
            report(where + why.message);
            const int error = why.line ? kScriptMalformed : kScriptUnreadable;
            record("step 1: dialog error " + std::to_string(error) + ": " + script_.string() + ":" + where +
                       why.message,
                   data);
            return error;
        }
        for (const ScriptLine& line : script.lines)
            if (!line.whole)
                report(
                    std::to_string(line.number) +
                    ": the system's code page cannot hold every character of the value; each stands as '?'");
        player_.emplace(std::move(script.lines));
        return 0;
    }

    /// "kvshell: dialog script FILE:LINE: what" on the diagnostic line.
    void report(const std::string& what) {
        console_.diagnostic("kvshell: dialog script " + script_.string() + ":" + what);
    }

    /// Writes one transcript entry with the notices since the last; false when it cannot be written.
    bool record(const std::string& heading, const DataBlock& data) {
        const std::string entry = transcriptEntry(heading, data, *notices_);
        notices_->clear();
        if (!transcript_) return true;
        *transcript_ << utf8FromSystemText(entry) << std::flush;  // UTF-8, as the script
        if (*transcript_) return true;
        console_.diagnostic("kvshell: the dialog transcript " + transcriptPath_->string() +
                            " cannot be written.");
        return false;
    }

    static int fail(ControlBlock& control, int error) {
        control.dialogErrorCode.setValue(static_cast<std::uint64_t>(error));
        return error;
    }

    Console& console_;
    std::filesystem::path script_;
    std::optional<std::filesystem::path> transcriptPath_;
    std::shared_ptr<NoticeLog> notices_;
    std::optional<std::ofstream> transcript_;
    std::optional<ScriptPlayer> player_;
    int steps_ = 0;
};

}  // namespace

std::unique_ptr<Program> makeScriptedDialog(BuiltinContext& context, const std::filesystem::path& script) {
    return std::make_unique<ScriptedDialog>(context, script);
}

}  // namespace kv
