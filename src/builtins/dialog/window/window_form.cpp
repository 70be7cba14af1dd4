/*
 * Moves the data block's values into the window's controls and back, and turns an activated part
 * into an outcome. load() keeps a copy of each field's text in loaded_, and store() later compares
 * the controls with it, so a load comes before the store that belongs to it. activate() sends the
 * typed values through checkedRequest() and passes the result to act(), which keeps a resulting
 * request in raised_. The selection in folders_ and the folder name field are kept in step when a
 * row is chosen.
 */
#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/logic/request_checks.hpp"
#include "builtins/dialog/logic/screen_texts.hpp"
#include "builtins/dialog/logic/typed_digits.hpp"

// The form: the data block's fields loaded into the window's parts and
// stored back, the folder list, the parts activated and the status line.

namespace kv::dialog {

namespace {

constexpr std::string_view kHints =
    "F1 Help    F5 Refresh    Alt+underlined letter    Enter Choose    F10 Exit";

std::size_t slot(WidgetId id) { return static_cast<std::size_t>(id); }

}  // namespace

void MainWindow::open() {
    for (const Widget& w : widgets()) {
        if (w.kind != Widget::Kind::Field) continue;
        // Copy and control are emptied together, so changed() stays false for a field until the
        // clerk types.
        loaded_[slot(w.id)].clear();
        parts_.setText(w.id, "");
    }
    folders_ = FolderSelection();
    focus_ = WidgetId::FolderList;
    ::ShowWindow(window_, SW_SHOWNORMAL);  // a dialog detached before had it hidden
}

void MainWindow::load(const DataBlock& block) {
    filling_ = true;
    parts_.setDecoration(Decoration::Today, todayText(block));
    parts_.setDecoration(Decoration::Release, std::string(block.versionText.trimmed()) + "   " +
                                                  std::string(block.versionDateText.trimmed()) + "   " +
                                                  std::string(block.releaseText.trimmed()));
    loadField(WidgetId::DataPath, block.dataPath.trimmed());
    loadField(WidgetId::FolderName, block.folderName.trimmed());
    loadField(WidgetId::FunctionCode, block.functionCode.view());
    loadField(WidgetId::DialogNumber, block.dialogNumber.view());
    folders_.load(block);
    parts_.showFolders(folders_);
    parts_.showWarning(block.dataPathStatus.is(1));
    filling_ = false;
}

// A name that selectNamed() does not accept leaves list and field as they are. Otherwise the field
// gets the entry's name while loaded_ keeps the old text, so store() writes the new name to the
// block.
void MainWindow::selectFolder(std::string_view name) {
    if (!folders_.selectNamed(name)) return;
    filling_ = true;
    parts_.showFolders(folders_);
    filling_ = false;
    if (const auto* entry = folders_.selectedEntry()) parts_.setText(WidgetId::FolderName, entry->name);
}

void MainWindow::store(DataBlock& block) const {
    // A field the clerk left alone keeps the block's own bytes, not a trimmed copy of them.
    if (changed(WidgetId::DataPath)) block.dataPath.set(parts_.text(WidgetId::DataPath));
    if (changed(WidgetId::FolderName)) block.folderName.set(parts_.text(WidgetId::FolderName));
    if (changed(WidgetId::FunctionCode))
        storeTypedDigits(block.functionCode, parts_.text(WidgetId::FunctionCode));
    if (changed(WidgetId::DialogNumber))
        storeTypedDigits(block.dialogNumber, parts_.text(WidgetId::DialogNumber));
    folders_.store(block);
}

void MainWindow::activate(WidgetId id, bool takeFocus) {
    if (!serving_) return;
    // A field or the list takes the focus whenever it is activated, a button just when takeFocus
    // is set: a hotkey or function key pressed in a field leaves the keyboard there.
    if (widget(id).kind != Widget::Kind::Button || takeFocus) focus(id);
    if (widget(id).kind != Widget::Kind::Button) return;
    const SystemText dataPath = parts_.typedText(WidgetId::DataPath);
    const SystemText folderName = parts_.typedText(WidgetId::FolderName);
    FormValues values{dataPath.text, folderName.text, parts_.text(WidgetId::FunctionCode), dataPath.whole,
                      folderName.whole};
    const Outcome outcome = checkedRequest(id, values, folders_);
    // The check may have rewritten the values, so the clerk is shown what was really used.
    if (values.folderName != parts_.text(WidgetId::FolderName))
        parts_.setText(WidgetId::FolderName, values.folderName);
    if (values.functionCode != parts_.text(WidgetId::FunctionCode))
        parts_.setText(WidgetId::FunctionCode, values.functionCode);
    act(outcome);
}

void MainWindow::act(const Outcome& outcome) {
    // An outcome without a request leaves an earlier raised_ in place.
    if (const auto request = settleOutcome(outcome, *this, transcript_)) raised_ = request;
}

void MainWindow::folderChosen() {
    const auto row = parts_.selectedFolder();
    if (!row) return;
    folders_.select(*row);
    if (const auto* entry = folders_.selectedEntry()) parts_.setText(WidgetId::FolderName, entry->name);
}

void MainWindow::focus(WidgetId id) {
    const HWND control = parts_.part(id);
    ::SetFocus(control);
    if (widget(id).kind == Widget::Kind::Field) ::SendMessageW(control, EM_SETSEL, 0, -1);
    focus_ = id;
}

std::optional<WidgetId> MainWindow::focusedPart() const { return parts_.partOf(::GetFocus()); }

std::optional<WidgetId> MainWindow::partWithId(int id) {
    const int index = id - kFirstPartId;
    // The reverse of the numbering in makePart(): kFirstPartId gives index 0, and kFirstPartId +
    // kPartCount is the first id past the end.
    if (index < 0 || index >= static_cast<int>(kPartCount)) return std::nullopt;
    return static_cast<WidgetId>(index);
}

void MainWindow::loadField(WidgetId id, std::string_view text) {
    loaded_[slot(id)] = std::string(text);
    parts_.setText(id, text);
}

bool MainWindow::changed(WidgetId id) const { return parts_.text(id) != loaded_[slot(id)]; }

void MainWindow::setStatus(std::string text) {
    status_ = std::move(text);
    parts_.setStatus(status_.empty() ? kHints : std::string_view(status_));
}

}  // namespace kv::dialog
