// The interactive dialog of the Windows build: the main window
// (window_front_end.hpp).

#include <windows.h>

#include <cstdlib>

#include "builtins/dialog/interactive_dialog.hpp"
#include "builtins/dialog/logic/main_dialog.hpp"
#include "builtins/dialog/window/window_front_end.hpp"

namespace kv {

namespace {

/// Wine shows windows on an X display; without one, creating a window waits forever.
bool wineWithoutDisplay() {
    // ntdll is already loaded in every Windows process, so its handle is only looked up; Wine's
    // own ntdll is told apart by the extra export.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    if (!ntdll || !::GetProcAddress(ntdll, "wine_get_version")) return false;
    // Either variable is enough, and one set to an empty text still counts as set.
    return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

/// The process's window station shows windows (not a service's).
bool visibleDesktop() {
    USEROBJECTFLAGS flags{};
    DWORD needed = 0;
    // A failed query counts as a visible desktop, so only a definite answer rules the dialog out.
    if (!::GetUserObjectInformationW(::GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, &needed))
        return true;
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace

std::unique_ptr<Program> makeInteractiveDialog(BuiltinContext& context) {
    // The caller gets null where no window can show, before any front end is made.
    if (!interactiveDialogState().usable) return nullptr;
    return dialog::makeMainDialog(context, dialog::makeWindowFrontEnd(context));
}

void showInteractiveDialogAhead(const KvVariables& variables) {
    // A scripted dialog gets no window ahead of time, whatever the desktop.
    if (variables.dialogScript || !interactiveDialogState().usable) return;
    dialog::showWindowAhead();
}

void withdrawInteractiveDialogAhead() { dialog::withdrawWindowAhead(); }

std::string noInteractiveDialogReason() {
    return "no desktop for the dialog: the main window needs a visible desktop (under Wine, an X display)";
}

InteractiveDialogState interactiveDialogState() {
    InteractiveDialogState state;
    state.name = "window dialog";
    state.roomNeeded = "800x600";
    state.usable = visibleDesktop() && !wineWithoutDisplay();
    if (!state.usable) {
        // Both causes can hold at once; the missing display is then the one named.
        state.screen = wineWithoutDisplay() ? "Wine without DISPLAY" : "a desktop that shows no windows";
        // Leaves before the screen is measured, so bigEnough keeps its initial value here.
        return state;
    }
    // These are the primary monitor's sizes; 1024x600 is big enough, 1280x599 is not.
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    state.screen = "a window on a " + std::to_string(width) + "x" + std::to_string(height) + " desktop";
    state.bigEnough = width >= 800 && height >= 600;
    return state;
}

// No terminal dialog exists in this build, so the answer is the same for any argument.
bool terminalDialogShowsHelp(const std::optional<std::string>&) { return false; }

}  // namespace kv
