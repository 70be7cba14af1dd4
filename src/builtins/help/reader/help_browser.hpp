#pragma once
// Browsing the pages of one help file: the page shown, its layout at the
// view's width, the scroll position, the selected link and the way back.
// It knows nothing of a screen; a front end draws what it holds and turns
// keys into its calls. This folder is the terminal dialog's help view's, and
// built with it on POSIX systems alone (CMakeLists.txt): on Windows hh.exe
// shows the pages.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "builtins/help/reader/help_document.hpp"
#include "builtins/help/reader/help_file.hpp"
#include "builtins/help/reader/page_layout.hpp"

namespace kv {

class HelpBrowser {
public:
    /// How many pages Backspace can go back through.
    static constexpr std::size_t kHistoryLimit = 100;

    /// file: the help file on this host; name: how notes name it ("D:/APPS/PAY/kvalhp.chm").
    HelpBrowser(std::filesystem::path file, std::string name);
    ~HelpBrowser();

    /// Opens the first page ("/html/start.htm"); the note when it cannot be shown.
    std::optional<std::string> start(const std::string& page);
    /// Follows the selected link; the note when it does not lead to a page shown.
    std::optional<std::string> follow();
    /// Back to the page before; false when there is none.
    bool back();

    /// Lays the page out for a view of that size (again only when the size changed).
    void resize(int width, int height);
    void scrollBy(int lines);
    void scrollToStart();
    void scrollToEnd();
    /// Selects the next (+1) or previous (-1) link and scrolls it into view.
    void moveLinkSelection(int step);

    const std::string& title() const { return document_.title; }
    const std::string& page() const { return page_; }
    const HelpLayout& layout() const { return layout_; }
    int top() const { return top_; }
    int height() const { return height_; }
    /// The selected link (an index into the page's links, as HelpLine::Link::target), or -1.
    int selectedLink() const { return selected_; }

private:
    struct Place {
        std::string page;
        int top = 0;
        int selected = -1;
    };
    /// Shows a page; on failure the current page stays and the note is returned.
    std::optional<std::string> show(const std::string& page, const std::string& fragment);
    void relayOut();
    void clampTop();
    void keepSelectionVisible();

    std::filesystem::path file_;
    std::string name_;
    std::unique_ptr<HelpFile> open_;
    HelpDocument document_;
    HelpLayout layout_;
    std::vector<std::pair<int, int>> links_;  ///< each link once, in order: (target, its first line)
    std::string page_;
    std::deque<Place> history_;
    int width_ = 0;
    int height_ = 1;
    int top_ = 0;
    int selected_ = -1;
};

}  // namespace kv
