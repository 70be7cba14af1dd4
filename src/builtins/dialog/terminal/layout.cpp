#include "builtins/dialog/terminal/layout.hpp"

namespace kv::dialog {

namespace {

constexpr int kMargin = 2;
constexpr int kRightColumnWidth = 39;
constexpr int kFieldLabelWidth = 15;  ///< "Function code" and a blank, both columns

/// Places buttons left to right on one row, one blank between them.
int placeButtons(Layout& l, int row, int col, std::initializer_list<WidgetId> ids) {
    for (WidgetId id : ids) {
        l.boxes[static_cast<std::size_t>(id)] = Box{row, col, buttonWidth(id)};
        col += buttonWidth(id) + 1;
    }
    return col;
}

/// A label, then "[", the text area of `width` columns, "]".
void placeField(Layout& l, WidgetId id, int row, int col, int labelWidth, int width) {
    const auto i = static_cast<std::size_t>(id);
    l.labels[i] = Box{row, col, static_cast<int>(widget(id).label.size())};
    l.boxes[i] = Box{row, col + labelWidth + 1, width};
}

}  // namespace

int buttonWidth(WidgetId id) { return static_cast<int>(widget(id).label.size()) + 2; }

Layout computeLayout(int rows, int cols) {
    Layout l;
    l.rows = rows;
    l.cols = cols;
    l.fits = rows >= kMinRows && cols >= kMinCols;
    if (!l.fits) return l;
    using W = WidgetId;

    // Data path row: the field takes what the two buttons leave.
    const int buttonsWidth = buttonWidth(W::Show) + 1 + buttonWidth(W::Change);
    const int pathCol = kMargin + 10;
    placeField(l, W::DataPath, 3, kMargin, 10, cols - pathCol - 1 - buttonsWidth - 2 - kMargin);
    placeButtons(l, 3, cols - kMargin - buttonsWidth, {W::Show, W::Change});

    // Left column: the folder list grows with the screen, its buttons and the
    // folder name below it.
    const int rightCol = cols - kMargin - kRightColumnWidth;
    const int leftWidth = rightCol - 2 - kMargin;
    l.labels[static_cast<std::size_t>(W::FolderList)] = Box{6, kMargin, 12};
    l.listFrame = Box{7, kMargin, leftWidth, rows - 7 - 7};
    l.boxes[static_cast<std::size_t>(W::FolderList)] =
        Box{8, kMargin + 1, leftWidth - 2, l.listFrame.height - 2};
    placeButtons(l, rows - 7, kMargin, {W::Open, W::Refresh});
    placeField(l, W::FolderName, rows - 5, kMargin, 12, leftWidth - 12 - 3);
    placeButtons(l, rows - 4, kMargin, {W::New, W::Remove});

    // Right column: the function code and the program buttons, in groups.
    l.functionsCol = rightCol;
    placeField(l, W::FunctionCode, 8, rightCol, kFieldLabelWidth - 1, 4);
    placeButtons(l, 10, rightCol, {W::Transfer1, W::Transfer2, W::Transfer3});
    placeButtons(l, 11, rightCol, {W::Transfer4, W::Transfer5, W::Transfer6});
    placeButtons(l, 13, rightCol, {W::AuxMenu, W::PickRun, W::PostOut});
    placeButtons(l, 14, rightCol, {W::PostTot, W::Kv1Kv2, W::Personnel});
    placeButtons(l, 15, rightCol, {W::Document, W::PdfTool});
    placeField(l, W::DialogNumber, rows - 7, rightCol, kFieldLabelWidth - 1, 10);
    placeButtons(l, rows - 6, rightCol + kFieldLabelWidth - 1, {W::NumberCopy});
    placeButtons(l, rows - 4, cols - kMargin - buttonWidth(W::Exit), {W::Exit});

    l.ruleRow = rows - 2;
    l.hintRow = rows - 1;
    return l;
}

std::optional<WidgetId> Layout::widgetAt(int row, int col) const {
    if (!fits) return std::nullopt;
    for (const Widget& w : widgets()) {
        const auto i = static_cast<std::size_t>(w.id);
        if (boxes[i].contains(row, col) || labels[i].contains(row, col)) return w.id;
    }
    if (listFrame.contains(row, col)) return WidgetId::FolderList;
    return std::nullopt;
}

}  // namespace kv::dialog
