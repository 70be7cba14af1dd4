#include "builtins/dialog/window/main_window.hpp"

#include <commctrl.h>

#include "builtins/dialog/logic/help_request.hpp"
#include "builtins/dialog/logic/request_checks.hpp"
#include "builtins/dialog/logic/screen_texts.hpp"
#include "builtins/dialog/logic/typed_digits.hpp"
#include "builtins/dialog/window/foreground.hpp"
#include "builtins/dialog/window/wide_text.hpp"
#include "host/system/typed_input.hpp"

namespace kv::dialog {

namespace {

constexpr wchar_t kWindowClass[] = L"kvshellMainDialog";
constexpr int kCreationAttempts = 10;
constexpr DWORD kCreationPauseMilliseconds = 200;
constexpr UINT_PTR kViewerWatch = 1;
constexpr UINT kViewerWatchMilliseconds = 500;
/// Once the programs' console is hidden, the window's focus is given again.
constexpr UINT_PTR kFocusAgain = 2;
constexpr UINT kFocusAgainMilliseconds = 250;
/// The window's icon is given a little after the window has shown, while
/// the shell's thread is still starting: loading it took a good part of the
/// window's start under Wine (about 20 ms of it), and the window's own
/// drawing and the X server's mapping of it must not wait for it.
constexpr UINT_PTR kGiveIcon = 3;
constexpr UINT kGiveIconMilliseconds = 50;
constexpr std::string_view kHints = "F1 Help    F5 Refresh    Alt+underlined letter    Enter Choose    F10 Exit";

std::size_t slot(WidgetId id) { return static_cast<std::size_t>(id); }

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
                                    WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 800, 600, nullptr, nullptr,
                                    instance, this);
    }
    if (!window_) {
        creationFailure_ = "the main window could not be created (Windows error " + std::to_string(::GetLastError()) + ")";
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
    ::SetTimer(window_, kGiveIcon, kGiveIconMilliseconds, nullptr);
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
        if (HANDLE icon = ::LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, size.width, size.height, LR_SHARED))
            ::SendMessageW(window_, WM_SETICON, size.which, reinterpret_cast<LPARAM>(icon));
}

void MainWindow::attach(BuiltinContext& context, DialogTranscript* transcript) {
    context_ = &context;
    transcript_ = transcript;
}

void MainWindow::detach() {
    serving_ = false;
    ::ShowWindow(window_, SW_HIDE);
    context_ = nullptr;
    transcript_ = nullptr;
}

void MainWindow::open() {
    for (const Widget& w : widgets()) {
        if (w.kind != Widget::Kind::Field) continue;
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

void MainWindow::selectFolder(std::string_view name) {
    if (!folders_.selectNamed(name)) return;
    filling_ = true;
    parts_.showFolders(folders_);
    filling_ = false;
    if (const auto* entry = folders_.selectedEntry()) parts_.setText(WidgetId::FolderName, entry->name);
}

void MainWindow::discardTypedInput() {
    kv::discardTypedInput();  // the console's, typed after its program ended
    WindowThread::discardQueuedInput();
}

void MainWindow::show(std::string status) {
    setStatus(std::move(status));
    ::EnableWindow(window_, TRUE);
    serving_ = true;
    consoleShown_ = false;
    // The keyboard comes back from the programs' console while the
    // console still has it, and only then is the console hidden: a
    // console hidden first drops the keyboard to no window, and under
    // Wine that drop may reach the X server after the window's own,
    // earlier dated, request for it, which the server then ignores.
    takeKeyboard();
    MSG pending{};
    ::PeekMessageW(&pending, nullptr, 0, 0, PM_NOREMOVE);  // Wine sends its X requests while it looks
    console_.hide();
    // Asked again once the console's hiding has long been done, with a
    // fresh date: whatever order the two reached the server in, the
    // window ends with the keyboard. Not once the clerk has typed or
    // clicked: the keyboard is here then, and a request dated after a key
    // still on its way would make the X server ignore the one of a box
    // that key opens.
    clerkActed_ = false;
    ::SetTimer(window_, kFocusAgain, kFocusAgainMilliseconds, nullptr);
    ::UpdateWindow(window_);
    // A help viewer runs beside the window: its failure shows when it ends.
    ::SetTimer(window_, kViewerWatch, kViewerWatchMilliseconds, nullptr);
}

/// The window in front with the keyboard, in the part that had it.
/// Under Wine without a window manager the X keyboard focus follows only
/// a focus given to the window itself, not to one of its parts.
void MainWindow::takeKeyboard() {
    bringToFront(window_);
    ::SetFocus(window_);
    focus(focus_);
}

/// The same once more, where the clerk may have begun to type: the part
/// that has the keyboard keeps it, and what it holds is not selected.
void MainWindow::takeKeyboardAgain() {
    const HWND part = ::GetFocus();
    bringToFront(window_);
    ::SetFocus(window_);
    ::SetFocus(part != nullptr && ::IsChild(window_, part) ? part : parts_.part(focus_));
}

std::optional<Request> MainWindow::serve() {
    raised_.reset();
    MSG message{};
    while (!raised_) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) break;  // the session ends
        if (WindowThread::clerksInput(message)) clerkActed_ = true;
        if (!preTranslate(message) && !::IsDialogMessageW(window_, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        markDefaultButton();
    }
    if (const auto focused = focusedPart()) focus_ = *focused;
    return raised_;
}

void MainWindow::store(DataBlock& block) const {
    if (changed(WidgetId::DataPath)) block.dataPath.set(parts_.text(WidgetId::DataPath));
    if (changed(WidgetId::FolderName)) block.folderName.set(parts_.text(WidgetId::FolderName));
    if (changed(WidgetId::FunctionCode)) storeTypedDigits(block.functionCode, parts_.text(WidgetId::FunctionCode));
    if (changed(WidgetId::DialogNumber)) storeTypedDigits(block.dialogNumber, parts_.text(WidgetId::DialogNumber));
    folders_.store(block);
}

void MainWindow::leave(bool last) {
    serving_ = false;
    raised_.reset();
    ::KillTimer(window_, kViewerWatch);
    ::KillTimer(window_, kFocusAgain);
    if (last) {
        ::ShowWindow(window_, SW_HIDE);
        return;
    }
    // The shell works: the window takes no input meanwhile (its thread
    // drops the clerk's keys and clicks), and goes on painting.
    ::EnableWindow(window_, FALSE);
}

void MainWindow::programsStart() {
    if (consoleShown_) return;
    consoleShown_ = true;
    setStatus(std::string(kProgramRunning));
    ::UpdateWindow(window_);
    // A program that shows a window of its own (a viewer, a PDF tool) may take the front.
    ::AllowSetForegroundWindow(ASFW_ANY);
    console_.show();
}

void MainWindow::showNotice(std::string_view title, std::string_view text, bool error) {
    messageBox(title, text, MB_OK | (error ? MB_ICONERROR : 0));
}

void MainWindow::note(std::string_view title, std::string_view text) { messageBox(title, text, MB_OK); }

bool MainWindow::ask(std::string_view title, std::string_view text) {
    return messageBox(title, text, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

void MainWindow::help(std::string_view topic) {
    if (const auto why = helpUnavailable(*context_)) {
        setStatus(*why);
        return;
    }
    // DSONLINE is a program (a site may replace the built-in one): it runs
    // on the shell's thread, as every program does.
    thread_.askShell([&] { requestHelp(*context_, topic); });
}

void MainWindow::sizeToFit() {
    const SIZE minimum = parts_.minimumClientSize();
    RECT frame{0, 0, minimum.cx + minimum.cx / 8, minimum.cy + minimum.cy / 4};
    ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
    ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->created_) return self->handle(message, w, l);
    return ::DefWindowProcW(window, message, w, l);
}

LRESULT MainWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_SIZE: parts_.place(); return 0;
    case WM_GETMINMAXINFO: {
        const SIZE minimum = parts_.minimumClientSize();
        RECT frame{0, 0, minimum.cx, minimum.cy};
        ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
        auto* info = reinterpret_cast<MINMAXINFO*>(l);
        info->ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    case WM_DPICHANGED: {
        parts_.applyFont();
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        ::SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(l) == parts_.decoration(Decoration::Warning)) {
            const auto dc = reinterpret_cast<HDC>(w);
            ::SetTextColor(dc, RGB(192, 0, 0));
            ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED) {
            if (const auto id = partWithId(LOWORD(w))) activate(*id, true);
            return 0;
        }
        if (HIWORD(w) == EN_MAXTEXT) {  // typing stopped at the field's limit: said, not silent
            if (const auto id = partWithId(LOWORD(w))) setStatus(fieldFullNote(*id));
            return 0;
        }
        break;
    case WM_NOTIFY: return notified(*reinterpret_cast<const NMHDR*>(l));
    case WM_TIMER:
        // Not while the shell's thread runs DSONLINE for F1: the viewer's
        // state is the shell's then.
        if (w == kViewerWatch && serving_ && !thread_.askingShell())
            if (auto failed = helpViewerFailure(*context_)) setStatus(std::move(*failed));
        if (w == kGiveIcon) {
            ::KillTimer(window_, kGiveIcon);
            giveIcon();
        }
        if (w == kFocusAgain) {
            ::KillTimer(window_, kFocusAgain);
            const bool inputWaiting = HIWORD(::GetQueueStatus(QS_INPUT)) != 0;
            if (serving_ && !clerkActed_ && !inputWaiting && ::GetForegroundWindow() == window_) takeKeyboardAgain();
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            if (const auto focused = focusedPart()) focus_ = *focused;
        } else if (serving_) {
            ::SetFocus(parts_.part(focus_));
        }
        return 0;
    case DM_GETDEFID:  // asked by the dialog keys' handling when the keyboard moves
        if (const auto focused = focusedPart())
            if (const auto button = enterPresses(*focused))
                return MAKELRESULT(kFirstPartId + static_cast<int>(*button), DC_HASDEFID);
        return 0;
    case WM_CLOSE:  // the close box and Alt+F4 are Exit
        if (serving_) raised_ = Request::Exit;
        return 0;
    default: break;
    }
    return ::DefWindowProcW(window_, message, w, l);
}

LRESULT MainWindow::notified(const NMHDR& header) {
    if (header.hwndFrom != parts_.part(WidgetId::FolderList)) return 0;
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (!filling_ && (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED)) folderChosen();
    } else if (header.code == NM_DBLCLK) {
        if (parts_.selectedFolder()) activate(WidgetId::Open, false);
    }
    return 0;
}

bool MainWindow::preTranslate(const MSG& message) {
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
    // Alt+letter is taken as the character it makes, after the system has
    // seen the key go down: taken earlier, the Alt key's release alone
    // would open the window menu.
    if (message.message == WM_SYSCHAR) return hotkey(static_cast<unsigned>(message.wParam));
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    const auto key = static_cast<unsigned>(message.wParam);
    if (key >= VK_F1 && key <= VK_F12) return functionKey(static_cast<int>(key - VK_F1 + 1));
    if (message.message == WM_SYSKEYDOWN) return false;
    if (key == VK_RETURN) {
        setStatus({});
        enterKey();
        return true;
    }
    if (key == VK_ESCAPE) return true;  // nothing to close: notes close themselves
    if (key != VK_TAB && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) setStatus({});
    return false;
}

bool MainWindow::functionKey(int number) {
    setStatus({});
    if (number == 1) {
        act(helpFor(focusedPart().value_or(focus_), folders_));
        return true;
    }
    if (const auto id = widgetForFunctionKey(number)) {
        activate(*id, false);
        return true;
    }
    return false;
}

bool MainWindow::hotkey(unsigned character) {
    if (character > 0x7F) return false;
    const auto id = widgetForHotkey(static_cast<char32_t>(character));
    if (!id) return false;
    setStatus({});
    activate(*id, false);
    return true;
}

void MainWindow::enterKey() {
    const auto focused = focusedPart();
    if (!focused) return;
    if (const auto button = enterPresses(*focused))
        activate(*button, *button == *focused);
    else
        ::SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);  // a field without a button: the next part
}

std::optional<WidgetId> MainWindow::enterPresses(WidgetId focused) {
    switch (widget(focused).kind) {
    case Widget::Kind::Field: return appliedBy(focused);
    case Widget::Kind::List: return WidgetId::Open;
    case Widget::Kind::Button: return focused;
    }
    return std::nullopt;
}

/// Only the button that Enter presses looks like the default one (none in
/// the function code field); drawn anew when the keyboard moves.
void MainWindow::markDefaultButton() {
    const HWND focusedControl = ::GetFocus();
    if (focusedControl == markedFocus_) return;
    markedFocus_ = focusedControl;
    const auto focused = parts_.partOf(focusedControl);
    const std::optional<WidgetId> pressed = focused ? enterPresses(*focused) : std::nullopt;
    for (const Widget& w : widgets()) {
        if (w.kind != Widget::Kind::Button) continue;
        const LONG_PTR style = w.id == pressed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        ::SendMessageW(parts_.part(w.id), BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
    }
}

void MainWindow::activate(WidgetId id, bool takeFocus) {
    if (!serving_) return;
    if (widget(id).kind != Widget::Kind::Button || takeFocus) focus(id);
    if (widget(id).kind != Widget::Kind::Button) return;
    const SystemText dataPath = parts_.typedText(WidgetId::DataPath);
    const SystemText folderName = parts_.typedText(WidgetId::FolderName);
    FormValues values{dataPath.text, folderName.text, parts_.text(WidgetId::FunctionCode), dataPath.whole,
                      folderName.whole};
    const Outcome outcome = checkedRequest(id, values, folders_);
    if (values.folderName != parts_.text(WidgetId::FolderName)) parts_.setText(WidgetId::FolderName, values.folderName);
    if (values.functionCode != parts_.text(WidgetId::FunctionCode))
        parts_.setText(WidgetId::FunctionCode, values.functionCode);
    act(outcome);
}

void MainWindow::act(const Outcome& outcome) {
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

int MainWindow::messageBox(std::string_view title, std::string_view text, UINT style) {
    if (!(style & MB_ICONMASK)) style |= title.rfind("Error", 0) == 0 ? MB_ICONERROR : MB_ICONINFORMATION;
    const int answer =
        ::MessageBoxW(window_, wideText(text).c_str(), wideText(title).c_str(), style | MB_SETFOREGROUND);
    // The box gives its owner back its input when it closes; while the
    // shell works the window stays without.
    if (!serving_ && window_) ::EnableWindow(window_, FALSE);
    return answer;
}

}  // namespace kv::dialog
