#pragma once
// Where the error report and message panel modules put what they tell the
// user: on the diagnostic line by default, in the terminal dialog while it is
// active; observers (the scripted dialog's transcript) see every notice.

#include <functional>
#include <string>
#include <vector>

namespace kv {

struct Notice {
    enum class Kind { Error, Message };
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
        (display_ ? display_ : fallback_)(notice);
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
};

}  // namespace kv
