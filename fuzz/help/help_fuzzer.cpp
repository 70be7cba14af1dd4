// libFuzzer entry for the help reader: the input is a help file (when it
// starts with "ITSF") or a page of HTML. Either is read as the built-in help
// view reads it, and what the view would show is checked.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builtins/help/reader/help_file.hpp"
#include "builtins/help/reader/help_link.hpp"
#include "builtins/help/reader/html_reader.hpp"
#include "builtins/help/reader/page_encoding.hpp"
#include "builtins/help/reader/page_layout.hpp"

namespace {

[[noreturn]] void fail(std::string_view what) {
    std::fprintf(stderr, "INVARIANT BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

/// What the view shows: no control character (it would steer the terminal),
/// and every link inside its line.
void checkLayout(const kv::HelpLayout& layout, std::size_t links) {
    for (const kv::HelpLine& line : layout.lines) {
        for (const char32_t c : line.text)
            if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
                fail("a control character reaches the screen");
        for (const kv::HelpLine::Link& link : line.links) {
            if (link.column < 0 || link.length <= 0 ||
                static_cast<std::size_t>(link.column + link.length) > line.text.size())
                fail("a link lies outside its line");
            if (link.target < 0 || static_cast<std::size_t>(link.target) >= links)
                fail("a link has no target");
        }
    }
}

/// Reads a page's bytes as the view does, at two widths, and resolves its links.
void readPage(std::string_view bytes) {
    const std::string html = kv::pageAsUtf8(bytes);
    if (!kv::validUtf8(html)) fail("a page is not UTF-8 after its conversion");
    if (kv::tooManyTags(html)) return;
    const kv::HelpDocument document = kv::readHtmlPage(html);
    for (const int width : {10, 76}) checkLayout(kv::layOutPage(document, width), document.links.size());
    for (const std::string& href : document.links) {
        const kv::HelpLinkTarget target = kv::resolveHelpLink("/html/page.htm", href, "kvalhp.chm");
        if (target.kind == kv::HelpLinkTarget::Kind::Page &&
            (!target.page.starts_with('/') || target.page.find("/../") != std::string::npos ||
             target.page.ends_with("/..")))
            fail("a link leads above the help file's root");
    }
}

/// The input as a file that chmlib opens by name, in memory.
void readHelpFile(std::string_view bytes) {
    const int fd = memfd_create("help", 0);
    if (fd < 0) return;
    if (write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
        kv::HelpStatus status = kv::HelpStatus::Ok;
        const auto file = kv::HelpFile::open("/proc/self/fd/" + std::to_string(fd), status);
        if (file) {
            for (const char* page :
                 {"/html/main.htm", "/html/datapath.htm", "/html/folders.htm", "/#SYSTEM", "/"}) {
                const kv::HelpFileRead read = file->read(page, 1u << 16);
                if (read.bytes.size() > (1u << 16)) fail("a page above the limit was loaded");
                if (read.status == kv::HelpStatus::Ok) readPage(read.bytes);
            }
        }
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("ITSF"))
        readHelpFile(bytes);
    else
        readPage(bytes);
    return 0;
}
