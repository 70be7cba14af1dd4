/*
 * Parses a page with gumbo and flattens the tree into a list of blocks, each made of text spans
 * with link numbers and anchors. PageWalker goes through the tree in document order and builds one
 * block at a time in `current_`; elements that start a block call flush(), which stores the
 * finished one. The enclosing kind, level, list and link live in members that are saved or counted
 * on entry and put back on exit. take() stores the last block and moves the document out, so it is
 * called once, after walk().
 */
#include "builtins/help/reader/html_reader.hpp"

#include <gumbo.h>

#include <memory>
#include <vector>
#include <string>

namespace kv {

namespace {

/// Deeper elements are read for their text only: no page needs more, and
/// the walk stays within a small stack.
constexpr int kMaxDepth = 64;
constexpr std::string_view kBullet = "\u2022";

// Plain ASCII and independent of the locale. A non-breaking space in UTF-8 (C2 A0) does not match,
// so it survives the collapsing.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Only for element nodes, since `v` is a union. The returned text belongs to the parse tree and is
// gone once the output is destroyed, so callers copy it.
const char* attribute(const GumboNode* node, const char* name) {
    const GumboAttribute* found = gumbo_get_attribute(&node->v.element.attributes, name);
    return found != nullptr ? found->value : nullptr;
}

/// Walks the parsed tree and collects blocks; whitespace collapses as a browser's does.
class PageWalker {
public:
    HelpDocument take() {
        // Text after the last block element is still in `current_` and would be lost without this.
        flush();
        return std::move(document_);
    }

    void walk(const GumboNode* node, int depth) {
        switch (node->type) {
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA:
            case GUMBO_NODE_WHITESPACE:
                addText(node->v.text.text);
                break;
            case GUMBO_NODE_DOCUMENT:
                children(&node->v.document.children, depth);
                break;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE:
                element(node, depth);
                break;
            case GUMBO_NODE_COMMENT:
                break;
        }
    }

private:
    void children(const GumboVector* nodes, int depth) {
        for (unsigned i = 0; i < nodes->length; ++i)
            walk(static_cast<const GumboNode*>(nodes->data[i]), depth + 1);
    }

    void element(const GumboNode* node, int depth) {
        const GumboTag tag = node->v.element.tag;
        // These are dropped with everything below them, before their anchors are noted.
        if (tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_NOSCRIPT ||
            tag == GUMBO_TAG_OBJECT || tag == GUMBO_TAG_IFRAME)
            return;
        if (tag == GUMBO_TAG_TITLE) {
            // The first title with visible text wins; later ones are ignored and do not end up in
            // the page's text.
            if (document_.title.empty()) document_.title = collapsed(textBelow(node));
            return;
        }
        if (depth > kMaxDepth) {
            addText(textBelow(node));
            return;
        }
        // Comes after the skipped elements and before the switch, so an element's id is noted
        // whatever its tag does next.
        noteAnchor(node);
        switch (tag) {
            case GUMBO_TAG_H1:
            case GUMBO_TAG_H2:
            case GUMBO_TAG_H3:
            case GUMBO_TAG_H4:
            case GUMBO_TAG_H5:
            case GUMBO_TAG_H6:
                // Relies on gumbo numbering H1 to H6 in sequence: for H3 the difference is 2 and
                // the level 3.
                block(node, depth, HelpBlock::Kind::Heading, static_cast<int>(tag - GUMBO_TAG_H1) + 1);
                return;
            case GUMBO_TAG_P:
            case GUMBO_TAG_DIV:
            case GUMBO_TAG_DT:
            case GUMBO_TAG_CAPTION:
            case GUMBO_TAG_CENTER:
            case GUMBO_TAG_ADDRESS:
            case GUMBO_TAG_BODY:
            case GUMBO_TAG_FIGURE:
                block(node, depth, HelpBlock::Kind::Paragraph, quote_);
                return;
            case GUMBO_TAG_BLOCKQUOTE:
            case GUMBO_TAG_DD:
                // Raised before block() reads it and lowered afterwards. Paragraphs nested inside
                // take their level from the same counter, so they are indented alike.
                ++quote_;
                block(node, depth, HelpBlock::Kind::Paragraph, quote_);
                --quote_;
                return;
            case GUMBO_TAG_PRE:
            case GUMBO_TAG_XMP:
            case GUMBO_TAG_LISTING:
                // A counter, so that a nested element does not end the outer one's mode. It drops
                // only after block() has returned, because the flush that ends the block must
                // still see it to keep trailing line breaks.
                ++pre_;
                block(node, depth, HelpBlock::Kind::Preformatted, quote_);
                --pre_;
                return;
            case GUMBO_TAG_UL:
            case GUMBO_TAG_OL:
            case GUMBO_TAG_DIR:
            case GUMBO_TAG_MENU:
                list(node, depth);
                return;
            case GUMBO_TAG_LI:
                listItem(node, depth);
                return;
            case GUMBO_TAG_TR:
                tableRow(node, depth);
                return;
            case GUMBO_TAG_TD:
            case GUMBO_TAG_TH:
                tableCell(node, depth);
                return;
            case GUMBO_TAG_BR:
                if (pre_ > 0)
                    addText("\n");
                else
                    lineBreak();
                return;
            case GUMBO_TAG_HR:
                // The rule goes straight into the document and bypasses `current_`, so the text
                // before it has to be stored first to keep the page's order.
                flush();
                document_.blocks.emplace_back().kind = HelpBlock::Kind::Rule;
                return;
            case GUMBO_TAG_IMG:
                if (const char* alt = attribute(node, "alt"); alt != nullptr && *alt != '\0') {
                    std::string shown = "[";  // appended, not "[" + ...: g++ 12 warns wrongly there at -O2
                    shown.append(alt).append("]");
                    addText(shown);
                }
                return;
            case GUMBO_TAG_A:
                link(node, depth);
                return;
            default:
                children(&node->v.element.children, depth);
                return;
        }
    }

    /// An element that makes a block of its own.
    void block(const GumboNode* node, int depth, HelpBlock::Kind kind, int level, std::string marker = {}) {
        // Stores the text that came before while `kind_` and `level_` still describe the outer
        // block. The marker can be set only after this, as flush() clears it.
        flush();
        current_.marker = std::move(marker);
        const HelpBlock::Kind outer = kind_;
        const int outerLevel = level_;
        kind_ = kind;
        level_ = level;
        children(&node->v.element.children, depth);
        // Must run before the outer kind and level return. Text that follows an inner block
        // becomes a new block of the outer kind without a marker: "a<p>b</p>c" in a list item
        // gives an item, a paragraph and an item with no bullet.
        flush();
        kind_ = outer;
        level_ = outerLevel;
    }

    void list(const GumboNode* node, int depth) {
        flush();
        // Kept on the call stack so that a nested list counts from 1 and the outer one goes on
        // afterwards: a list inside item 1 leaves the next outer item as "2.".
        const bool outerOrdered = ordered_;
        const int outerNumber = number_;
        ordered_ = node->v.element.tag == GUMBO_TAG_OL;
        number_ = 0;
        ++listDepth_;
        children(&node->v.element.children, depth);
        flush();
        --listDepth_;
        ordered_ = outerOrdered;
        number_ = outerNumber;
    }

    void listItem(const GumboNode* node, int depth) {
        const std::string marker = ordered_ ? std::to_string(++number_) + "." : std::string(kBullet);
        // An item outside any list still gets depth 1, and a bullet, as `ordered_` is false there.
        block(node, depth, HelpBlock::Kind::ListItem, std::max(listDepth_, 1), marker);
    }

    void tableRow(const GumboNode* node, int depth) {
        flush();
        // A cell may hold a table of its own, whose rows must not disturb the count of the outer
        // row.
        const int outerCells = cells_;
        cells_ = 0;
        block(node, depth, HelpBlock::Kind::TableRow, quote_);
        cells_ = outerCells;
    }

    void tableCell(const GumboNode* node, int depth) {
        if (kind_ != HelpBlock::Kind::TableRow) {  // a cell outside a row: a paragraph
            block(node, depth, HelpBlock::Kind::Paragraph, quote_);
            return;
        }
        // Only cells after the first get a marked span, so a row of three cells has two of them.
        // The span is added even if the cell stays empty, which keeps the columns in place.
        if (cells_++ > 0) current_.spans.push_back(HelpSpan{"", link_, true});
        children(&node->v.element.children, depth);
        trimEnd();
    }

    void link(const GumboNode* node, int depth) {
        const char* href = attribute(node, "href");
        // An anchor without a target is walked for its text alone. A link inside a link keeps the
        // outer number, which is why -1 can simply be put back below.
        if (href == nullptr || *href == '\0' || link_ >= 0) {
            children(&node->v.element.children, depth);
            return;
        }
        document_.links.emplace_back(href);
        // The index of the href just added: the first link of a page is 0.
        link_ = static_cast<int>(document_.links.size()) - 1;
        children(&node->v.element.children, depth);
        link_ = -1;
    }

    void noteAnchor(const GumboNode* node) {
        for (const char* name : {"id", "name"})
            if (const char* value = attribute(node, name); value != nullptr && *value != '\0')
                pendingAnchors_.emplace_back(value);
    }

    /// Text in the current block: runs of whitespace become one blank, none at its start.
    void addText(std::string_view text) {
        if (pre_ > 0) {
            addRaw(text);
            return;
        }
        std::string collapsedText;
        for (const char c : text) {
            if (!isSpace(c)) {
                collapsedText += c;
                continue;
            }
            // At the start of a text node the block so far decides, so blanks on both sides of a
            // tag join: "one " followed by " two" gives "one two".
            const bool atStart = collapsedText.empty() ? endsInSpaceOrEmpty() : collapsedText.back() == ' ';
            if (!atStart) collapsedText += ' ';
        }
        addRaw(collapsedText);
    }

    void addRaw(std::string_view text) {
        if (text.empty()) return;
        // A span ends only where the link changes: "see <a>x</a>." inside one paragraph gives
        // three spans, numbered -1, 0 and -1 when it is the page's first link.
        if (current_.spans.empty() || current_.spans.back().link != link_)
            current_.spans.push_back(HelpSpan{"", link_, false});
        current_.spans.back().text += text;
    }

    bool endsInSpaceOrEmpty() const {
        for (auto span = current_.spans.rbegin(); span != current_.spans.rend(); ++span) {
            // A line break counts as a space, so no blank opens the line after it.
            if (!span->text.empty()) return span->text.back() == ' ' || span->text.back() == '\n';
            if (span->cellStart) return true;  // a cell starts like a block
        }
        return true;
    }

    void lineBreak() {
        // Blanks before the break go, earlier breaks stay: "a <br><br>b" becomes "a", two line
        // breaks and "b".
        trimEnd();
        addRaw("\n");
    }

    /// Drops blanks at the end of the block; line breaks too when `breaks`.
    void trimEnd(bool breaks = false) {
        while (!current_.spans.empty()) {
            std::string& text = current_.spans.back().text;
            while (!text.empty() && (text.back() == ' ' || (breaks && text.back() == '\n'))) text.pop_back();
            if (!text.empty() || current_.spans.back().cellStart) return;  // an empty cell stays a cell
            current_.spans.pop_back();
        }
    }

    /// Ends the block being built; an empty one is dropped, its anchors kept for the next.
    void flush() {
        // Outside preformatted text trailing line breaks go as well, so a block of nothing but
        // breaks counts as empty.
        trimEnd(pre_ == 0);
        if (current_.spans.empty()) {
            // Otherwise the marker of an empty item would pass to the next text.
            current_.marker.clear();
            return;
        }
        current_.kind = kind_;
        current_.depth = level_;
        current_.anchors = std::move(pendingAnchors_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly; `current_`
        // is replaced below for the same reason.
        pendingAnchors_.clear();
        document_.blocks.push_back(std::move(current_));
        current_ = HelpBlock{};
    }

    /// All text below an element, in order; walked with a stack of its own, as deep as it goes.
    static std::string textBelow(const GumboNode* top) {
        std::string text;
        std::vector<const GumboNode*> pending{top};
        while (!pending.empty()) {
            const GumboNode* node = pending.back();
            pending.pop_back();
            if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
                node->type == GUMBO_NODE_CDATA) {
                text += node->v.text.text;
            } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
                const GumboVector& nodes = node->v.element.children;
                // Pushed from last to first, so the first child is popped first and the text keeps
                // its order.
                for (unsigned i = nodes.length; i-- > 0;)
                    pending.push_back(static_cast<const GumboNode*>(nodes.data[i]));
            }
        }
        return text;
    }

    // Collapses like addText but depends on no block, and also trims the end: "  My \n page "
    // becomes "My page".
    static std::string collapsed(std::string_view text) {
        std::string out;
        for (const char c : text) {
            if (!isSpace(c))
                out += c;
            else if (!out.empty() && out.back() != ' ')
                out += ' ';
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }

    HelpDocument document_;
    HelpBlock current_;
    // Ids and names seen since the last stored block; flush() hands them to the next block that
    // has content.
    std::vector<std::string> pendingAnchors_;
    HelpBlock::Kind kind_ = HelpBlock::Kind::Paragraph;
    // Its meaning depends on `kind_`: 1 to 6 for a heading, the nesting of lists for an item, the
    // quote depth for the other kinds set here.
    int level_ = 0;
    int quote_ = 0;
    int pre_ = 0;
    int listDepth_ = 0;
    bool ordered_ = false;
    int number_ = 0;
    int cells_ = 0;
    // Index into `document_.links`, or -1 outside a link.
    int link_ = -1;
};

struct GumboOutputDeleter {
    // The options given here must have the same deallocator as those of the parse. readHtmlPage
    // changes only `max_errors` in its copy, so the defaults fit.
    void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

}  // namespace

// Counts every "<", closing tags and comments included, so it needs no parse and can be asked
// beforehand. Exactly kMaxPageTags still passes. readHtmlPage does not ask it itself.
bool tooManyTags(std::string_view html) {
    std::size_t tags = 0;
    for (const char c : html)
        if (c == '<' && ++tags > kMaxPageTags) return true;
    return false;
}

HelpDocument readHtmlPage(std::string_view utf8) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;  // the reader never looks at them
    const std::unique_ptr<GumboOutput, GumboOutputDeleter> output(
        gumbo_parse_with_options(&options, utf8.data(), utf8.size()));
    PageWalker walker;
    // Without a parse result the document stays empty. The walker copies all text into strings, so
    // the returned document does not depend on the tree, which is destroyed on return.
    if (output) walker.walk(output->document, 0);
    return walker.take();
}

}  // namespace kv
