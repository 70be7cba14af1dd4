#include "builtins/dialog/terminal/main_form.hpp"

#include <algorithm>
#include <cstdint>

#include "builtins/dialog/logic/request_checks.hpp"
#include "builtins/dialog/logic/typed_digits.hpp"
#include "record/field_writer.hpp"

namespace kv::dialog {

namespace {

template <std::size_t N>
void storeText(Text<N>& field, const LineEditor& editor) {
    if (editor.changed()) field.set(editor.bytes());
}

}  // namespace

MainForm::MainForm()
    : dataPath_(sizeof(DataBlock::dataPath), LineEditor::Accepts::Text,
                dialog::typedLimit(WidgetId::DataPath)),
      folderName_(sizeof(DataBlock::folderName), LineEditor::Accepts::Text,
                  dialog::typedLimit(WidgetId::FolderName)),
      functionCode_(4, LineEditor::Accepts::Digits),
      dialogNumber_(10, LineEditor::Accepts::Digits) {}

void MainForm::load(const DataBlock& block) {
    dataPath_.load(block.dataPath.trimmed());
    folderName_.load(block.folderName.trimmed());
    functionCode_.load(block.functionCode.view());
    dialogNumber_.load(block.dialogNumber.view());
    folders_.load(block);
    if (focus_ == WidgetId::FunctionCode || focus_ == WidgetId::DialogNumber) editor(focus_).armReplace();
}

void MainForm::store(DataBlock& block) const {
    storeText(block.dataPath, dataPath_);
    storeText(block.folderName, folderName_);
    if (functionCode_.changed()) storeTypedDigits(block.functionCode, functionCode_.bytes());
    if (dialogNumber_.changed()) storeTypedDigits(block.dialogNumber, dialogNumber_.bytes());
    folders_.store(block);
}

const LineEditor& MainForm::editor(WidgetId field) const {
    switch (field) {
        case WidgetId::DataPath:
            return dataPath_;
        case WidgetId::FolderName:
            return folderName_;
        case WidgetId::FunctionCode:
            return functionCode_;
        default:
            return dialogNumber_;
    }
}

LineEditor& MainForm::editor(WidgetId field) {
    return const_cast<LineEditor&>(static_cast<const MainForm&>(*this).editor(field));
}

void MainForm::setFocus(WidgetId id) {
    if (widget(focus_).kind == Widget::Kind::Field) editor(focus_).disarmReplace();
    focus_ = id;
    // A field entered shows its text selected: typing replaces it, a cursor key edits it.
    if (widget(id).kind == Widget::Kind::Field) editor(id).selectAll();
}

void MainForm::moveFocus(int step) {
    const int n = static_cast<int>(widgets().size());
    setFocus(static_cast<WidgetId>((static_cast<int>(focus_) + step + n) % n));
}

void MainForm::chooseFolder(std::string_view name) {
    if (folders_.selectNamed(name)) selectFolder(*folders_.selected());
}

void MainForm::selectFolder(std::size_t position) {
    folders_.select(position);
    // The chosen folder is also the one New and Remove act on.
    if (const FolderList::Entry* entry = folders_.selectedEntry()) folderName_.setText(entry->name);
}

Outcome MainForm::activate(WidgetId id, bool takeFocus) {
    const Widget& w = widget(id);
    if (w.kind != Widget::Kind::Button) {
        setFocus(id);
        return {};
    }
    // A hotkey leaves the focus where the clerk works (the list after F5).
    if (takeFocus) setFocus(id);
    return checked(id);
}

Outcome MainForm::checked(WidgetId id) {
    dialog::FormValues values{dataPath_.bytes(), folderName_.bytes(), functionCode_.bytes()};
    const Outcome outcome = dialog::checkedRequest(id, values, folders_);
    if (values.folderName != folderName_.bytes()) folderName_.setText(values.folderName);
    if (values.functionCode != functionCode_.bytes()) functionCode_.setText(values.functionCode);
    return outcome;
}

Outcome MainForm::click(const Input& input, const Layout& layout) {
    const auto id = layout.widgetAt(input.row, input.col);
    if (!id) return {};
    const Box& box = layout.box(*id);
    switch (widget(*id).kind) {
        case Widget::Kind::Button:
            return activate(*id);
        case Widget::Kind::Field:
            setFocus(*id);
            if (box.contains(input.row, input.col)) {
                editor(*id).scrollFor(static_cast<std::size_t>(box.width));
                editor(*id).placeCursor(static_cast<std::size_t>(input.col - box.col));
            }
            return {};
        case Widget::Kind::List:
            setFocus(*id);
            if (box.contains(input.row, input.col)) {
                const std::size_t position = folders_.top(static_cast<std::size_t>(box.height)) +
                                             static_cast<std::size_t>(input.row - box.row);
                if (position < folders_.entries().size()) {
                    selectFolder(position);
                    if (input.doubleClick) return activate(WidgetId::Open, false);
                }
            }
            return {};
    }
    return {};
}

Outcome MainForm::handleField(const Input& input) {
    using K = Input::Kind;
    if (input.kind == K::Enter) {
        if (const auto applied = dialog::appliedBy(focus_)) return activate(*applied, false);
        moveFocus(1);
    } else if (input.kind == K::Down) {
        moveFocus(1);
    } else if (input.kind == K::Up) {
        moveFocus(-1);
    } else {
        editor(focus_).handle(input);
    }
    return {};
}

Outcome MainForm::handle(const Input& input, const Layout& layout) {
    using K = Input::Kind;
    switch (input.kind) {
        case K::Interrupt:
            return dialog::leaveQuestion();
        case K::Function:
            if (input.number == 1) return dialog::helpFor(focus_, folders_);
            if (const auto id = widgetForFunctionKey(input.number)) return activate(*id, false);
            return {};
        case K::Alt:
            if (const auto id = widgetForHotkey(input.ch)) return activate(*id, false);
            return {};
        case K::Tab:
            moveFocus(1);
            return {};
        case K::BackTab:
            moveFocus(-1);
            return {};
        case K::Click:
            return click(input, layout);
        default:
            break;
    }
    const Widget& w = widget(focus_);
    if (w.kind == Widget::Kind::List) {
        if (input.kind == K::Enter) return activate(WidgetId::Open, false);
        const auto before = folders_.selected();
        if (folders_.handle(input, static_cast<std::size_t>(layout.box(focus_).height)) &&
            folders_.selected() != before && folders_.selected())
            selectFolder(*folders_.selected());
        return {};
    }
    if (input.kind == K::WheelUp || input.kind == K::WheelDown) {
        const auto before = folders_.selected();
        folders_.handle(input, 1);
        if (folders_.selected() != before && folders_.selected()) selectFolder(*folders_.selected());
        return {};
    }
    if (w.kind == Widget::Kind::Field) return handleField(input);
    switch (input.kind) {  // a button
        case K::Enter:
            return activate(focus_);
        case K::Char:
            return input.ch == ' ' ? activate(focus_) : Outcome{};
        case K::Left:
        case K::Up:
            moveFocus(-1);
            return {};
        case K::Right:
        case K::Down:
            moveFocus(1);
            return {};
        default:
            return {};
    }
}

}  // namespace kv::dialog
