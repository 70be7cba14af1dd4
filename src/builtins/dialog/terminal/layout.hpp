#pragma once
// Where each part of the main dialog stands on a screen of a given size.
// Pure arithmetic, so that hit tests and fitting are tested without a terminal.

#include <array>
#include <optional>

#include "builtins/dialog/terminal/logic_names.hpp"

namespace kv::dialog {

struct Box {
    int row = 0;
    int col = 0;
    int width = 0;
    int height = 1;
    bool contains(int r, int c) const { return r >= row && r < row + height && c >= col && c < col + width; }
};

inline constexpr int kMinRows = 24;
inline constexpr int kMinCols = 80;
inline constexpr std::size_t kWidgetCount = static_cast<std::size_t>(WidgetId::Exit) + 1;

struct Layout {
    int rows = 0;
    int cols = 0;
    bool fits = false;  ///< false: the screen shows only the too-small note
    /// Buttons: the whole "[Label]"; fields: the text area inside the
    /// brackets; the list: its entry rows.
    std::array<Box, kWidgetCount> boxes{};
    /// Where a field's or the list's label starts (unused for buttons).
    std::array<Box, kWidgetCount> labels{};
    Box listFrame;    ///< the frame around the folder list
    int infoRow = 1;  ///< version texts and today
    int markRow = 4;  ///< the data path mark
    int functionsHeadingRow = 6;
    int functionsCol = 0;
    int hintRow = 0;  ///< the key hints at the bottom
    int ruleRow = 0;  ///< the line above the hints

    const Box& box(WidgetId id) const { return boxes[static_cast<std::size_t>(id)]; }
    const Box& label(WidgetId id) const { return labels[static_cast<std::size_t>(id)]; }
    /// The part under a screen position (a label counts for its field).
    std::optional<WidgetId> widgetAt(int row, int col) const;
};

Layout computeLayout(int rows, int cols);

/// The text of a button as drawn: "[Label]".
int buttonWidth(WidgetId id);

}  // namespace kv::dialog
