#pragma once
// The main dialog's state and behaviour without a terminal: focus, the
// editable fields, the folder list, and what each key or click comes to.

#include <string>

#include "dialog/tui/folder_list.hpp"
#include "dialog/tui/input.hpp"
#include "dialog/tui/layout.hpp"
#include "dialog/tui/line_editor.hpp"
#include "dialog/tui/requests.hpp"
#include "record/data_block.hpp"

namespace kv::tui {

/// What the dialog must do after an input.
struct Outcome {
    enum class Kind {
        None,     ///< redraw and go on
        Raise,    ///< return to the shell with `request` raised
        Confirm,  ///< ask `text`; on yes, raise `request`
        Note,     ///< show `text`, then go on
        Help,     ///< open help page `text`
    };
    Kind kind = Kind::None;
    Request request = Request::Exit;
    std::string text;
    std::string title;  ///< of a note: "Error 603" for a refusal; empty: "Note"

    static Outcome raise(Request request) { return {Kind::Raise, request, {}, {}}; }
    static Outcome confirm(Request request, std::string text) { return {Kind::Confirm, request, std::move(text), {}}; }
    static Outcome note(std::string text, std::string title = {}) {
        return {Kind::Note, Request::Exit, std::move(text), std::move(title)};
    }
    static Outcome help(std::string topic) { return {Kind::Help, Request::Exit, std::move(topic), {}}; }
};

class MainForm {
public:
    MainForm();

    /// Shows the data block as the shell left it; focus and selection stay.
    void load(const DataBlock& block);
    /// Writes what the user changed (edited fields, list selection).
    void store(DataBlock& block) const;

    Outcome handle(const Input& input, const Layout& layout);

    WidgetId focus() const { return focus_; }
    void setFocus(WidgetId id);
    const LineEditor& editor(WidgetId field) const;
    LineEditor& editor(WidgetId field);
    FolderList& folders() { return folders_; }
    const FolderList& folders() const { return folders_; }
    /// The help page for the focused part.
    std::string_view helpTopic() const { return widget(focus_).helpTopic; }

private:
    Outcome activate(WidgetId id, bool takeFocus = true);
    /// The clerk's request, or why the shell would refuse it, said before it is asked.
    Outcome checked(WidgetId id, const Widget& w);
    Outcome handleField(const Input& input);
    Outcome click(const Input& input, const Layout& layout);
    void moveFocus(int step);
    void selectFolder(std::size_t position);
    bool folderNameBlank() const;
    /// The folder name as the shell takes it: up to its first pair of blanks.
    std::string folderName() const;
    bool listed(std::string_view name) const;

    WidgetId focus_ = WidgetId::FolderList;
    LineEditor dataPath_;
    LineEditor folderName_;
    LineEditor functionCode_;
    LineEditor dialogNumber_;
    FolderList folders_;
};

}  // namespace kv::tui
