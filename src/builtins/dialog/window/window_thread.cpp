/*
 * Passes calls between two threads by pointer, with events marking their completion. run() posts a
 * Work to a message-only window and waits; workProcedure() runs it and signals done. If that work
 * calls askShell(), the waiting run() executes the call and signals back while service() keeps
 * dispatching. Nothing is copied, as each caller blocks until its call has finished.
 */
#include "builtins/dialog/window/window_thread.hpp"

namespace kv::dialog {

namespace {

constexpr wchar_t kWorkClass[] = L"kvshellWindowWork";
/// lParam: the Work to run.
constexpr UINT kRunWork = WM_APP + 0x4B2;

}  // namespace

// ready_ is manual-reset, so it stays set for later run() calls; the other two reset themselves,
// giving one wake-up per question or answer.
WindowThread::WindowThread()
    : ready_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      shellAsked_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      shellAnswered_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

void WindowThread::start(std::function<void()> first) {
    if (thread_.joinable()) return;
    thread_ = std::thread([this, first = std::move(first)] { main(first); });
}

void WindowThread::main(const std::function<void()>& first) {
    // Set before first(), so a run() made inside it executes directly instead of waiting for
    // ready_, which is signalled only afterwards.
    threadId_ = ::GetCurrentThreadId();
    first();  // the window first: it shows the sooner
    WNDCLASSEXW workClass{};
    workClass.cbSize = sizeof workClass;
    workClass.lpfnWndProc = &WindowThread::workProcedure;
    workClass.hInstance = ::GetModuleHandleW(nullptr);
    workClass.lpszClassName = kWorkClass;
    ::RegisterClassExW(&workClass);
    workWindow_ = ::CreateWindowExW(0, kWorkClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    workClass.hInstance, nullptr);
    ::SetEvent(ready_);
    service(nullptr);
}

LRESULT CALLBACK WindowThread::workProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message != kRunWork) return ::DefWindowProcW(window, message, w, l);
    const auto* work = reinterpret_cast<const Work*>(l);
    (*work->work)();
    ::SetEvent(work->done);
    return 0;
}

void WindowThread::run(const std::function<void()>& work) {
    if (::GetCurrentThreadId() == threadId_) {
        work();
        return;
    }
    ::WaitForSingleObject(ready_, INFINITE);
    Work pending{&work, ::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    ::PostMessageW(workWindow_, kRunWork, 0, reinterpret_cast<LPARAM>(&pending));
    // done is index 0 and ends the loop; index 1 is a question from the work in progress, which
    // cannot finish until it is answered here.
    const HANDLE wakers[] = {pending.done, shellAsked_};
    while (::WaitForMultipleObjects(2, wakers, FALSE, INFINITE) != WAIT_OBJECT_0) {
        (*askedOfShell_)();
        ::SetEvent(shellAnswered_);
    }
    ::CloseHandle(pending.done);
}

void WindowThread::askShell(const std::function<void()>& call) {
    // Stored before the event is set, because the shell's thread reads it as soon as it wakes.
    askedOfShell_ = &call;
    askingShell_ = true;
    ::SetEvent(shellAsked_);
    service(shellAnswered_);
    askingShell_ = false;
}

// WM_SYSKEYDOWN lies in the key range, so Alt+F4 counts as input; non-client mouse messages lie
// outside both ranges.
bool WindowThread::clerksInput(const MSG& message) {
    return (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
           (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
}

void WindowThread::discardQueuedInput() {
    MSG message{};
    while (::PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (::PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

void WindowThread::service(HANDLE until) {
    const DWORD count = until != nullptr ? 1 : 0;
    for (;;) {
        const DWORD woke =
            ::MsgWaitForMultipleObjectsEx(count, &until, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // The count matters: with no handle to wait on, WAIT_OBJECT_0 means that messages have
        // arrived.
        if (count == 1 && woke == WAIT_OBJECT_0) return;
        MSG message{};
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT && until == nullptr) return;  // the session ends
            if (clerksInput(message)) continue;  // the shell works: no input of the clerk's
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}

}  // namespace kv::dialog
