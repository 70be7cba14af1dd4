#include "builtins/dialog/terminal/modal_choice.hpp"

namespace kv::dialog {

ModalChoice::ModalChoice(bool question)
    : question_(question),
      labels_(question ? std::vector<std::string_view>{"Yes", "No"} : std::vector<std::string_view>{"OK"}),
      boxes_(labels_.size()),
      focused_(question ? 1 : 0) {}

std::optional<bool> ModalChoice::handle(const Input& input) {
    using K = Input::Kind;
    const bool yesFocused = !question_ || focused_ == 0;
    switch (input.kind) {
        case K::Enter:
            return yesFocused;
        case K::Escape:
            return !question_;
        case K::Tab:
        case K::BackTab:
        case K::Left:
        case K::Right:
            focused_ = (focused_ + 1) % labels_.size();
            return std::nullopt;
        case K::Char:
        case K::Alt:
            if (input.ch == ' ') return yesFocused;
            if (question_ && (input.ch == 'y' || input.ch == 'Y')) return true;
            if (question_ && (input.ch == 'n' || input.ch == 'N')) return false;
            if (!question_ && (input.ch == 'o' || input.ch == 'O')) return true;
            return std::nullopt;
        case K::Click:
            for (std::size_t i = 0; i < boxes_.size(); ++i)
                if (boxes_[i].contains(input.row, input.col)) return !question_ || i == 0;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace kv::dialog
