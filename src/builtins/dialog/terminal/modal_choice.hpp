#pragma once
// The buttons of a modal box (OK, or Yes and No) and what a key or click
// chooses, without a terminal.

#include <optional>
#include <string_view>
#include <vector>

#include "builtins/dialog/terminal/input.hpp"
#include "builtins/dialog/terminal/layout.hpp"

namespace kv::dialog {

class ModalChoice {
public:
    /// A question (Yes/No, No first in focus so Enter alone never agrees)
    /// or a notice (OK).
    explicit ModalChoice(bool question);

    std::size_t count() const { return labels_.size(); }
    std::string_view label(std::size_t i) const { return labels_[i]; }
    std::size_t focused() const { return focused_; }
    /// Where button i is drawn: set by whoever draws the box.
    void place(std::size_t i, Box box) { boxes_[i] = box; }

    /// True (Yes/OK) or false (No, Esc) once chosen; nothing while undecided.
    std::optional<bool> handle(const Input& input);

private:
    bool question_;
    std::vector<std::string_view> labels_;
    std::vector<Box> boxes_;
    std::size_t focused_ = 0;
};

}  // namespace kv::dialog
