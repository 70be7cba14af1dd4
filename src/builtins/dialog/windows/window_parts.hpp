#pragma once
// The controls of the main window, made from the dialog's table of parts:
// a field is a label and an edit control, the folder list a list view, a
// button a push button with its hotkey underlined. Also their font at the
// window's DPI and their places (window_layout).

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "builtins/dialog/logic/folder_selection.hpp"
#include "builtins/dialog/windows/window_layout.hpp"

namespace kv::dialog {

/// Control identifiers: a part's is this plus its WidgetId.
inline constexpr int kFirstPartId = 1000;

class WindowParts {
public:
    /// Makes every control as a child of `window`.
    void create(HWND window);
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

    std::string text(WidgetId field) const;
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
    HWND makeControl(const wchar_t* windowClass, std::wstring_view text, DWORD style, DWORD exStyle, int id);
    void makePart(const Widget& w);
    FontMeasures measures() const;
    /// Moves every control to its place of layout_, in one batch.
    void moveControls() const;

    HWND window_ = nullptr;
    std::array<HWND, kPartCount> parts_{};
    std::array<HWND, kPartCount> labels_{};
    std::array<HWND, kDecorationCount> decorations_{};
    HWND status_ = nullptr;
    HFONT font_ = nullptr;
    HFONT boldFont_ = nullptr;
    WindowLayout layout_;
    /// The client size and font the controls were last placed for.
    SIZE placedSize_{-1, -1};
    HFONT placedFont_ = nullptr;
    bool warning_ = false;
};

/// The window's DPI (96 on systems that do not say).
UINT windowDpi(HWND window);

}  // namespace kv::dialog
