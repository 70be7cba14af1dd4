#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/logic/screen_texts.hpp"
#include "host/system/typed_input.hpp"

// The window's turns: attached to a dialog run-time, shown to the clerk,
// serving until a request is raised, left while the shell works.

namespace kv::dialog {

void MainWindow::attach(BuiltinContext& context, DialogTranscript* transcript) {
    context_ = &context;
    transcript_ = transcript;
}

void MainWindow::detach() {
    serving_ = false;
    ::ShowWindow(window_, SW_HIDE);
    context_ = nullptr;
    transcript_ = nullptr;
}

void MainWindow::discardTypedInput() {
    kv::discardTypedInput();  // the console's, typed after its program ended
    WindowThread::discardQueuedInput();
}

void MainWindow::show(std::string status) {
    setStatus(std::move(status));
    ::EnableWindow(window_, TRUE);
    serving_ = true;
    consoleShown_ = false;
    handKeyboardBack();
    ::UpdateWindow(window_);
    startViewerWatch();
}

std::optional<Request> MainWindow::serve() {
    raised_.reset();
    MSG message{};
    while (!raised_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) break;  // the session ends
        if (WindowThread::clerksInput(message)) clerkActed_ = true;
        if (!preTranslate(message) && !::IsDialogMessageW(window_, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        markDefaultButton();
    }
    if (const auto focused = focusedPart()) focus_ = *focused;
    return raised_;
}

void MainWindow::leave(bool last) {
    serving_ = false;
    raised_.reset();
    ::KillTimer(window_, Timer::ViewerWatch);
    ::KillTimer(window_, Timer::KeyboardAgain);
    if (last) {
        ::ShowWindow(window_, SW_HIDE);
        return;
    }
    // The shell works: the window takes no input meanwhile (its thread
    // drops the clerk's keys and clicks), and goes on painting.
    ::EnableWindow(window_, FALSE);
}

void MainWindow::programsStart() {
    if (consoleShown_) return;
    consoleShown_ = true;
    setStatus(std::string(kProgramRunning));
    ::UpdateWindow(window_);
    // A program that shows a window of its own (a viewer, a PDF tool) may take the front.
    ::AllowSetForegroundWindow(ASFW_ANY);
    console_.show();
}

}  // namespace kv::dialog
