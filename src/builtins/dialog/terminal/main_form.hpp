#pragma once
// The main dialog's state and behaviour without a terminal: focus, the
// editable fields, the folder list, and what each key or click comes to.

#include <string>

#include "builtins/dialog/terminal/folder_list.hpp"
#include "builtins/dialog/terminal/input.hpp"
#include "builtins/dialog/terminal/layout.hpp"
#include "builtins/dialog/terminal/line_editor.hpp"
#include "builtins/dialog/terminal/logic_names.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class MainForm {
public:
    MainForm();

    /// Shows the data block as the shell left it; focus and selection stay.
    void load(const DataBlock& block);
    /// Writes what the user changed (edited fields, list selection).
    void store(DataBlock& block) const;

    Outcome handle(const Input& input, const Layout& layout);

    WidgetId focus() const { return focus_; }
    /// The last key typed into the focused field found it full.
    bool typingStopped() const {
        return widget(focus_).kind == Widget::Kind::Field && editor(focus_).stoppedAtLimit();
    }
    void setFocus(WidgetId id);
    /// The folder of that name chosen in the list, as a clerk chooses it
    /// (the folder name field then holds it); nothing when it is not listed.
    void chooseFolder(std::string_view name);
    const LineEditor& editor(WidgetId field) const;
    LineEditor& editor(WidgetId field);
    FolderList& folders() { return folders_; }
    const FolderList& folders() const { return folders_; }
    /// The help page for the focused part.
    std::string_view helpTopic() const { return widget(focus_).helpTopic; }

private:
    Outcome activate(WidgetId id, bool takeFocus = true);
    /// The clerk's request, or why the shell would refuse it, said before it is asked.
    Outcome checked(WidgetId id);
    Outcome handleField(const Input& input);
    Outcome click(const Input& input, const Layout& layout);
    void moveFocus(int step);
    void selectFolder(std::size_t position);

    WidgetId focus_ = WidgetId::FolderList;
    LineEditor dataPath_;
    LineEditor folderName_;
    LineEditor functionCode_;
    LineEditor dialogNumber_;
    FolderList folders_;
};

}  // namespace kv::dialog
