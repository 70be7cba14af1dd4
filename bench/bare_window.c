/* The references for the window's start under Wine: bare Win32 console
 * programs (as kvshell.exe is one) that show one window and wait until it is
 * closed or killed.
 *
 * Built plain, as bench_bare_window.exe, it shows an empty window titled
 * "bare window". Built with BARE_DIALOG and kvshell.exe's manifest, as
 * bench_bare_dialog.exe, it shows "bare dialog": the main window's kinds and
 * number of parts (10 labels, 4 edit fields, a list view, 21 buttons and a
 * status bar, current common controls, the message font), placed in a plain
 * grid, and nothing of the shell. */
#include <windows.h>
#ifdef BARE_DIALOG
#include <commctrl.h>
#endif

static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, w, l);
}

#ifdef BARE_DIALOG
enum { kLabels = 10, kFields = 4, kButtons = 21 };

static HWND part(HWND window, const wchar_t* windowClass, DWORD style, DWORD exStyle, int index) {
    const int x = 8 + (index % 4) * 190, y = 8 + (index / 4) * 40;
    return CreateWindowExW(exStyle, windowClass, L"Part", WS_CHILD | WS_VISIBLE | style, x, y, 180, 30,
                           window, (HMENU)(INT_PTR)(100 + index), GetModuleHandleW(NULL), NULL);
}

static void makeParts(HWND window) {
    INITCOMMONCONTROLSEX classes = {sizeof classes,
                                    ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    NONCLIENTMETRICSW metrics;
    ZeroMemory(&metrics, sizeof metrics);
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HWND parts[kLabels + kFields + 1 + kButtons + 1];
    int count = 0;
    for (int i = 0; i < kLabels; ++i, ++count) parts[count] = part(window, WC_STATICW, SS_LEFT, 0, count);
    for (int i = 0; i < kFields; ++i, ++count)
        parts[count] = part(window, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, count);
    parts[count] = part(window, WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER,
                        WS_EX_CLIENTEDGE, count);
    ++count;
    for (int i = 0; i < kButtons; ++i, ++count)
        parts[count] = part(window, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0, count);
    parts[count++] = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0,
                                     0, 0, window, NULL, GetModuleHandleW(NULL), NULL);
    for (int i = 0; i < count; ++i) SendMessageW(parts[i], WM_SETFONT, (WPARAM)font, FALSE);
}
#define TITLE L"bare dialog"
#define WIDTH 800
#define HEIGHT 600
#define BACKGROUND GetSysColorBrush(COLOR_BTNFACE)
#else
#define TITLE L"bare window"
#define WIDTH 400
#define HEIGHT 300
#define BACKGROUND NULL
#endif

int main(void) {
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(NULL);
    windowClass.hbrBackground = BACKGROUND;
    windowClass.lpszClassName = L"bareWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"bareWindow", TITLE, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                WIDTH, HEIGHT, NULL, NULL, windowClass.hInstance, NULL);
    if (window == NULL) return 1;
#ifdef BARE_DIALOG
    makeParts(window);
#endif
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
