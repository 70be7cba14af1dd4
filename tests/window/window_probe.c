/* Asks kvshell's main window, from another process of the same Wine
 * session, what only Win32 can tell, or does to it what a clerk's mouse would:
 *   window_probe default   the buttons drawn as the default one, a line each,
 *                          as "default: LABEL" (no line when there is none)
 *   window_probe status    the status bar's text, as "status: TEXT"
 *   window_probe size W H  sizes the window to W x H pixels, as dragging its
 *                          edge does
 *   window_probe repaint   has the whole window drawn anew
 *   window_probe console   the text that kvshell.exe's console shows, its
 *                          rows as lines (what its programs wrote there)
 *   window_probe move X Y  moves the window to X, Y, as dragging its title does
 *   window_probe answer    asks the window for an answer, as the system does
 *                          (SendMessageTimeout, 1 s): "answered" or
 *                          "no answer", then ", hung" when the system takes
 *                          it for hung (IsHungAppWindow)
 * Exit status 0, or 1 when there is no main window. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

static BOOL CALLBACK print_default_button(HWND control, LPARAM unused) {
    (void)unused;
    wchar_t name[32];
    if (!GetClassNameW(control, name, 32) || lstrcmpiW(name, L"Button") != 0) return TRUE;
    if ((GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) != BS_DEFPUSHBUTTON) return TRUE;
    wchar_t label[128] = L"";
    char text[256] = "";
    GetWindowTextW(control, label, 128);
    /* Without the mnemonic's marker: the label as drawn. */
    int to = 0;
    for (int from = 0; label[from]; ++from)
        if (label[from] != L'&') label[to++] = label[from];
    label[to] = 0;
    WideCharToMultiByte(CP_UTF8, 0, label, -1, text, (int)sizeof text, NULL, NULL);
    printf("default: %s\n", text);
    return TRUE;
}

/* The rows of the console of the process that owns `window`, as UTF-8 lines. */
static int print_console(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    FreeConsole();
    if (!AttachConsole(process)) return 1;
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                NULL, OPEN_EXISTING, 0, NULL);
    CONSOLE_SCREEN_BUFFER_INFO info;
    static char text[200 * 100 * 4];
    size_t used = 0;
    if (screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(screen, &info)) {
        for (SHORT row = info.srWindow.Top; row <= info.srWindow.Bottom && used + 1024 < sizeof text; ++row) {
            wchar_t wide[512];
            DWORD read = 0;
            const COORD at = {info.srWindow.Left, row};
            const DWORD width = (DWORD)(info.srWindow.Right - info.srWindow.Left + 1);
            ReadConsoleOutputCharacterW(screen, wide, width < 512 ? width : 511, at, &read);
            while (read > 0 && wide[read - 1] == L' ') --read;
            used += (size_t)WideCharToMultiByte(CP_UTF8, 0, wide, (int)read, text + used, 1000, NULL, NULL);
            text[used++] = '\n';
        }
    }
    if (screen != INVALID_HANDLE_VALUE) CloseHandle(screen);
    FreeConsole();
    fwrite(text, 1, used, stdout);
    return 0;
}

int main(int argc, char **argv) {
    HWND window = FindWindowW(L"kvshellMainDialog", NULL);
    if (window == NULL) return 1;
    if (argc == 2 && strcmp(argv[1], "default") == 0) {
        EnumChildWindows(window, print_default_button, 0);
    } else if (argc == 2 && strcmp(argv[1], "status") == 0) {
        wchar_t wide[512] = L"";
        char text[1024] = "";
        HWND status = FindWindowExW(window, NULL, L"msctls_statusbar32", NULL);
        /* Asked of the bar itself: across processes GetWindowText gives a
         * window's caption only, which a status bar does not use. */
        DWORD_PTR length = 0;
        if (status != NULL)
            SendMessageTimeoutW(status, WM_GETTEXT, 512, (LPARAM)wide, SMTO_ABORTIFHUNG, 5000, &length);
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, (int)sizeof text, NULL, NULL);
        printf("status: %s\n", text);
    } else if (argc == 4 && strcmp(argv[1], "size") == 0) {
        SetWindowPos(window, NULL, 0, 0, atoi(argv[2]), atoi(argv[3]),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (argc == 4 && strcmp(argv[1], "move") == 0) {
        SetWindowPos(window, NULL, atoi(argv[2]), atoi(argv[3]), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (argc == 2 && strcmp(argv[1], "answer") == 0) {
        DWORD_PTR result = 0;
        const LRESULT answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result);
        printf("%s%s\n", answered ? "answered" : "no answer", IsHungAppWindow(window) ? ", hung" : "");
    } else if (argc == 2 && strcmp(argv[1], "console") == 0) {
        if (print_console(window) != 0) return 1;
    } else if (argc == 2 && strcmp(argv[1], "repaint") == 0) {
        RedrawWindow(window, NULL, NULL,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    } else {
        fprintf(stderr,
                "usage: window_probe default | status | size W H | move X Y | answer | console | repaint\n");
        return 2;
    }
    fflush(stdout);
    return 0;
}
