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
        (display_ ? display_ : fallback_)(notice);
    }
    /// Replaces the display (empty: back to the fallback).
    void setDisplay(Display display) { display_ = std::move(display); }
    void addObserver(Observer observer) { observers_.push_back(std::move(observer)); }

private:
    Display fallback_;
    Display display_;
    std::vector<Observer> observers_;
};

}  // namespace kv
