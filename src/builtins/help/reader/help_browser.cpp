/*
 * Keeps the state of a reader moving through one help file: the parsed page, its layout, the
 * scroll position, the selected link and the places to go back to. Page changes go through show,
 * which reads, checks, parses and lays out a page and replaces the current one only once nothing
 * can fail with a note any more. Following a link adds to the history, and going back takes from
 * it. Layout lines depend on the width, so a scroll position is clamped again whenever the layout
 * or the height changes.
 */
#include "builtins/help/reader/help_browser.hpp"

#include <algorithm>

#include "builtins/help/reader/help_link.hpp"
#include "builtins/help/reader/help_note.hpp"
#include "builtins/help/reader/html_reader.hpp"
#include "builtins/help/reader/page_encoding.hpp"

namespace kv {

HelpBrowser::HelpBrowser(std::filesystem::path file, std::string name)
    : file_(std::move(file)), name_(std::move(name)) {}

HelpBrowser::~HelpBrowser() = default;

std::optional<std::string> HelpBrowser::start(const std::string& page) {
    history_.clear();
    return show(page, "");
}

std::optional<std::string> HelpBrowser::show(const std::string& page, const std::string& fragment) {
    // The file is opened at the first page shown and then kept. A failed open leaves open_ empty,
    // so the next call tries again.
    if (!open_) {
        HelpStatus status = HelpStatus::Ok;
        open_ = HelpFile::open(file_, status);
        if (!open_) return helpNote(status, name_, page);
    }
    const HelpFileRead read = open_->read(page);
    if (read.status != HelpStatus::Ok) return helpNote(read.status, name_, page, read.size);
    const std::string html = pageAsUtf8(read.bytes);
    if (tooManyTags(html)) return helpNote(HelpStatus::TooComplex, name_, page);
    document_ = readHtmlPage(html);
    page_ = page;
    top_ = 0;
    selected_ = -1;
    // Anchors are given as line numbers of the layout, so the new page must be laid out before the
    // fragment is looked up. An unknown fragment leaves the view at the top.
    relayOut();
    for (const auto& [anchor, line] : layout_.anchors)
        if (!fragment.empty() && anchor == fragment) {
            top_ = line;
            break;
        }
    clampTop();
    return std::nullopt;
}

std::optional<std::string> HelpBrowser::follow() {
    if (selected_ < 0 || selected_ >= static_cast<int>(document_.links.size())) return std::nullopt;
    const std::string& href = document_.links[static_cast<std::size_t>(selected_)];
    const HelpLinkTarget target = resolveHelpLink(page_, href, file_.filename().string());
    if (target.kind == HelpLinkTarget::Kind::Outside) return "Not a page of this help file: " + href;
    // Taken before show overwrites all three values, but stored only after it succeeds, so a link
    // that fails adds no step to the way back.
    const Place here{page_, top_, selected_};
    if (const auto note = show(target.page, target.fragment)) return note;
    history_.push_back(here);
    // The oldest place is dropped, so the most recent ones stay reachable.
    if (history_.size() > kHistoryLimit) history_.pop_front();
    return std::nullopt;
}

bool HelpBrowser::back() {
    while (!history_.empty()) {
        const Place place = history_.back();
        history_.pop_back();
        if (show(place.page, "")) continue;  // gone since: try the one before
        // Restored after show, which resets both. The width may have changed since the place was
        // stored, hence the clamp against the new layout.
        top_ = place.top;
        selected_ = place.selected;
        clampTop();
        return true;
    }
    return false;
}

void HelpBrowser::resize(int width, int height) {
    height_ = std::max(height, 1);
    // Only the width changes the line breaks; a new height just moves the scroll limit.
    if (width != width_) {
        width_ = width;
        relayOut();
    }
    clampTop();
}

// Leaves top_ alone, so callers clamp it afterwards. A link wrapped over several lines appears in
// each of them, and only its first line is kept.
void HelpBrowser::relayOut() {
    layout_ = layOutPage(document_, width_);
    links_.clear();
    for (int line = 0; line < static_cast<int>(layout_.lines.size()); ++line)
        for (const HelpLine::Link& link : layout_.lines[static_cast<std::size_t>(line)].links)
            if (std::none_of(links_.begin(), links_.end(),
                             [&](const auto& seen) { return seen.first == link.target; }))
                links_.emplace_back(link.target, line);
}

void HelpBrowser::clampTop() {
    // 50 lines in a view of 10 give 40 as the last top line; a page shorter than the view gives 0,
    // which keeps the clamp's range valid.
    const int last = std::max(static_cast<int>(layout_.lines.size()) - height_, 0);
    top_ = std::clamp(top_, 0, last);
}

void HelpBrowser::scrollBy(int lines) {
    top_ += lines;
    clampTop();
}

void HelpBrowser::scrollToStart() { top_ = 0; }

void HelpBrowser::scrollToEnd() {
    top_ = static_cast<int>(layout_.lines.size());
    clampTop();
}

void HelpBrowser::moveLinkSelection(int step) {
    if (links_.empty()) return;
    const int count = static_cast<int>(links_.size());
    const auto current =
        std::find_if(links_.begin(), links_.end(), [&](const auto& link) { return link.first == selected_; });
    int index = 0;
    if (current != links_.end()) {
        // Adding count keeps the remainder from going negative: from index 0 of 4, a step of -1
        // gives (0 - 1 + 4) % 4 = 3.
        index = (static_cast<int>(current - links_.begin()) + step + count) % count;
    } else {
        // The first link from the top of the view on (or the last before its end, going back).
        index = step > 0 ? count - 1 : 0;
        for (int i = 0; i < count; ++i) {
            const int candidate = step > 0 ? i : count - 1 - i;
            const int line = links_[static_cast<std::size_t>(candidate)].second;
            if (step > 0 ? line >= top_ : line < top_ + height_) {
                index = candidate;
                break;
            }
        }
    }
    selected_ = links_[static_cast<std::size_t>(index)].first;
    keepSelectionVisible();
}

void HelpBrowser::keepSelectionVisible() {
    for (const auto& [target, line] : links_) {
        if (target != selected_) continue;
        if (line < top_) top_ = line;
        if (line >= top_ + height_) top_ = line - height_ + 1;
        clampTop();
        return;
    }
}

}  // namespace kv
