#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/window/foreground.hpp"
#include "builtins/dialog/window/wide_text.hpp"

// The notes and questions, as message boxes owned by the window.

namespace kv::dialog {

void MainWindow::showNotice(std::string_view title, std::string_view text, bool error) {
    messageBox(title, text, MB_OK | (error ? MB_ICONERROR : 0));
}

void MainWindow::note(std::string_view title, std::string_view text) { messageBox(title, text, MB_OK); }

bool MainWindow::ask(std::string_view title, std::string_view text) {
    return messageBox(title, text, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

int MainWindow::messageBox(std::string_view title, std::string_view text, UINT style) {
    if (!(style & MB_ICONMASK)) style |= title.rfind("Error", 0) == 0 ? MB_ICONERROR : MB_ICONINFORMATION;
    // Else the X server may ignore the box's request for the keyboard.
    if (window_) dateFocusRequestsFromNow(window_);
    const int answer =
        ::MessageBoxW(window_, wideText(text).c_str(), wideText(title).c_str(), style | MB_SETFOREGROUND);
    // The box gives its owner back its input when it closes; while the
    // shell works the window stays without.
    if (!serving_ && window_) ::EnableWindow(window_, FALSE);
    return answer;
}

}  // namespace kv::dialog
