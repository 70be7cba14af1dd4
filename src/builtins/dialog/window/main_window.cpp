#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/logic/screen_texts.hpp"
#include "builtins/dialog/window/wide_text.hpp"

// The window's class and its creation; the rest of the class stands in the
// files main_window.hpp names.

namespace kv::dialog {

namespace {

constexpr wchar_t kWindowClass[] = L"kvshellMainDialog";
constexpr int kCreationAttempts = 10;
constexpr DWORD kCreationPauseMilliseconds = 200;
/// The window's icon is given a little after the window has shown, while
/// the shell's thread is still starting: loading it took a good part of the
/// window's start under Wine (about 20 ms of it), and the window's own
/// drawing and the X server's mapping of it must not wait for it.
constexpr UINT kGiveIconMilliseconds = 50;

}  // namespace

MainWindow::~MainWindow() {
    if (window_) ::DestroyWindow(window_);
}

bool MainWindow::create() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MainWindow::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassExW(&windowClass);
    // The first window of a new session may find the session's desktop
    // still starting (seen under Wine): a few more tries before the
    // dialog gives up.
    for (int attempt = 0; attempt < kCreationAttempts && !window_; ++attempt) {
        if (attempt > 0) ::Sleep(kCreationPauseMilliseconds);
        window_ = ::CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, wideText(kDialogTitle).c_str(),
                                    WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, nullptr,
                                    nullptr, instance, this);
    }
    if (!window_) {
        creationFailure_ =
            "the main window could not be created (Windows error " + std::to_string(::GetLastError()) + ")";
        return false;
    }
    parts_.prepare(window_);
    sizeToFit();
    parts_.create();  // at the size fitted: no control moves before the window shows
    created_ = true;
    // Shown at once, while the shell starts: it takes no input until the
    // dialog's first turn.
    setStatus(std::string(kShellStarting));
    ::EnableWindow(window_, FALSE);
    ::ShowWindow(window_, SW_SHOWNORMAL);
    ::SetTimer(window_, Timer::GiveIcon, kGiveIconMilliseconds, nullptr);
    return true;
}

void MainWindow::giveIcon() const {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // The icon resource (kvshell.rc) in the two sizes the system shows: the title bar's and the task bar's.
    const struct {
        WPARAM which;
        int width, height;
    } sizes[] = {{ICON_SMALL, ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)},
                 {ICON_BIG, ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)}};
    for (const auto& size : sizes)
        if (HANDLE icon =
                ::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size.width, size.height, LR_SHARED))
            ::SendMessageW(window_, WM_SETICON, size.which, reinterpret_cast<LPARAM>(icon));
}

void MainWindow::iconDue() {
    ::KillTimer(window_, Timer::GiveIcon);
    giveIcon();
}

void MainWindow::sizeToFit() {
    const SIZE minimum = parts_.minimumClientSize();
    RECT frame{0, 0, minimum.cx + minimum.cx / 8, minimum.cy + minimum.cy / 4};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kv::dialog
