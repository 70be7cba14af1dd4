#pragma once
// Where each control of the main window stands for a client area of a given
// size, in pixels: pure arithmetic on the font's measures, so that fitting
// and growing are tested without a window.

#include <array>
#include <functional>
#include <string_view>

#include "builtins/dialog/logic/widgets.hpp"

namespace kv::dialog {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool overlaps(const Rect& o) const {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
};

/// The measures of the window's font at its present DPI.
struct FontMeasures {
    int lineHeight = 16;    ///< a line of text
    int averageWidth = 7;   ///< an average character
    int statusHeight = 22;  ///< the status bar at the bottom
    /// The width of a text in the font.
    std::function<int(std::string_view)> textWidth;
};

inline constexpr std::size_t kPartCount = static_cast<std::size_t>(WidgetId::Exit) + 1;

/// The window's texts that are not parts: title, release line, date, the
/// data path warning, the programs heading.
enum class Decoration { Title, Release, Today, Warning, ProgramsHeading, Count };
inline constexpr std::size_t kDecorationCount = static_cast<std::size_t>(Decoration::Count);

struct WindowLayout {
    std::array<Rect, kPartCount> parts{};   ///< buttons, fields, the list
    std::array<Rect, kPartCount> labels{};  ///< the label before a field or above the list
    std::array<Rect, kDecorationCount> decorations{};
    int minimumWidth = 0;  ///< the client area that shows every part
    int minimumHeight = 0;

    const Rect& part(WidgetId id) const { return parts[static_cast<std::size_t>(id)]; }
    const Rect& label(WidgetId id) const { return labels[static_cast<std::size_t>(id)]; }
    const Rect& decoration(Decoration d) const { return decorations[static_cast<std::size_t>(d)]; }
};

/// The layout for a client area of width x height; a smaller area gets the
/// minimum layout (the window never becomes smaller than that).
WindowLayout computeWindowLayout(int width, int height, const FontMeasures& font);

}  // namespace kv::dialog
