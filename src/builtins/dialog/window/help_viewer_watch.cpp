#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/logic/help_request.hpp"

// F1's help, asked of the shell's thread, and the watch on the help viewer
// that runs beside the window.

namespace kv::dialog {

namespace {

constexpr UINT kViewerWatchMilliseconds = 500;

}  // namespace

void MainWindow::help(std::string_view topic) {
    if (const auto why = helpUnavailable(*context_)) {
        setStatus(*why);
        return;
    }
    // DSONLINE is a program (a site may replace the built-in one): it runs
    // on the shell's thread, as every program does.
    thread_.askShell([&] { requestHelp(*context_, topic); });
}

void MainWindow::startViewerWatch() {
    // A help viewer runs beside the window: its failure shows when it ends.
    ::SetTimer(window_, Timer::ViewerWatch, kViewerWatchMilliseconds, nullptr);
}

void MainWindow::viewerWatchDue() {
    // Not while the shell's thread runs DSONLINE for F1: the viewer's
    // state is the shell's then.
    if (serving_ && !thread_.askingShell())
        if (auto failed = helpViewerFailure(*context_)) setStatus(std::move(*failed));
}

}  // namespace kv::dialog
