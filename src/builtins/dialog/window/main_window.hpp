#pragma once
// The main window: the dialog's parts as native controls, the clerk's keys
// and clicks, the notes and questions as message boxes, and the programs'
// console beside it. Everything here runs on the window's own thread
// (window_thread.hpp); the front end (window_front_end.cpp) hands it the
// dialog's calls from the shell's thread.
//
// One class, its jobs in files of their own: main_window.cpp (the window's
// class and creation), window_session.cpp (the turns), window_form.cpp (the
// fields, the list, the parts activated, the status line), window_procedure.cpp
// (the system's messages), window_keys.cpp (the key routing),
// keyboard_handoff.cpp (the keyboard back from the console, and its timer),
// help_viewer_watch.cpp (F1 and the viewer's watch), message_boxes.cpp.

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "builtins/dialog/logic/folder_selection.hpp"
#include "builtins/dialog/logic/outcome.hpp"
#include "builtins/dialog/window/program_console.hpp"
#include "builtins/dialog/window/window_parts.hpp"
#include "builtins/dialog/window/window_thread.hpp"
#include "builtins/services/builtin_context.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class MainWindow : public Prompts {
public:
    explicit MainWindow(WindowThread& thread) : thread_(thread) {}
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Makes the window and shows it at once, saying that the shell is
    /// starting and taking no input; false (with the system's error kept)
    /// when it cannot be made.
    bool create();
    bool created() const { return window_ != nullptr; }
    /// Why create() failed, for the line kvshell says before the dialog's error.
    const std::string& creationFailure() const { return creationFailure_; }

    /// The dialog run-time that drives the window from now on.
    void attach(BuiltinContext& context, DialogTranscript* transcript);
    /// A new dialog: every field empty, the focus on the folder list.
    void open();
    void load(const DataBlock& block);
    void show(std::string status);
    std::optional<Request> serve();
    void store(DataBlock& block) const;
    void leave(bool last);
    void programsStart();
    void discardTypedInput();
    void selectFolder(std::string_view name);
    void showNotice(std::string_view title, std::string_view text, bool error);
    /// No dialog run-time drives the window any more: it is hidden.
    void detach();

    void note(std::string_view title, std::string_view text) override;
    bool ask(std::string_view title, std::string_view text) override;
    void help(std::string_view topic) override;

private:
    /// The window's timers, each due in the file of its job.
    enum Timer : UINT_PTR { ViewerWatch = 1, KeyboardAgain = 2, GiveIcon = 3 };

    // The window's creation (main_window.cpp).
    /// Gives the window its icon, once it has shown (create()).
    void giveIcon() const;
    void iconDue();
    /// A little more than the minimum, so that the list shows a fair number of folders.
    void sizeToFit();

    // The keyboard hand-off (keyboard_handoff.cpp).
    /// The keyboard from the programs' console to the window, at each turn.
    void handKeyboardBack();
    void takeKeyboard();
    void takeKeyboardAgain();
    void keyboardAgainDue();

    // The help viewer's watch (help_viewer_watch.cpp).
    void startViewerWatch();
    void viewerWatchDue();

    // The window procedure (window_procedure.cpp).
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void timerDue(WPARAM timer);
    LRESULT notified(const NMHDR& header);

    // The key routing (window_keys.cpp).
    /// Keys that mean the same here as in the terminal dialog; true when taken.
    bool preTranslate(const MSG& message);
    bool functionKey(int number);
    bool hotkey(unsigned character);
    void enterKey();
    /// The button Enter presses while `focused` has the keyboard, if any.
    static std::optional<WidgetId> enterPresses(WidgetId focused);
    void markDefaultButton();

    // The form (window_form.cpp).
    /// A button pressed (its request, checked first) or a part entered.
    void activate(WidgetId id, bool takeFocus);
    void act(const Outcome& outcome);
    /// The clerk chose a folder in the list: it is also the one New and Remove act on.
    void folderChosen();
    void focus(WidgetId id);
    std::optional<WidgetId> focusedPart() const;
    static std::optional<WidgetId> partWithId(int id);
    void loadField(WidgetId id, std::string_view text);
    bool changed(WidgetId id) const;
    void setStatus(std::string text);

    // The message boxes (message_boxes.cpp).
    int messageBox(std::string_view title, std::string_view text, UINT style);

    WindowThread& thread_;
    BuiltinContext* context_ = nullptr;
    DialogTranscript* transcript_ = nullptr;
    HWND window_ = nullptr;
    WindowParts parts_;
    FolderSelection folders_;
    std::array<std::string, kPartCount> loaded_{};  ///< each field's text as the block had it
    std::optional<Request> raised_;
    WidgetId focus_ = WidgetId::FolderList;
    HWND markedFocus_ = nullptr;  ///< where the keyboard was when the default button was last marked
    ProgramConsole console_;
    std::string status_;
    std::string creationFailure_;
    bool created_ = false;
    bool serving_ = false;       ///< the clerk has the window (between serve and leave)
    bool clerkActed_ = false;    ///< a key or a click reached the window since it last showed
    bool filling_ = false;       ///< the list is being filled: its changes are not the clerk's
    bool consoleShown_ = false;  ///< programs run: their console is shown
};

}  // namespace kv::dialog
