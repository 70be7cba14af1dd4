#include "builtins/dialog/window/window_layout.hpp"

#include <algorithm>
#include <initializer_list>

namespace kv::dialog {

namespace {

using W = WidgetId;

/// The measures every row is built from.
struct Grid {
    int margin;       ///< around the window's edges
    int gap;          ///< between parts on a row, and between rows
    int controlH;     ///< a button or a field
    int textH;        ///< a label
    int buttonW;      ///< one button of the program columns
    int fieldLabelW;  ///< "Function code", "Dialog number", "Folder name", "Data path"
};

int labelWidth(const FontMeasures& font, WidgetId id) {
    return font.textWidth(widget(id).label) + font.averageWidth;
}

int buttonWidth(const FontMeasures& font, WidgetId id) {
    return font.textWidth(widget(id).label) + 3 * font.averageWidth;
}

Grid gridFor(const FontMeasures& font) {
    Grid g{};
    g.margin = font.averageWidth * 3 / 2;
    g.gap = std::max(4, font.averageWidth / 2);
    g.textH = font.lineHeight;
    g.controlH = font.lineHeight * 7 / 4;
    // The program buttons share one width: the widest label decides.
    for (const Widget& w : widgets())
        if (w.kind == Widget::Kind::Button) g.buttonW = std::max(g.buttonW, buttonWidth(font, w.id));
    for (WidgetId id : {W::DataPath, W::FolderName, W::FunctionCode, W::DialogNumber})
        g.fieldLabelW = std::max(g.fieldLabelW, labelWidth(font, id));
    return g;
}

class Placer {
public:
    Placer(WindowLayout& layout, const Grid& grid) : l_(layout), g_(grid) {}

    /// Buttons left to right from `left`, one gap apart; returns the right edge.
    int buttons(int left, int top, std::initializer_list<WidgetId> ids) {
        for (WidgetId id : ids) {
            l_.parts[static_cast<std::size_t>(id)] = Rect{left, top, g_.buttonW, g_.controlH};
            left += g_.buttonW + g_.gap;
        }
        return left - g_.gap;
    }

    /// A label, then the field of `width`.
    void field(WidgetId id, int left, int top, int width) {
        const auto i = static_cast<std::size_t>(id);
        l_.labels[i] = Rect{left, top + (g_.controlH - g_.textH) / 2, g_.fieldLabelW, g_.textH};
        l_.parts[i] = Rect{left + g_.fieldLabelW, top, width, g_.controlH};
    }

    void decoration(Decoration d, Rect r) { l_.decorations[static_cast<std::size_t>(d)] = r; }

private:
    WindowLayout& l_;
    const Grid& g_;
};

}  // namespace

WindowLayout computeWindowLayout(int width, int height, const FontMeasures& font) {
    const Grid g = gridFor(font);
    const int row = g.controlH + g.gap;
    const int rightW = 3 * g.buttonW + 2 * g.gap;
    const int minLeftW = g.fieldLabelW + 2 * g.buttonW + g.gap;
    const int minListH = 6 * g.textH;

    // The rows above the two columns: title, release line, data path, its warning, the headings.
    const int titleTop = g.margin;
    const int releaseTop = titleTop + g.textH + g.gap;
    const int pathTop = releaseTop + g.textH + 2 * g.gap;
    const int warningTop = pathTop + g.controlH + g.gap / 2;
    const int headingTop = warningTop + g.textH + g.gap;
    const int columnsTop = headingTop + g.textH + g.gap;
    // The right column: the function code, five rows of programs, the dialog number and its copy.
    const int rightRows = 8;
    const int rightBottom = columnsTop + rightRows * row + g.gap;
    // Below the list: Open/Refresh, the folder name, New/Remove (with Exit on the right).
    const int belowList = 3 * row;

    WindowLayout l;
    l.minimumWidth = 2 * g.margin + minLeftW + 2 * g.margin + rightW;
    l.minimumHeight =
        std::max(columnsTop + minListH + g.gap + belowList, rightBottom + row) + g.margin + font.statusHeight;
    width = std::max(width, l.minimumWidth);
    height = std::max(height, l.minimumHeight);

    Placer place(l, g);
    const int rightLeft = width - g.margin - rightW;
    const int leftW = rightLeft - 2 * g.margin - g.margin;
    const int bottomRowTop = height - font.statusHeight - g.margin - g.controlH;

    place.decoration(Decoration::Title, Rect{g.margin, titleTop, width / 2, g.textH});
    const int todayW = font.textWidth("Today 00.00.0000") + font.averageWidth;
    place.decoration(Decoration::Today, Rect{width - g.margin - todayW, titleTop, todayW, g.textH});
    place.decoration(Decoration::Release, Rect{g.margin, releaseTop, width - 2 * g.margin, g.textH});

    const int pathButtonsLeft = width - g.margin - 2 * g.buttonW - g.gap;
    place.field(W::DataPath, g.margin, pathTop, pathButtonsLeft - g.gap - g.margin - g.fieldLabelW);
    place.buttons(pathButtonsLeft, pathTop, {W::Show, W::Change});
    place.decoration(Decoration::Warning, Rect{g.margin + g.fieldLabelW, warningTop,
                                               width - 2 * g.margin - g.fieldLabelW, g.textH});

    // Left column: the list grows with the window.
    const auto list = static_cast<std::size_t>(W::FolderList);
    l.labels[list] = Rect{g.margin, headingTop, leftW, g.textH};
    const int listBottom = bottomRowTop - 2 * row - g.gap;
    l.parts[list] = Rect{g.margin, columnsTop, leftW, listBottom - columnsTop};
    place.buttons(g.margin, listBottom + g.gap, {W::Open, W::Refresh});
    place.field(W::FolderName, g.margin, listBottom + g.gap + row, leftW - g.fieldLabelW);
    place.buttons(g.margin, bottomRowTop, {W::New, W::Remove});

    // Right column: the programs in their groups.
    place.decoration(Decoration::ProgramsHeading, Rect{rightLeft, headingTop, rightW, g.textH});
    const int codeW = font.textWidth("00000000000") + font.averageWidth * 2;
    place.field(W::FunctionCode, rightLeft, columnsTop, codeW);
    place.buttons(rightLeft, columnsTop + row, {W::Transfer1, W::Transfer2, W::Transfer3});
    place.buttons(rightLeft, columnsTop + 2 * row, {W::Transfer4, W::Transfer5, W::Transfer6});
    place.buttons(rightLeft, columnsTop + 3 * row + g.gap, {W::AuxMenu, W::PickRun, W::PostOut});
    place.buttons(rightLeft, columnsTop + 4 * row + g.gap, {W::PostTot, W::Kv1Kv2, W::Personnel});
    place.buttons(rightLeft, columnsTop + 5 * row + g.gap, {W::Document, W::PdfTool});
    place.field(W::DialogNumber, rightLeft, columnsTop + 6 * row + 2 * g.gap, codeW);
    place.buttons(rightLeft + g.fieldLabelW, columnsTop + 7 * row + 2 * g.gap, {W::NumberCopy});
    place.buttons(width - g.margin - g.buttonW, bottomRowTop, {W::Exit});
    return l;
}

}  // namespace kv::dialog
