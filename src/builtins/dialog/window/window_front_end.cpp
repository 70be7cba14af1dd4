#include "builtins/dialog/window/window_front_end.hpp"

#include "builtins/dialog/window/main_window.hpp"
#include "builtins/dialog/window/window_thread.hpp"
#include "host/system/crash_ending.hpp"

namespace kv::dialog {

namespace {

/// The process's one main window and the thread it lives on. Made at the
/// first ask (at the process's start, so that the window shows while the
/// shell starts; else at the dialog's first call) and kept until the
/// process ends: a dialog run-time unloaded and made anew finds the same
/// window, and no thread is left to be ended while the process exits.
struct WindowStation {
    WindowThread thread;
    MainWindow window{thread};
    bool made = false;  ///< the window's thread has tried to make the window
};

WindowStation& station() {
    static auto* const made = new WindowStation;
    return *made;
}

WindowStation& startedStation() {
    WindowStation& s = station();
    s.thread.start([&s] { s.made = s.window.create(); });
    return s;
}

/// The dialog's calls, each handed to the window's thread.
class WindowFrontEnd : public FrontEnd {
public:
    explicit WindowFrontEnd(BuiltinContext& context) : context_(context), station_(startedStation()) {}
    ~WindowFrontEnd() override {
        if (attached_) on([this] { window().detach(); });
    }
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    bool open() override {
        bool made = false;
        on([&] {
            made = station_.made;
            if (!made) return;
            window().attach(context_, transcript());
            window().open();
        });
        if (!made) {
            // Said before the dialog's error, so that the reason is not lost with the window.
            context_.host.console.diagnostic("kvshell: " + window().creationFailure());
            return false;
        }
        showCrashesInABox();  // a clerk is at the window: the console may close with a crash
        attached_ = true;
        return true;
    }
    void load(const DataBlock& block) override {
        on([&] { window().load(block); });
    }
    void show(std::string status) override {
        on([&] { window().show(std::move(status)); });
    }
    std::optional<Request> serve() override {
        std::optional<Request> request;
        on([&] { request = window().serve(); });
        return request;
    }
    void store(DataBlock& block) const override {
        on([&] { window().store(block); });
    }
    void leave(bool last) override {
        on([&] { window().leave(last); });
    }
    void showNotice(std::string_view title, std::string_view text, bool error) override {
        on([&] { window().showNotice(title, text, error); });
    }
    void programsStart() override {
        on([&] { window().programsStart(); });
    }
    void discardTypedInput() override {
        on([&] { window().discardTypedInput(); });
    }
    void selectFolder(std::string_view name) override {
        on([&] { window().selectFolder(name); });
    }
    void note(std::string_view title, std::string_view text) override {
        on([&] { window().note(title, text); });
    }
    bool ask(std::string_view title, std::string_view text) override {
        bool yes = false;
        on([&] { yes = window().ask(title, text); });
        return yes;
    }
    void help(std::string_view topic) override {
        on([&] { window().help(topic); });
    }

private:
    MainWindow& window() const { return station_.window; }
    void on(const std::function<void()>& work) const { station_.thread.run(work); }

    BuiltinContext& context_;
    WindowStation& station_;
    bool attached_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> makeWindowFrontEnd(BuiltinContext& context) {
    return std::make_unique<WindowFrontEnd>(context);
}

void showWindowAhead() { startedStation(); }

void withdrawWindowAhead() {
    WindowStation& s = station();
    if (!s.thread.started()) return;
    s.thread.run([&s] {
        if (s.made) s.window.detach();
    });
}

}  // namespace kv::dialog
