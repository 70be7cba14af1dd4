#pragma once
// Where the error report and message panel modules, and the shell's own
// notes, put what they tell the user: on the diagnostic line by default, in
// the dialog while it is shown; observers (the transcripts) see every notice.
// Before the dialog's first turn, notices can wait for it, so that the clerk
// reads them there rather than on standard error behind the dialog.

#include <functional>
#include <string>
#include <vector>

namespace kv {

struct Notice {
    enum class Kind { Error, Message, Note };  ///< Note: the shell's own, not a module's
    Kind kind;
    std::string code;  ///< three digits for an error, empty for a message
    std::string text;  ///< the line to show, without trailing blanks
};

class NoticeBoard {
public:
    using Display = std::function<void(const Notice&)>;
    using Observer = std::function<void(const Notice&)>;

    explicit NoticeBoard(Display fallback) : fallback_(std::move(fallback)) {}

    /// Shows a notice on the active display and tells every observer.
    void post(const Notice& notice) {
        for (const Observer& observer : observers_) observer(notice);
        if (observers_.empty() && unobserved_.size() < kKeptUnobserved) unobserved_.push_back(notice);
        if (display_)
            display_(notice);
        else if (holding_)
            waiting_.push_back(notice);
        else
            fallback_(notice);
    }
    /// From now until the dialog takes them or there is none, notices
    /// without a display wait instead of going to the fallback.
    void holdForDialog() { holding_ = true; }
    /// The notices that waited; the dialog shows them at its first turn.
    std::vector<Notice> takeWaiting() {
        std::vector<Notice> taken = std::move(waiting_);
        waiting_.clear();
        return taken;
    }
    /// No dialog will show them: the waiting notices, and the later ones
    /// without a display, go to the fallback.
    void withoutDialog() {
        holding_ = false;
        for (const Notice& notice : takeWaiting()) fallback_(notice);
    }
    /// Replaces the display (empty: back to the fallback).
    void setDisplay(Display display) { display_ = std::move(display); }
    /// The first observer is also told the notices posted before it came
    /// (those of the start-up, before the dialog's first call).
    void addObserver(Observer observer) {
        for (const Notice& notice : unobserved_) observer(notice);
        unobserved_.clear();
        observers_.push_back(std::move(observer));
    }

private:
    static constexpr std::size_t kKeptUnobserved = 64;

    Display fallback_;
    Display display_;
    std::vector<Observer> observers_;
    std::vector<Notice> unobserved_;
    bool holding_ = false;
    std::vector<Notice> waiting_;
};

}  // namespace kv
