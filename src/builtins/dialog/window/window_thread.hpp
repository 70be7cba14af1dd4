#pragma once
// The thread the main window lives on. The shell keeps its one thread for
// all its steps and every program call; the window has a thread of its own,
// the dialog run-time's, that takes the window's messages all the time: the
// window repaints, moves and answers the system while a program runs (a
// window whose thread takes no messages for 5 seconds is "Not Responding",
// and Windows then offers to end the process).
//
// The shell's thread hands the window work (run) and waits for it; the
// window's thread hands a program call it meets while serving the clerk
// (F1's call of DSONLINE) back to the shell's thread (askShell). Between
// two pieces of work the window's thread dispatches every message but the
// clerk's keys and clicks, which are dropped: the window takes no input
// while the shell works.

#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>

namespace kv::dialog {

class WindowThread {
public:
    WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    /// Starts the thread once; `first` runs on it before any work (it makes
    /// the window). Later calls do nothing.
    void start(std::function<void()> first);
    bool started() const { return thread_.joinable(); }
    /// From the shell's thread: runs `work` on the window's thread and
    /// returns once it is done, running meanwhile what the window's thread
    /// asks of this one. On the window's thread itself: runs it at once.
    void run(const std::function<void()>& work);
    /// From the window's thread, inside work that run() handed it: runs
    /// `call` on the shell's thread, the window serviced meanwhile.
    void askShell(const std::function<void()>& call);
    /// The shell's thread is running a call that askShell handed it.
    bool askingShell() const { return askingShell_; }

    /// A key or a click of the clerk's (keyboard and mouse messages).
    static bool clerksInput(const MSG& message);
    /// Drops the clerk's keys and clicks queued for this thread.
    static void discardQueuedInput();

private:
    struct Work {
        const std::function<void()>* work;
        HANDLE done;
    };
    static LRESULT CALLBACK workProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void main(const std::function<void()>& first);
    /// Dispatches this thread's messages, the clerk's input dropped, until
    /// `until` is signalled (never, when null).
    static void service(HANDLE until);

    std::thread thread_;
    std::atomic<DWORD> threadId_ = 0;
    HWND workWindow_ = nullptr;  ///< message-only: work reaches it in any message loop, a box's included
    HANDLE ready_;               ///< the thread has done its first work
    HANDLE shellAsked_;          ///< askShell has a call for the shell's thread
    HANDLE shellAnswered_;       ///< the shell's thread has run it
    const std::function<void()>* askedOfShell_ = nullptr;
    bool askingShell_ = false;
};

}  // namespace kv::dialog
