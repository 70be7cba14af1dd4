#include "modules/settings_document.hpp"

#include <algorithm>
#include <cstddef>

namespace kv {

namespace {

constexpr std::string_view kSignature = "\xEF\xBB\xBF";

// SimpleIni keeps a comment only with the entry after it, so a comment at the
// end of a file would be lost on a rewrite. An extra last section holds it and
// is taken away again when the text is written. Its name is a control
// character, which no section name of a readable file has.
constexpr std::string_view kEndLine = "[\x01]\n";

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

/// A control character that has no place in a text file.
bool isStrayControl(char c) { return isControl(c) && c != '\t' && c != '\r' && c != '\n'; }

/// Lines with something on them, as SimpleIni sees blanks.
std::size_t filledLines(std::string_view text) {
    std::size_t count = 0;
    bool filled = false;
    for (char c : text) {
        if (c == '\n') {
            count += filled;
            filled = false;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            filled = true;
        }
    }
    return count + filled;
}

bool usesCrlf(std::string_view text) {
    const std::size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r';
}

std::string saved(const CSimpleIniA& ini) {
    std::string text;
    if (ini.Save(text) < 0) return {};
    return text;
}

}  // namespace

SettingsDocument::SettingsDocument() : ini_(std::make_unique<CSimpleIniA>()) {
    ini_->SetUnicode(true);   // UTF-8: the signature is recognised and kept
    ini_->SetMultiKey(true);  // a repeated key stays, so "first" can be found
    ini_->SetSpaces(false);   // key=value, as Windows writes it
}

std::optional<SettingsDocument> SettingsDocument::parse(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), isStrayControl)) return std::nullopt;
    SettingsDocument document;
    document.signature_ = text.starts_with(kSignature);
    if (document.signature_) text.remove_prefix(kSignature.size());
    document.crlf_ = usesCrlf(text);

    std::string data(text);
    data += '\n';
    data += kEndLine;
    if (document.ini_->LoadData(data) < 0) return std::nullopt;
    // Every filled line must come back: otherwise SimpleIni skipped some.
    if (filledLines(saved(*document.ini_)) != filledLines(data)) return std::nullopt;
    return document;
}

std::optional<std::string> SettingsDocument::firstSection(std::string_view key) const {
    const std::string name(key);
    CSimpleIniA::TNamesDepend sections;
    ini_->GetAllSections(sections);
    std::optional<std::string> first;
    int firstOrder = 0;
    for (const CSimpleIniA::Entry& section : sections) {
        CSimpleIniA::TNamesDepend values;
        if (!ini_->GetAllValues(section.pItem, name.c_str(), values)) continue;
        for (const CSimpleIniA::Entry& value : values) {
            if (first && value.nOrder >= firstOrder) continue;
            first = section.pItem;
            firstOrder = value.nOrder;
        }
    }
    return first;
}

std::optional<std::string> SettingsDocument::firstValue(std::string_view key) const {
    const std::optional<std::string> section = firstSection(key);
    if (!section) return std::nullopt;
    const std::string name(key);
    CSimpleIniA::TNamesDepend values;
    ini_->GetAllValues(section->c_str(), name.c_str(), values);
    values.sort(CSimpleIniA::Entry::LoadOrder());
    return std::string(values.front().pItem);
}

bool SettingsDocument::setFirstValue(std::string_view key, std::string_view value) {
    if (!isStorableKey(key) || !isStorableValue(value)) return false;
    const std::string section = firstSection(key).value_or("");
    const std::string name(key);
    const std::string text(value);
    // Forced replacement keeps the first occurrence's place and comment.
    return ini_->SetValue(section.c_str(), name.c_str(), text.c_str(), nullptr, true) >= 0;
}

std::string SettingsDocument::text() const {
    std::string text = saved(*ini_);
    const std::size_t end = text.rfind(kEndLine);
    if (end != std::string::npos) text.erase(end, kEndLine.size());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty()) text += '\n';
    if (crlf_) {
        std::string crlf;
        crlf.reserve(text.size() + text.size() / 16);
        for (char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        text = std::move(crlf);
    }
    return signature_ ? std::string(kSignature) + text : text;
}

bool isStorableKey(std::string_view key) {
    return !key.empty() && key.front() != ' ' && key.back() != ' ' && key.front() != ';' &&
           key.front() != '#' && key.front() != '[' && key.find('=') == std::string_view::npos &&
           std::none_of(key.begin(), key.end(), isControl);
}

bool isStorableValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), isControl);
}

}  // namespace kv
