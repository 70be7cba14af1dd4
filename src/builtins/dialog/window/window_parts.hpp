#pragma once
// The controls of the main window, made from the dialog's table of parts:
// a field is a label and an edit control, the folder list a list view, a
// button a push button with its hotkey underlined. Also their font at the
// window's DPI and their places (window_layout).

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "host/system/system_text.hpp"
#include <string_view>
#include <vector>

#include "builtins/dialog/logic/folder_selection.hpp"
#include "builtins/dialog/window/window_layout.hpp"

namespace kv::dialog {

/// Control identifiers: a part's is this plus its WidgetId.
inline constexpr int kFirstPartId = 1000;

class WindowParts {
public:
    /// Before the window is sized: its fonts, its status bar and the places
    /// of the rest, which give its minimum size.
    void prepare(HWND window);
    /// Makes every other control as a child of the window, at its place for
    /// the window's present size.
    void create();
    ~WindowParts();

    /// The message font at the window's present DPI; places everything anew.
    void applyFont();
    /// Places the controls for the client area's present size; nothing to do
    /// when they already stand for that size and font.
    void place();
    /// The smallest client area that shows every part.
    SIZE minimumClientSize() const { return {layout_.minimumWidth, layout_.minimumHeight}; }

    HWND part(WidgetId id) const { return parts_[static_cast<std::size_t>(id)]; }
    HWND decoration(Decoration d) const { return decorations_[static_cast<std::size_t>(d)]; }
    HWND statusBar() const { return status_; }
    /// The part a control belongs to (the control, or one of its children).
    std::optional<WidgetId> partOf(HWND control) const;

    /// A field's text in the data block's bytes.
    std::string text(WidgetId field) const;
    /// The same, with whether the code page held every character typed.
    SystemText typedText(WidgetId field) const;
    void setText(WidgetId field, std::string_view bytes);
    void setDecoration(Decoration d, std::string_view bytes);
    void setStatus(std::string_view text);
    /// Fills the list view from the selection's entries and selects as it does.
    void showFolders(const FolderSelection& folders);
    /// The list view's selected row.
    std::optional<std::size_t> selectedFolder() const;
    /// The data path warning shown or hidden.
    void showWarning(bool shown);
    bool warningShown() const { return warning_; }

private:
    HWND makeControl(const wchar_t* windowClass, std::wstring_view text, DWORD style, DWORD exStyle, int id,
                     const Rect& place, HFONT font);
    void makePart(const Widget& w);
    /// The message font and its bold cut at the window's present DPI.
    void makeFonts();
    FontMeasures measures() const;
    /// Computes layout_ for the client area's present size and font; false
    /// when it already was.
    bool layOut();
    /// Moves every control to its place of layout_, in one batch.
    void moveControls() const;
    /// The folder list's one column as wide as the list.
    void fitListColumn() const;
    /// The folder list's rows made anew, none selected.
    void fillFolderList(const std::vector<std::string>& names);
    /// The control's text, unless it already holds it.
    static void setTextIfNew(HWND control, const std::wstring& text);

    HWND window_ = nullptr;
    std::array<HWND, kPartCount> parts_{};
    std::array<HWND, kPartCount> labels_{};
    std::array<HWND, kDecorationCount> decorations_{};
    HWND status_ = nullptr;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    WindowLayout layout_;
    SIZE laidOutSize_{-1, -1};  ///< the client size and font layout_ was computed for
    HFONT laidOutFont_ = nullptr;
    bool moved_ = false;  ///< the parts stand where layout_ puts them
    bool warning_ = false;
    /// The names of the folder list's rows, as last filled.
    std::optional<std::vector<std::string>> shownNames_;
};

/// The window's DPI (96 on systems that do not say).
UINT windowDpi(HWND window);

}  // namespace kv::dialog
