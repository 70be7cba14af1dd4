/*
 * Splits a command line into words and quotes single arguments for the way back. The helpers share
 * a cursor into the line, which each moves past what it consumed. The program and the arguments
 * follow different quoting rules, so the first word must go through program() and the later ones
 * through argument().
 */
#include "host/paths/command_line.hpp"

#include "record/field.hpp"

namespace kv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void skipBlanks(std::string_view line, std::size_t& at) {
    while (at < line.size() && isBlank(line[at])) ++at;
}

// Needs a character at the cursor, so callers skip blanks and test for the end first.
std::string program(std::string_view line, std::size_t& at) {
    if (line[at] == '"') {
        // Without a closing quote the name runs to the end of the line, and the cursor is clamped
        // there.
        const std::size_t close = std::min(line.find('"', at + 1), line.size());
        std::string name(line.substr(at + 1, close - at - 1));
        at = std::min(close + 1, line.size());
        return name;
    }
    const std::size_t start = at;
    while (at < line.size() && !isBlank(line[at])) ++at;
    return std::string(line.substr(start, at - start));
}

std::string argument(std::string_view line, std::size_t& at) {
    std::string text;
    bool quoted = false;
    while (at < line.size() && (quoted || !isBlank(line[at]))) {
        if (line[at] == '\\') {
            std::size_t count = 0;
            while (at < line.size() && line[at] == '\\') ++count, ++at;
            const bool beforeQuote = at < line.size() && line[at] == '"';
            text.append(beforeQuote ? count / 2 : count, '\\');
            // Three backslashes and a quote give one backslash and a literal quote. After an even
            // count the quote stays unread, and the next pass takes it as grouping.
            if (beforeQuote && count % 2 == 1) text += line[at++];
        } else if (line[at] == '"') {
            if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                text += '"';
                at += 2;
            } else {
                quoted = !quoted;
                ++at;
            }
        } else {
            text += line[at++];
        }
    }
    return text;
}

}  // namespace

std::string_view commandLineInField(std::string_view field) {
    return withoutTrailingBlanks(field.substr(0, field.find('\0')));
}

std::string_view argumentsAfterProgram(std::string_view line) {
    std::size_t at = 0;
    skipBlanks(line, at);
    if (at < line.size()) program(line, at);
    return line.substr(at);
}

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    skipBlanks(line, at);
    if (at == line.size()) return words;
    words.push_back(program(line, at));
    // Blanks are skipped before the end is tested, so trailing ones add no empty word, while ""
    // does.
    for (skipBlanks(line, at); at < line.size(); skipBlanks(line, at)) words.push_back(argument(line, at));
    return words;
}

std::string quotedArgument(std::string_view argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos)
        return std::string(argument);
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows whether they must double: two
        // before a quote become five, then the quote.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    quoted.push_back('"');
    return quoted;
}

}  // namespace kv
