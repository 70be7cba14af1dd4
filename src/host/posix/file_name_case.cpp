#include "host/system/file_name_case.hpp"

#include <locale.h>
#include <wctype.h>

#include "host/paths/ascii_case.hpp"
#include "record/utf8_characters.hpp"

namespace kv {

namespace {

/// Unicode's case table as the C library holds it for C.UTF-8: a locale of
/// its own, made once, so that neither LANG nor LC_ALL nor a setlocale of
/// the dialog's changes how a name is upper-cased. Without that locale
/// (it is part of Debian's libc-bin) only a-z are upper-cased.
locale_t unicodeCase() {
    static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

/// The character's upper case when it takes as many bytes as the character.
char32_t upperOfSameSize(char32_t c) {
    const locale_t locale = unicodeCase();
    if (locale == static_cast<locale_t>(nullptr)) return c;
    const auto upper = static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), locale));
    return utf8Size(upper) == utf8Size(c) ? upper : c;
}

}  // namespace

std::string upperFileName(std::string_view name) {
    std::string upper;
    upper.reserve(name.size());
    while (!name.empty()) {
        const Utf8Sequence sequence = utf8SequenceAt(name);
        if (sequence.length <= 1) {  // ASCII, or a byte that is no character
            upper.push_back(upperAscii(name[0]));
            name.remove_prefix(1);
            continue;
        }
        appendUtf8(upper, upperOfSameSize(sequence.codePoint));
        name.remove_prefix(sequence.length);
    }
    return upper;
}

}  // namespace kv
