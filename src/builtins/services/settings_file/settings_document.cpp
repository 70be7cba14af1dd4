#include "builtins/services/settings_file/settings_document.hpp"

#include <algorithm>

#include "builtins/services/settings_file/settings_line.hpp"
#include "builtins/services/settings_file/settings_value.hpp"
#include "builtins/services/settings_file/text_lines.hpp"

namespace kv {

namespace {

constexpr std::string_view kSignature = "\xEF\xBB\xBF";

/// The DOS end-of-file mark that old editors leave at the end of a file. It
/// belongs to no line, so that a last line without an ending does not hold it
/// in its value.
constexpr char kEndOfFileMark = '\x1a';

/// The part of the text that holds lines: without a UTF-8 signature at the
/// start and an end-of-file mark at the end.
std::string_view linesPart(std::string_view text) {
    if (text.starts_with(kSignature)) text.remove_prefix(kSignature.size());
    if (text.ends_with(kEndOfFileMark)) text.remove_suffix(1);
    return text;
}

/// Where the value SimpleIni read from a setting's line stands in the line:
/// after its first "=" and the blanks that follow. Nothing should SimpleIni
/// ever read it otherwise, so that such a line is never rewritten.
std::optional<std::size_t> valueOffsetInLine(std::string_view line, std::string_view value) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::size_t start = std::min(line.find_first_not_of(" \t\v\f", equals + 1), line.size());
    if (line.substr(start, value.size()) != value) return std::nullopt;
    return start;
}

/// The sections met so far, to tell a section's first part from a repeat.
class SectionParts {
public:
    /// Enters the part a header opens; true when it is the section's first.
    bool enter(const std::string& name) {
        const bool first = std::none_of(names_.begin(), names_.end(), [&name](const std::string& seen) {
            return sameSettingsName(seen, name);
        });
        if (first) names_.push_back(name);
        return first;
    }

private:
    std::vector<std::string> names_{""};  ///< the part before any section has no name
};

}  // namespace

SettingsDocument::SettingsDocument(std::string_view text) : text_(text) {
    const std::string_view lines = linesPart(text_);
    top_ = static_cast<std::size_t>(lines.data() - text_.data());
    bool inSections = false;
    bool inFirstPart = true;
    SectionParts parts;
    LineCursor cursor(lines);
    while (const std::optional<TextLine> line = cursor.next()) {
        if (ending_.empty()) ending_ = line->ending;
        SettingsLine entry = readSettingsLine(line->content);
        if (entry.kind == SettingsLine::Kind::Section) {
            inSections = true;
            inFirstPart = parts.enter(entry.key);
        }
        if (entry.kind != SettingsLine::Kind::Setting || !inFirstPart) continue;
        const std::size_t offset = top_ + line->offset;
        std::optional<std::size_t> start = valueOffsetInLine(line->content, entry.value);
        if (start) *start += offset;
        settings_.push_back({std::move(entry.key), std::move(entry.value), start,
                             offset + line->content.size(), line->ending.size(), !inSections});
    }
    if (ending_.empty()) ending_.push_back('\n');  // a file without any line end gets LF
}

const SettingsDocument::Setting* SettingsDocument::firstSetting(std::string_view key) const {
    const auto found = std::find_if(settings_.begin(), settings_.end(), [key](const Setting& setting) {
        return sameSettingsName(setting.key, key);
    });
    return found == settings_.end() ? nullptr : &*found;
}

std::optional<std::string> SettingsDocument::firstValue(std::string_view key) const {
    const Setting* setting = firstSetting(key);
    if (!setting) return std::nullopt;
    return std::string(withoutSurroundingQuotes(setting->value));
}

bool SettingsDocument::setFirstValue(std::string_view key, std::string_view value) {
    if (!isStorableKey(key) || !isStorableValue(value)) return false;
    const std::string text = settingText(value);
    std::string changed;
    if (const Setting* setting = firstSetting(key)) {
        if (!setting->valueStart) return false;
        changed = std::string(text_).replace(*setting->valueStart, setting->value.size(), text);
    } else {
        changed = withNewLine(std::string(key) + '=' + text);
    }
    *this = SettingsDocument(changed);
    return true;
}

std::string SettingsDocument::withNewLine(const std::string& line) const {
    std::string text = text_;
    const auto last = std::find_if(settings_.rbegin(), settings_.rend(),
                                   [](const Setting& setting) { return setting.beforeSections; });
    if (last == settings_.rend()) return text.insert(top_, line + ending_);
    // The file's last line has no ending of its own: it gets one before the new line.
    if (last->endingSize == 0) return text.insert(last->lineEnd, ending_ + line + ending_);
    return text.insert(last->lineEnd + last->endingSize, line + ending_);
}

}  // namespace kv
