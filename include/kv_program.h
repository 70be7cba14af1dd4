/* The program interface of kvshell, for people who write the suite's programs.
 *
 * A program is a shared object NAME.so (on Windows a DLL, NAME.dll) in a
 * folder of KV_PATH. Its entry is an exported C function whose symbol is the program name encoded as a COBOL
 * PROGRAM-ID is (letters, digits and '_' kept; '-' becomes "__"; any other
 * byte '_' and two upper-case hex digits; a leading digit gets a '_' prefix):
 * "XFER-MENU" is XFER__MENU in XFER-MENU.so.
 *
 *     KV_ENTRY int XFER__MENU(void *launch_block) { ... return 0; }
 *
 * It receives one pointer per block, in the order of the call, and may write
 * into each; its return value becomes the shell's return code. A program is
 * unloaded after most calls, so its next call starts afresh.
 */
#ifndef KV_PROGRAM_H
#define KV_PROGRAM_H

#ifdef __cplusplus
#define KV_EXTERN_C extern "C"
#else
#define KV_EXTERN_C
#endif

#ifdef _WIN32
#define KV_ENTRY KV_EXTERN_C __declspec(dllexport)
#else
#define KV_ENTRY KV_EXTERN_C __attribute__((visibility("default")))
#endif

/* The launch block, the one parameter of every program the shell launches:
 * offset and width in bytes of the fields a program works with (the rest are
 * unused: the shell only resets or blanks them). Text fields are left-aligned
 * and blank-padded; digit fields are ASCII digits with leading zeros. */
enum {
    KV_LAUNCH_BLOCK_SIZE = 854,
    KV_LAUNCH_PROGRAM_FOLDER = 0,
    KV_LAUNCH_PROGRAM_FOLDER_WIDTH = 100,
    KV_LAUNCH_DATA_PATH = 100,
    KV_LAUNCH_DATA_PATH_WIDTH = 100,
    KV_LAUNCH_DATA_NAME = 200,
    KV_LAUNCH_DATA_NAME_WIDTH = 100,
    KV_LAUNCH_MASTER_FILE = 300,
    KV_LAUNCH_MASTER_FILE_WIDTH = 50,
    KV_LAUNCH_USER = 450,
    KV_LAUNCH_USER_WIDTH = 10,
    KV_LAUNCH_SECOND_USER = 460,
    KV_LAUNCH_SECOND_USER_WIDTH = 10,
    KV_LAUNCH_ACCESS_LEVEL = 470,
    KV_LAUNCH_ACCESS_LEVEL_WIDTH = 1, /* digit */
    KV_LAUNCH_FUNCTION_CODE = 471,
    KV_LAUNCH_FUNCTION_CODE_WIDTH = 4, /* digits */
    KV_LAUNCH_YEAR = 477,
    KV_LAUNCH_YEAR_WIDTH = 4, /* digits */
    KV_LAUNCH_DIALOG_NUMBER = 635,
    KV_LAUNCH_DIALOG_NUMBER_WIDTH = 10, /* digits */
};

/* Calls a program by name exactly as the shell does. *found (when not null)
 * is set to 1 or 0; the result is the program's, 0 when it was not found.
 * kv_cancel unloads a program by name, so that its next call starts afresh. */
#if defined(_WIN32) && !defined(KV_BUILDING_SHELL)
/* On Windows a DLL cannot leave these to the loader (the executable that
 * loads it may be kvshell.exe or another host), so it asks the executable of
 * its process for them. */
#include <windows.h>
static inline FARPROC kv_host_function(const char *name) {
    return GetProcAddress(GetModuleHandleA(NULL), name);
}
static inline int kv_call(const char *name, int count, void **blocks, int *found) {
    typedef int (*kv_call_type)(const char *, int, void **, int *);
    kv_call_type call = (kv_call_type)(void (*)(void))kv_host_function("kv_call");
    if (call == NULL) {
        if (found != NULL) *found = 0;
        return 0;
    }
    return call(name, count, blocks, found);
}
static inline void kv_cancel(const char *name) {
    typedef void (*kv_cancel_type)(const char *);
    kv_cancel_type cancel = (kv_cancel_type)(void (*)(void))kv_host_function("kv_cancel");
    if (cancel != NULL) cancel(name);
}
#else
KV_EXTERN_C int kv_call(const char *name, int count, void **blocks, int *found);
KV_EXTERN_C void kv_cancel(const char *name);
#endif

#endif
