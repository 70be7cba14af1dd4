/* What the shell's main window shows while a program runs, as its clerk sees
 * it: the program runs in the shell's process, on the shell's thread, while
 * the window lives on a thread of its own; it asks the window directly,
 * which answers as it is serviced meanwhile. With KV_TEST_WINDOW_LOG set, watch_window(NAME) appends
 * "NAME: enabled|disabled: STATUS TEXT" to that file; off Windows, or with
 * no main window, it does nothing. */
#ifndef WINDOW_WATCH_H
#define WINDOW_WATCH_H

#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>

static BOOL CALLBACK find_main_window(HWND window, LPARAM found) {
    wchar_t name[64];
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && GetClassNameW(window, name, 64) &&
        lstrcmpW(name, L"kvshellMainDialog") == 0) {
        *(HWND *)found = window;
        return FALSE;
    }
    return TRUE;
}

static void watch_window(const char *program) {
    const char *log = getenv("KV_TEST_WINDOW_LOG");
    HWND window = NULL;
    if (log == NULL) return;
    EnumWindows(find_main_window, (LPARAM)&window);
    if (window == NULL) return;
    HWND status = FindWindowExW(window, NULL, L"msctls_statusbar32", NULL);
    wchar_t wide[512] = L"";
    char text[1024] = "";
    if (status != NULL) GetWindowTextW(status, wide, 512);
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, (int)sizeof text, NULL, NULL);
    FILE *file = fopen(log, "ab");
    if (file == NULL) return;
    fprintf(file, "%s: %s: %s\n", program, IsWindowEnabled(window) ? "enabled" : "disabled", text);
    fclose(file);
}
#else
static void watch_window(const char *program) { (void)program; }
#endif

#endif
