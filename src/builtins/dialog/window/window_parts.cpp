/*
 * Creates, places and fills the window's controls, which are found by WidgetId or Decoration.
 * prepare() has to run first: it makes the fonts and the status bar, whose height the layout
 * needs; create() then makes the other controls at their computed places. Later size changes go
 * through place() and font changes through applyFont(), and both rely on layOut() to recompute
 * layout_ when the client size or the font handle differs. The remaining methods carry texts, the
 * folder rows and the selection between the controls and the dialog's byte strings.
 */
#include "builtins/dialog/window/window_parts.hpp"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "builtins/dialog/logic/screen_texts.hpp"
#include "builtins/dialog/window/wide_text.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

namespace {

constexpr int kStatusBarId = 3000;
constexpr int kLabelIdOffset = 500;

/// How many characters the clerk may type into a field: what the shell keeps.
int fieldLimit(WidgetId id) { return static_cast<int>(typedLimit(id)); }

bool digitField(WidgetId id) { return id == WidgetId::FunctionCode || id == WidgetId::DialogNumber; }

/// A system function that older systems lack, looked up by name.
template <typename Function>
Function userFunction(const char* name) {
    // Null when the system lacks the function, so callers test the result before they call it. The
    // step through void* avoids compiler warnings about casting between unrelated function types.
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name)));
}

LOGFONTW messageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    // The system reads cbSize to learn which form of the structure it was given, so it is set
    // before either call.
    metrics.cbSize = sizeof metrics;
    using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    if (const auto forDpi = userFunction<ForDpi>("SystemParametersInfoForDpi");
        forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return metrics.lfMessageFont;
    }
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HDC screen = ::GetDC(nullptr);
    const int systemDpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // The older call answers for the system's DPI, so the height is scaled to the window's. A
    // height of -12 at 96 DPI becomes -12 * 144 / 96 = -18 for a window at 144.
    if (systemDpi > 0)
        metrics.lfMessageFont.lfHeight =
            ::MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), systemDpi);
    return metrics.lfMessageFont;
}

}  // namespace

// Asks for the window's own DPI first. Where that function is missing or answers 0, the device
// context's value serves, and 96 if that is not positive either, so the result is never 0.
UINT windowDpi(HWND window) {
    using ForWindow = UINT(WINAPI*)(HWND);
    if (const auto forWindow = userFunction<ForWindow>("GetDpiForWindow")) {
        if (const UINT dpi = forWindow(window)) return dpi;
    }
    HDC dc = ::GetDC(window);
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(window, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// The fonts are owned here and deleted here. The controls need no such step, as the system
// destroys child windows with their parent.
WindowParts::~WindowParts() {
    if (font_) ::DeleteObject(font_);
    if (boldFont_) ::DeleteObject(boldFont_);
}

HWND WindowParts::makeControl(const wchar_t* windowClass, std::wstring_view text, DWORD style, DWORD exStyle,
                              int id, const Rect& place, HFONT font) {
    // A view need not end in a null character, which CreateWindowExW needs, hence the copy. For a
    // child window the menu argument carries the control's id. WM_SETFONT does not hand over the
    // font: it must outlive its use by the control.
    const std::wstring title(text);
    HWND control = ::CreateWindowExW(exStyle, windowClass, title.c_str(), WS_CHILD | WS_VISIBLE | style,
                                     place.left, place.top, place.width, place.height, window_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                   FALSE);  // drawn when the window shows
    return control;
}

void WindowParts::makePart(const Widget& w) {
    const auto i = static_cast<std::size_t>(w.id);
    const int id = kFirstPartId + static_cast<int>(w.id);
    const std::wstring label = labelWithMnemonic(w.label, w.hotkey);
    switch (w.kind) {
        case Widget::Kind::Field:
            labels_[i] =
                makeControl(WC_STATICW, label, SS_LEFT, 0, id + kLabelIdOffset, layout_.labels[i], font_);
            // ES_NUMBER refuses typed letters but not pasted ones, so text read back from a digit
            // field can still hold other characters.
            parts_[i] =
                makeControl(WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL | (digitField(w.id) ? ES_NUMBER : 0),
                            WS_EX_CLIENTEDGE, id, layout_.parts[i], font_);
            ::SendMessageW(parts_[i], EM_LIMITTEXT, static_cast<WPARAM>(fieldLimit(w.id)), 0);
            break;
        case Widget::Kind::List: {
            labels_[i] =
                makeControl(WC_STATICW, label, SS_LEFT, 0, id + kLabelIdOffset, layout_.labels[i], boldFont_);
            // LVS_SHOWSELALWAYS keeps the chosen folder visible while the keyboard is in another
            // part.
            parts_[i] =
                makeControl(WC_LISTVIEWW, L"",
                            WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER,
                            WS_EX_CLIENTEDGE, id, layout_.parts[i], font_);
            ListView_SetExtendedListViewStyle(parts_[i], LVS_EX_FULLROWSELECT);
            LVCOLUMNW column{};
            // A report view shows its rows through columns, so one is needed even without a
            // header. The width of 100 is provisional: fitListColumn() replaces it.
            column.mask = LVCF_WIDTH;
            column.cx = 100;
            ::SendMessageW(parts_[i], LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
            break;
        }
        case Widget::Kind::Button:
            parts_[i] =
                makeControl(WC_BUTTONW, label, WS_TABSTOP | BS_PUSHBUTTON, 0, id, layout_.parts[i], font_);
            break;
    }
}

// The order matters: makeFonts() and makeControl() use window_, the status bar's class must be
// registered before it is created, and its font must exist by then.
void WindowParts::prepare(HWND window) {
    window_ = window;
    INITCOMMONCONTROLSEX classes{sizeof classes,
                                 ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&classes);
    makeFonts();
    // The status bar sizes itself to the window: it comes first, and its
    // height is one of the measures the places come from.
    status_ = makeControl(STATUSCLASSNAMEW, L"", SBARS_SIZEGRIP, 0, kStatusBarId, {}, font_);
    layOut();
}

void WindowParts::create() {
    // Does nothing if the window still has the size and font that prepare() measured.
    layOut();
    // Each control is made at its place: under Wine every later move of a
    // control is a round trip to the server, and the window's first showing
    // would wait for them all.
    auto makeDecoration = [this](Decoration d, DWORD style, HFONT font) {
        const auto i = static_cast<std::size_t>(d);
        // SS_NOPREFIX shows an '&' in these texts as it is, whereas in a part's label it
        // underlines the hotkey.
        decorations_[i] =
            makeControl(WC_STATICW, L"", style | SS_NOPREFIX, 0, 0, layout_.decorations[i], font);
    };
    makeDecoration(Decoration::Title, SS_LEFT, boldFont_);
    makeDecoration(Decoration::Release, SS_LEFT, font_);
    makeDecoration(Decoration::Today, SS_RIGHT, font_);
    makeDecoration(Decoration::Warning, SS_LEFT, boldFont_);
    makeDecoration(Decoration::ProgramsHeading, SS_LEFT, boldFont_);
    setDecoration(Decoration::Title, kDialogTitle);
    setDecoration(Decoration::Warning, kPathChangeFailed);
    setDecoration(Decoration::ProgramsHeading, kProgramsHeading);
    ::ShowWindow(decoration(Decoration::Warning), SW_HIDE);
    for (const Widget& w : widgets()) makePart(w);  // in the table's order, which is the Tab order
    // The controls were created at their places, so a place() for the same size and font can
    // return at once.
    moved_ = true;
    fitListColumn();
}

void WindowParts::makeFonts() {
    LOGFONTW font = messageFont(windowDpi(window_));
    if (font_) ::DeleteObject(font_);
    if (boldFont_) ::DeleteObject(boldFont_);
    // Both fonts come from one description and differ in weight alone. Controls made earlier still
    // hold the old handles, so applyFont() has to give them the new ones.
    font_ = ::CreateFontIndirectW(&font);
    font.lfWeight = FW_BOLD;
    boldFont_ = ::CreateFontIndirectW(&font);
}

void WindowParts::applyFont() {
    makeFonts();
    auto setFont = [](HWND control, HFONT f) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(f), TRUE);
    };
    for (HWND control : parts_) setFont(control, font_);
    // Buttons have no separate label, so their entries here are null.
    for (HWND control : labels_)
        if (control) setFont(control, font_);
    for (HWND control : decorations_) setFont(control, font_);
    // The bold ones come after the loops above, which gave them the plain font.
    for (Decoration d : {Decoration::Title, Decoration::ProgramsHeading, Decoration::Warning})
        setFont(decoration(d), boldFont_);
    setFont(labels_[static_cast<std::size_t>(WidgetId::FolderList)], boldFont_);
    setFont(status_, font_);
    place();
}

// Fills in the status bar's height alone; layOut() adds the rest, including textWidth, which is
// empty until then. The WM_SIZE sent first makes the bar fit itself to the window before it is
// measured.
FontMeasures WindowParts::measures() const {
    FontMeasures m;
    RECT status{};
    ::SendMessageW(status_, WM_SIZE, 0, 0);
    ::GetWindowRect(status_, &status);
    m.statusHeight = status.bottom - status.top;
    return m;
}

// layOut() clears moved_ when it computes new places. A false moved_ therefore means the controls
// still stand at old ones, even if this call finds nothing to recompute.
void WindowParts::place() {
    // The window's first showing and a move without resizing say WM_SIZE
    // again for the same size: under Wine each control's move costs a
    // round trip to the server, and the window would wait for them all.
    if (!layOut() && moved_) return;
    moveControls();
    moved_ = true;
    fitListColumn();
    // Moved parts leave their old edges (and the size grip) on the window's
    // background, and the status bar its cut text: all of it is drawn anew.
    ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The client area leaves out the border and a scroll bar, so the column fills the list's visible
// width. It must follow the list's move, or it would take the old width.
void WindowParts::fitListColumn() const {
    HWND list = part(WidgetId::FolderList);
    RECT listClient{};
    ::GetClientRect(list, &listClient);
    ::SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, listClient.right - listClient.left);
}

bool WindowParts::layOut() {
    RECT client{};
    ::GetClientRect(window_, &client);
    // A client area starts at 0, 0, so right and bottom are its width and height.
    if (client.right == laidOutSize_.cx && client.bottom == laidOutSize_.cy && font_ == laidOutFont_)
        return false;
    laidOutSize_ = {client.right, client.bottom};
    laidOutFont_ = font_;
    HDC dc = ::GetDC(window_);
    const HGDIOBJ previous = ::SelectObject(dc, font_);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    FontMeasures m = measures();
    m.lineHeight = metrics.tmHeight;
    m.averageWidth = metrics.tmAveCharWidth;
    // The function holds dc and measures with the font selected into it, so it may be called only
    // until the font is put back and dc released below. It goes no further than
    // computeWindowLayout().
    m.textWidth = [dc](std::string_view text) {
        const std::wstring wide = wideText(text);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    layout_ = computeWindowLayout(client.right, client.bottom, m);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window_, dc);
    moved_ = false;
    return true;
}

void WindowParts::moveControls() const {
    std::vector<std::pair<HWND, Rect>> moves;
    for (const Widget& w : widgets()) {
        const auto i = static_cast<std::size_t>(w.id);
        moves.emplace_back(parts_[i], layout_.parts[i]);
        moves.emplace_back(labels_[i], layout_.labels[i]);
    }
    for (std::size_t d = 0; d < kDecorationCount; ++d)
        moves.emplace_back(decorations_[d], layout_.decorations[d]);
    // A null handle, such as a button's missing label, would make the batch fail.
    std::erase_if(moves, [](const auto& move) { return move.first == nullptr; });
    // One batch, as the system moves many child windows at once; one move at
    // a time where the batch cannot be had.
    constexpr UINT kFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    HDWP batch = ::BeginDeferWindowPos(static_cast<int>(moves.size()));
    for (const auto& [control, r] : moves)
        if (batch)
            batch = ::DeferWindowPos(batch, control, nullptr, r.left, r.top, r.width, r.height, kFlags);
    // Once DeferWindowPos fails, batch is null and the loop adds nothing more. The moves are then
    // made singly from the first one; each gives an absolute place, so repeating one does no harm.
    if (batch && ::EndDeferWindowPos(batch)) return;
    for (const auto& [control, r] : moves)
        ::SetWindowPos(control, nullptr, r.left, r.top, r.width, r.height, kFlags);
}

std::optional<WidgetId> WindowParts::partOf(HWND control) const {
    for (const Widget& w : widgets()) {
        const HWND part = parts_[static_cast<std::size_t>(w.id)];
        // The IsChild test finds a part also from a window inside it, such as one the list view
        // makes for itself. Labels and decorations belong to no part and give nullopt.
        if (control && (control == part || ::IsChild(part, control))) return w.id;
    }
    return std::nullopt;
}

SystemText WindowParts::typedText(WidgetId field) const {
    const HWND control = part(field);
    // One more character makes room for the terminating null, and the resize cuts it off again:
    // "abc" takes a buffer of 4 and ends with length 3. The copied count decides, as the length
    // asked for first may be larger than the text.
    std::wstring wide(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    wide.resize(
        static_cast<std::size_t>(::GetWindowTextW(control, wide.data(), static_cast<int>(wide.size()))));
    return byteText(wide);
}

// Drops the mark that says whether the text is whole; callers that need it use typedText().
std::string WindowParts::text(WidgetId field) const { return typedText(field).text; }

void WindowParts::setText(WidgetId field, std::string_view bytes) {
    setTextIfNew(part(field), wideText(bytes));
}

void WindowParts::setDecoration(Decoration d, std::string_view bytes) {
    setTextIfNew(decoration(d), wideText(bytes));
}

void WindowParts::setTextIfNew(HWND control, const std::wstring& text) {
    // Setting a text is a round trip to Wine's server and a redraw, asked for
    // again at every call of the dialog whether the text changed or not.
    std::wstring present(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    present.resize(static_cast<std::size_t>(
        ::GetWindowTextW(control, present.data(), static_cast<int>(present.size()))));
    // Leaving an equal text alone also keeps the caret and selection in a field.
    if (present != text) ::SetWindowTextW(control, text.c_str());
}

// The converted text is a temporary that lives until SendMessageW returns, which is after the bar
// has taken it.
void WindowParts::setStatus(std::string_view text) {
    ::SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(wideText(text).c_str()));
}

void WindowParts::showFolders(const FolderSelection& folders) {
    std::vector<std::string> names;
    for (const auto& entry : folders.entries()) names.push_back(entry.name);
    // The dialog loads its block at each of its calls: the rows are made
    // anew only when they changed, and the selection only set when it did.
    const HWND list = part(WidgetId::FolderList);
    if (names != shownNames_) {
        // Refilling drops the list's selection, so it is set again below.
        fillFolderList(names);
        shownNames_ = std::move(names);
    } else if (selectedFolder() != folders.selected()) {
        // With the row given as -1 the change applies to all rows; the mask names both bits and
        // state is zero, so both are cleared before the new row is selected.
        LVITEMW none{};
        none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    } else {
        return;
    }
    if (const auto selected = folders.selected()) {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, *selected, reinterpret_cast<LPARAM>(&state));
        ::SendMessageW(list, LVM_ENSUREVISIBLE, *selected, FALSE);
    }
    const Widget& w = widget(WidgetId::FolderList);
    // The label is built anew with its mark, since setting the text replaces all of it, the '&'
    // included.
    const std::wstring label =
        labelWithMnemonic(w.label, w.hotkey) + L" " + wideText(folderCountText(folders));
    setTextIfNew(labels_[static_cast<std::size_t>(WidgetId::FolderList)], label);
}

// Drawing is off while the rows are replaced, so the list is painted once at the end and not for
// each row.
void WindowParts::fillFolderList(const std::vector<std::string>& names) {
    const HWND list = part(WidgetId::FolderList);
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t row = 0; row < names.size(); ++row) {
        std::wstring name = wideText(names[row]);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        // Rows keep the order of the names, so a row's number is also the entry's index in the
        // folder selection; folderChosen() relies on that.
        item.iItem = static_cast<int>(row);
        item.pszText = name.data();
        ::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
}

std::optional<std::size_t> WindowParts::selectedFolder() const {
    // The search starts before the first row and gives -1 when none is selected; the list allows
    // one selected row at most.
    const LRESULT row =
        ::SendMessageW(part(WidgetId::FolderList), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    if (row < 0) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void WindowParts::showWarning(bool shown) {
    // warning_ remembers what was last asked for, so repeated loads with the same status do not
    // touch the control.
    if (shown == warning_) return;
    warning_ = shown;
    ::ShowWindow(decoration(Decoration::Warning), shown ? SW_SHOW : SW_HIDE);
}

}  // namespace kv::dialog
