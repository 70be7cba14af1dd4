#include "host/system/terminal_text.hpp"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <string>

namespace kv {

namespace {

/// The character set of the user's locale, the process's own left as it was.
std::string localeCharset() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = current ? current : "C";
    std::string charset;
    if (std::setlocale(LC_CTYPE, "") != nullptr) charset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, before.c_str());
    return charset;
}

bool namesUtf8(const std::string& charset) {
    return charset == "UTF-8" || charset == "utf8" || charset == "UTF8";
}

/// An iconv conversion, closed when it goes.
class Conversion {
public:
    Conversion(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Conversion() {
        if (open()) iconv_close(handle_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;
    bool open() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

/// Past the UTF-8 character at `in`: its lead byte and its continuation bytes.
void skipCharacter(char*& in, std::size_t& left) {
    do {
        ++in;
        --left;
    } while (left > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
}

}  // namespace

std::string inTerminalText(std::string_view utf8) {
    const std::string charset = localeCharset();
    if (charset.empty() || namesUtf8(charset)) return std::string(utf8);
    const Conversion conversion(charset.c_str(), "UTF-8");
    if (!conversion.open()) return std::string(utf8);  // no tables for it: UTF-8 says more than nothing
    std::string out;
    std::array<char, 1024> buffer;
    char* in = const_cast<char*>(utf8.data());  // iconv's signature; it only reads
    std::size_t inLeft = utf8.size();
    while (inLeft > 0) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        const std::size_t done = iconv(conversion.handle(), &in, &inLeft, &to, &toLeft);
        out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';  // a character the set cannot hold (or a cut one)
            skipCharacter(in, inLeft);
        }
    }
    char* to = buffer.data();
    std::size_t toLeft = buffer.size();
    iconv(conversion.handle(), nullptr, nullptr, &to, &toLeft);  // a stateful set's return to its start
    out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
    return out;
}

}  // namespace kv
