#include "builtins/dialog/logic/main_dialog.hpp"

#include <utility>
#include <vector>

#include "builtins/dialog/logic/automatic_requests.hpp"
#include "builtins/dialog/logic/dialog_transcript.hpp"
#include "builtins/dialog/logic/feedback.hpp"
#include "builtins/dialog/logic/folder_recheck.hpp"
#include "builtins/dialog/logic/path_message.hpp"
#include "builtins/services/block_check.hpp"
#include "record/control_block.hpp"

namespace kv::dialog {

namespace {

std::string noticeTitle(const Notice& notice) {
    switch (notice.kind) {
        case Notice::Kind::Error:
            return "Error " + notice.code;
        case Notice::Kind::Message:
            return "Message";
        case Notice::Kind::Note:
            return "Note";
    }
    return "Note";
}

/// An error report, or a message that says it is one ("Error - PDFtk free
/// download  site is not available.", "Error Occured on Rewrite."): its
/// text stays as the program gave it, its look is an error's.
bool tellsOfError(const Notice& notice) {
    return notice.kind == Notice::Kind::Error ||
           (notice.kind == Notice::Kind::Message && notice.text.starts_with("Error"));
}

class MainDialog : public Program {
public:
    MainDialog(BuiltinContext& context, std::unique_ptr<FrontEnd> frontEnd)
        : context_(context),
          frontEnd_(std::move(frontEnd)),
          transcript_(context.variables.dialogTranscript, context.notices) {
        frontEnd_->keepTranscript(transcript_);
        context_.host.programs.watchLaunches([this](std::string_view) { programLaunched(); });
    }

    ~MainDialog() override {
        context_.host.programs.watchLaunches({});
        if (opened_) context_.notices.setDisplay({});
    }
    MainDialog(const MainDialog&) = delete;
    MainDialog& operator=(const MainDialog&) = delete;

    int call(BlockList blocks) override {
        if (!hasBlocks(blocks, 2)) return kMissingBlocks;
        auto& control = *static_cast<ControlBlock*>(blocks[0]);
        auto& data = *static_cast<DataBlock*>(blocks[1]);
        if (control.controlCode.view() == kStartDialogCode || !opened_) {
            if (!start()) return fail(control, kDialogOpenError);
            control.controlCode.set(kContinueDialogCode);
        }
        control.dialogErrorCode.setValue(0);
        lowerRequests(data);
        automatic_.tidy(data);
        frontEnd_->load(data);  // also what a note shows behind it meanwhile
        data_ = &data;
        const FolderRecheck::Verdict recheck = recheck_.settle(data);
        if (recheck.request) {
            frontEnd_->leave(false);
            raiseForClerk(data, *recheck.request);
            return 0;
        }
        if (const auto request = automatic_.next(data)) {
            frontEnd_->leave(false);
            raiseRequest(data, *request);
            return 0;
        }
        const std::optional<std::string> created = feedback_.createdFolder(data);
        const std::string status = feedback_.settle(data);
        if (created) frontEnd_->selectFolder(*created);
        if (std::exchange(programsRan_, false)) frontEnd_->discardTypedInput();
        frontEnd_->show(status);
        transcript_.shown(data, status);
        noteStartUp();
        if (!recheck.goneNote.empty()) frontEnd_->note("Message", recheck.goneNote);
        const std::optional<Request> request = frontEnd_->serve();
        frontEnd_->store(data);
        frontEnd_->leave(request == Request::Exit);
        if (!request) return fail(control, kDialogLostError);
        transcript_.raised(*request);
        const Request now = recheck_.clerkRaised(*request, data);
        if (now == *request)
            raiseForClerk(data, now);
        else
            raiseRequest(data, now);  // the list first: the folder may be gone
        return 0;
    }

private:
    bool start() {
        if (!frontEnd_->open()) {
            if (!opened_) context_.notices.withoutDialog();  // said on standard error, not lost
            return false;
        }
        if (!opened_) {
            context_.notices.setDisplay([this](const Notice& notice) { showNotice(notice); });
            fromStartUp_ = context_.notices.takeWaiting();
        }
        opened_ = true;
        automatic_.start();
        return true;
    }

    /// A launch while the shell has the screen: said to the front end once.
    void programLaunched() {
        if (std::exchange(programsRan_, true)) return;
        frontEnd_->programsStart();
    }

    void raiseForClerk(DataBlock& data, Request request) {
        raiseRequest(data, request);
        feedback_.clerkRaised(request, data);
        automatic_.clerkRaised(request, data);
    }

    static int fail(ControlBlock& control, int code) {
        control.dialogErrorCode.setValue(code);
        return code;
    }

    std::string textFor(const Notice& notice) const {
        const std::string text =
            data_ ? pathMessageForClerk(notice.text, data_->dataPath.view()) : notice.text;
        return text.empty() ? "The shell reported " + noticeTitle(notice) + "." : text;
    }

    void showNotice(const Notice& notice) {
        feedback_.noticeShown();
        frontEnd_->showNotice(noticeTitle(notice), textFor(notice), tellsOfError(notice));
    }

    /// What the shell said before the dialog opened, as notes at its first
    /// turn, over the dialog the clerk now sees.
    void noteStartUp() {
        for (const Notice& notice : std::exchange(fromStartUp_, {})) {
            frontEnd_->note(noticeTitle(notice), textFor(notice));
            transcript_.noted(noticeTitle(notice), textFor(notice));
        }
    }

    BuiltinContext& context_;
    std::unique_ptr<FrontEnd> frontEnd_;
    DialogTranscript transcript_;
    AutomaticRequests automatic_;
    Feedback feedback_;
    FolderRecheck recheck_;
    const DataBlock* data_ = nullptr;
    bool opened_ = false;
    /// A program was launched since the dialog last waited for the clerk.
    bool programsRan_ = false;
    /// What the shell said before the dialog opened: shown at its first turn.
    std::vector<Notice> fromStartUp_;
};

}  // namespace

std::unique_ptr<Program> makeMainDialog(BuiltinContext& context, std::unique_ptr<FrontEnd> frontEnd) {
    return std::make_unique<MainDialog>(context, std::move(frontEnd));
}

}  // namespace kv::dialog
