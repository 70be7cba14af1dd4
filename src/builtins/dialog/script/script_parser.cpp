/*
 * Turns script text into a list of instructions that the player can run without further lookups:
 * field and request names are already resolved to table entries and values are checked and
 * converted. parseScript cuts the text into lines, parseInstruction picks the keyword's parser,
 * and that parser fills the line or says why it cannot. The first malformed line ends the parse
 * and discards the lines before it, so a script is taken whole or not at all.
 */
#include "builtins/dialog/script/script_parser.hpp"

#include <array>
#include <fstream>
#include <iterator>

#include "host/system/system_text.hpp"

namespace kv {

namespace {

// CR is not among these blanks: stripped() has already removed it from the end of the line.
constexpr std::string_view kBlanks = " \t";

/// The line without the blanks around it (and the CR of a CRLF file).
std::string_view stripped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

/// Splits off the first word; rest starts at the next non-blank.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    // A text with no blank gives npos, which min() brings down to the full length, so the whole
    // text is the word.
    const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
    const std::string_view word = text.substr(0, end);
    // Only the blanks right after the word are skipped; those inside the rest stay. "folder-name
    // MY  BOOKS" gives the value "MY  BOOKS" with both spaces.
    const std::size_t next = text.find_first_not_of(kBlanks, end);
    rest = next == std::string_view::npos ? std::string_view{} : text.substr(next);
    return word;
}

using LineResult = std::optional<std::string>;  // why the line is malformed

/// A script is UTF-8 on every system; the data block holds the system's text.
void takeValue(std::string_view utf8, ScriptLine& line) {
    SystemText value = systemTextFromUtf8(utf8);
    line.value = std::move(value.text);
    line.whole = value.whole;
}

LineResult parseFieldValue(std::string_view args, ScriptLine& line) {
    std::string_view value;
    const std::string_view name = firstWord(args, value);
    if (name.empty()) return "a field name is missing";
    line.field = findScriptField(name);
    if (!line.field) return "unknown field '" + std::string(name) + "'";
    // The check sees the script's own text, before conversion, so a refusal quotes the value as it
    // was written.
    if (auto why = checkFieldValue(*line.field, value)) return why;
    takeValue(value, line);
    return std::nullopt;
}

// All of the arguments form the name, without splitting off a word, so a folder name may contain
// blanks.
LineResult parseSelect(std::string_view args, ScriptLine& line) {
    if (args.empty()) return "a folder name is missing";
    takeValue(args, line);
    return std::nullopt;
}

LineResult parseRaise(std::string_view args, ScriptLine& line) {
    std::string_view extra;
    const std::string_view name = firstWord(args, extra);
    if (name.empty()) return "a request name is missing";
    line.request = findScriptRequest(name);
    if (!line.request) return "unknown request '" + std::string(name) + "'";
    // A request takes no value, so leftover text is refused rather than silently dropped.
    if (!extra.empty()) return "unexpected text after the request: '" + std::string(extra) + "'";
    return std::nullopt;
}

struct Keyword {
    std::string_view name;
    ScriptLine::Kind kind;
    LineResult (*parse)(std::string_view args, ScriptLine& line);
};

// Names are compared exactly, so "SET" is an unknown keyword. A new instruction needs a row here,
// a Kind, and its handling in the player.
constexpr std::array<Keyword, 4> kKeywords = {{
    {"set", ScriptLine::Kind::Set, parseFieldValue},
    {"expect", ScriptLine::Kind::Expect, parseFieldValue},
    {"select", ScriptLine::Kind::Select, parseSelect},
    {"raise", ScriptLine::Kind::Raise, parseRaise},
}};

LineResult parseInstruction(std::string_view text, ScriptLine& line) {
    std::string_view args;
    const std::string_view word = firstWord(text, args);
    for (const Keyword& keyword : kKeywords) {
        if (keyword.name != word) continue;
        line.kind = keyword.kind;
        return keyword.parse(args, line);
    }
    return "unknown keyword '" + std::string(word) + "'";
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
    ParsedScript script;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack its newline: find() then gives npos and the end of the text is
        // used instead. The next start lies past the end, which stops the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = stripped(text.substr(start, end - start));
        start = end + 1;
        // Counts before comments and blank lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        if (content.empty() || content.front() == '#') continue;
        // Set is only a starting value; parseInstruction replaces the kind once the keyword is
        // known.
        ScriptLine line{ScriptLine::Kind::Set, number, nullptr, nullptr, {}};
        if (LineResult why = parseInstruction(content, line)) {
            // Earlier lines may have parsed well; they are dropped so that a caller cannot play
            // half a script.
            script.lines.clear();
            script.error = ScriptError{number, std::move(*why)};
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

ParsedScript loadScript(const std::filesystem::path& file) {
    // Passing an error code keeps is_directory from throwing, for example on a missing file, which
    // the stream test then reports.
    std::error_code error;
    // A folder opens as a stream on some systems; it is not a script.
    const bool folder = std::filesystem::is_directory(file, error);
    std::ifstream in(file, std::ios::binary);
    if (folder || !in) return {{}, ScriptError{0, "cannot be read"}};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseScript(text);
}

}  // namespace kv
