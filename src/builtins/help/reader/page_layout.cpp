#include "builtins/help/reader/page_layout.hpp"

#include <algorithm>

namespace kv {

namespace {

constexpr int kMinimumWidth = 10;
constexpr char32_t kRuleCharacter = U'\u2500';

/// A block's text with the link of every character.
struct Cells {
    std::u32string text;
    std::vector<int> link;
};

Cells cellsOf(const HelpBlock& block) {
    Cells cells;
    for (const HelpSpan& span : block.spans) {
        const std::u32string text = decodeUtf8(span.text);
        cells.text += text;
        cells.link.insert(cells.link.end(), text.size(), span.link);
    }
    return cells;
}

/// Appends one line of cells [from, to) after `indent` blanks.
void addLine(HelpLayout& layout, const std::u32string& prefix, const Cells& cells, std::size_t from,
             std::size_t to, bool heading) {
    HelpLine line;
    line.heading = heading;
    line.text = prefix + cells.text.substr(from, to - from);
    for (std::size_t i = from; i < to; ++i) {
        const int target = cells.link[i];
        if (target < 0) continue;
        const int column = static_cast<int>(prefix.size() + i - from);
        if (!line.links.empty() && line.links.back().target == target &&
            line.links.back().column + line.links.back().length == column)
            ++line.links.back().length;
        else
            line.links.push_back(HelpLine::Link{column, 1, target});
    }
    layout.lines.push_back(std::move(line));
}

/// Wraps cells at blanks into lines of `width`; the first line starts with
/// `first`, the others with as many blanks (a hanging indent). Line breaks
/// in the text ("\n") end a line; preformatted text is cut, not wrapped.
void wrap(HelpLayout& layout, const Cells& cells, const std::u32string& first, int width, bool heading,
          bool cut) {
    const std::u32string hanging(first.size(), U' ');
    const std::size_t room = static_cast<std::size_t>(std::max(width - static_cast<int>(first.size()), 1));
    std::size_t start = 0;
    for (bool firstLine = true;; firstLine = false) {
        std::size_t newline = cells.text.find(U'\n', start);
        if (newline == std::u32string::npos) newline = cells.text.size();
        std::size_t end = newline;
        std::size_t next = newline + 1;
        if (newline - start > room && !cut) {
            end = start + room;
            const std::size_t blank = cells.text.rfind(U' ', end);
            if (blank != std::u32string::npos && blank > start) end = blank;
            next = end;
            while (next < cells.text.size() && cells.text[next] == U' ') ++next;
        } else if (newline - start > room) {
            end = start + room;
        }
        addLine(layout, firstLine ? first : hanging, cells, start, end, heading);
        if (next > cells.text.size()) return;  // past the end of the last line
        start = next;
    }
}

/// A table row's cells; line breaks inside a cell become blanks.
std::vector<Cells> cellsOfRow(const HelpBlock& block) {
    std::vector<Cells> cells(1);
    for (const HelpSpan& span : block.spans) {
        if (span.cellStart) cells.emplace_back();
        std::u32string text = decodeUtf8(span.text);
        std::replace(text.begin(), text.end(), U'\n', U' ');
        cells.back().text += text;
        cells.back().link.insert(cells.back().link.end(), text.size(), span.link);
    }
    return cells;
}

/// The widths of the columns of consecutive rows, when they fit side by
/// side in `room` with " | " between them; else none (the rows are then wrapped).
std::vector<std::size_t> columnWidths(const std::vector<std::vector<Cells>>& rows, std::size_t room) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (widths.size() <= column) widths.push_back(0);
            widths[column] = std::max(widths[column], row[column].text.size());
        }
    std::size_t total = 0;
    for (const std::size_t width : widths) total += width + 3;
    if (total > room + 3) widths.clear();
    return widths;
}

/// One row's cells joined by " | ", each padded to its column's width when there are widths.
Cells joinedRow(const std::vector<Cells>& row, const std::vector<std::size_t>& widths) {
    Cells joined;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (column > 0) {
            joined.text += U" | ";
            joined.link.insert(joined.link.end(), 3, -1);
        }
        joined.text += row[column].text;
        joined.link.insert(joined.link.end(), row[column].link.begin(), row[column].link.end());
        if (column + 1 < row.size() && column < widths.size() && widths[column] > row[column].text.size()) {
            const std::size_t pad = widths[column] - row[column].text.size();
            joined.text.append(pad, U' ');
            joined.link.insert(joined.link.end(), pad, -1);
        }
    }
    return joined;
}

/// The rows of the table that starts at `first`: its TableRow blocks up to the next other block.
std::vector<std::vector<Cells>> tableFrom(const std::vector<HelpBlock>& blocks, std::size_t first) {
    std::vector<std::vector<Cells>> rows;
    for (std::size_t i = first; i < blocks.size() && blocks[i].kind == HelpBlock::Kind::TableRow; ++i)
        rows.push_back(cellsOfRow(blocks[i]));
    return rows;
}

std::u32string blanks(int count) {
    return std::u32string(static_cast<std::size_t>(std::max(count, 0)), U' ');
}

/// Lists and table rows follow each other without a blank line between them.
bool runsOn(const HelpBlock& previous, const HelpBlock& block) {
    using Kind = HelpBlock::Kind;
    if (previous.kind == Kind::ListItem && block.kind == Kind::ListItem) return true;
    return previous.kind == Kind::TableRow && block.kind == Kind::TableRow;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = c >= 0xF0 && c <= 0xF4   ? 3
                            : c >= 0xE0 && c <= 0xEF ? 2
                            : c >= 0xC2 && c <= 0xDF ? 1
                                                     : 0;
        if (c >= 0x80 && extra == 0) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t value = extra == 0 ? c : c & (0x3F >> extra);
        std::size_t k = 1;
        for (; k <= extra && i + k < text.size(); ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) break;
            value = (value << 6) | (next & 0x3F);
        }
        if (k <= extra || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            out += U'\uFFFD';
            i += k;
            continue;
        }
        // Control characters (C0, DEL, C1) would steer the terminal.
        out += (value < 0x20 && value != U'\n') || (value >= 0x7F && value < 0xA0) ? U' ' : value;
        i += extra + 1;
    }
    return out;
}

HelpLayout layOutPage(const HelpDocument& document, int width) {
    width = std::max(width, kMinimumWidth);
    HelpLayout layout;
    const HelpBlock* previous = nullptr;
    std::vector<std::vector<Cells>> table;  // the rows of the table being laid out
    std::vector<std::size_t> widths;
    std::size_t row = 0;
    for (std::size_t index = 0; index < document.blocks.size(); ++index) {
        const HelpBlock& block = document.blocks[index];
        if (previous != nullptr && !runsOn(*previous, block)) layout.lines.emplace_back();
        previous = &block;
        for (const std::string& anchor : block.anchors)
            layout.anchors.emplace_back(anchor, static_cast<int>(layout.lines.size()));
        using Kind = HelpBlock::Kind;
        const int indent = 2 * std::min(block.depth, 8);
        switch (block.kind) {
            case Kind::Rule:
                layout.lines.emplace_back().text.assign(static_cast<std::size_t>(width), kRuleCharacter);
                break;
            case Kind::Heading:
                wrap(layout, cellsOf(block), U"", width, true, false);
                break;
            case Kind::ListItem:
                wrap(layout, cellsOf(block), blanks(indent - 2) + decodeUtf8(block.marker) + U" ", width,
                     false, false);
                break;
            case Kind::Preformatted:
                wrap(layout, cellsOf(block), blanks(indent), width, false, true);
                break;
            case Kind::Paragraph:
                wrap(layout, cellsOf(block), blanks(indent), width, false, false);
                break;
            case Kind::TableRow:
                if (row >= table.size()) {  // the first row of a table
                    table = tableFrom(document.blocks, index);
                    widths = columnWidths(table, static_cast<std::size_t>(std::max(width - indent, 1)));
                    row = 0;
                }
                wrap(layout, joinedRow(table[row++], widths), blanks(indent), width, false, false);
                break;
        }
    }
    return layout;
}

}  // namespace kv
