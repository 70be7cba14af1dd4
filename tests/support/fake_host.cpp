/*
 * Answers program, file and console requests from what a test scripted beforehand, and logs what
 * was asked so the test can check it afterwards. Program loads, calls and unloads share one event
 * list, which keeps their relative order; the name lists are filtered from it on demand. A
 * directory search must be started before it is continued: there is one active script and one
 * position, so a new start ends the search before it.
 */
#include "support/fake_host.hpp"

#include "host/paths/ascii_case.hpp"
#include "record/utf8_characters.hpp"

namespace kv::support {

void FakePrograms::defineReturning(const std::string& name, int value) {
    define(name, [value](BlockList) { return value; });
}

std::uintptr_t FakePrograms::loadLibrary(std::string_view fileName) {
    events.push_back({ProgramEvent::Kind::LoadLibrary, std::string(fileName)});
    // The handle depends on how many libraries are allowed, not on which one: with two allowed,
    // either gives 0x1002. Zero means not allowed.
    return libraries_.count(fileName) ? 0x1000 + libraries_.size() : 0;
}

CallOutcome FakePrograms::call(std::string_view name, BlockList blocks) {
    auto it = bodies_.find(name);
    if (it == bodies_.end()) {
        events.push_back({ProgramEvent::Kind::NotFound, std::string(name)});
        return {false, 0};
    }
    // Logged before the body runs, so calls made from inside the body come after this one in the
    // list.
    events.push_back({ProgramEvent::Kind::Call, std::string(name)});
    if (launchWatch_) launchWatch_(name);
    // Copy the body: it may redefine itself while it runs.
    Body body = it->second;
    return {true, body(blocks)};
}

void FakePrograms::unload(std::string_view name) {
    events.push_back({ProgramEvent::Kind::Unload, std::string(name)});
}

std::vector<std::string> FakePrograms::calls() const {
    std::vector<std::string> names;
    for (const auto& e : events)
        if (e.kind == ProgramEvent::Kind::Call) names.push_back(e.name);
    return names;
}

std::vector<std::string> FakePrograms::unloads() const {
    std::vector<std::string> names;
    for (const auto& e : events)
        if (e.kind == ProgramEvent::Kind::Unload) names.push_back(e.name);
    return names;
}

std::vector<std::string> FakePrograms::attempts() const {
    std::vector<std::string> names;
    for (const auto& e : events) {
        if (e.kind == ProgramEvent::Kind::Call) names.push_back(e.name);
        if (e.kind == ProgramEvent::Kind::NotFound) names.push_back(e.name + "?");
    }
    return names;
}

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::uint8_t FakeFiles::startSearch(std::string_view pattern) {
    pattern = withoutTrailingBlanks(pattern);
    patterns.emplace_back(pattern);
    // Replaces a script already stored for this pattern.
    if (everyPattern) searches[std::string(pattern)] = *everyPattern;
    auto it = searches.find(std::string(pattern));
    // Cleared before the lookup, so after a failed start continueSearch answers 2 instead of
    // resuming the old script.
    active_ = nullptr;
    next_ = 0;
    if (it == searches.end()) return 2;
    if (it->second.startStatus == 0) active_ = &it->second;
    return it->second.startStatus;
}

SearchAnswer FakeFiles::continueSearch() {
    if (active_ == nullptr) return {2, 0, ""};
    if (next_ >= active_->answers.size()) return {1, 0, ""};
    return active_->answers[next_++];
}

std::uint16_t FakeFiles::makeDirectory(std::string_view path) {
    path = withoutTrailingBlanks(path);
    created.emplace_back(path);
    if (failCreationWith) return *failCreationWith;
    std::string name(path);
    // Quotes are dropped for the comparison only, so "D:\A B" with and without them is one
    // directory; `created` keeps them. A lone opening quote is dropped too.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    else if (!name.empty() && name.front() == '"')
        name = name.substr(1);
    if (!directories.insert(name).second) return 183;  // already exists
    return 0;
}

std::string FakeFiles::upperCaseName(std::string_view name) {
    std::string upper;
    while (!name.empty()) {
        const Utf8Sequence sequence = utf8SequenceAt(name);
        if (sequence.length <= 1) {
            upper.push_back(upperAscii(name[0]));
            name.remove_prefix(1);
            continue;
        }
        const char32_t c = sequence.codePoint;
        // U+00FC becomes U+00DC. U+00F7 is the division sign, and subtracting 0x20 would turn it
        // into the multiplication sign.
        appendUtf8(upper, c >= 0xE0 && c <= 0xFE && c != 0xF7 ? c - 0x20 : c);
        name.remove_prefix(sequence.length);
    }
    return upper;
}

char FakeConsole::readChar() {
    ++reads;
    // A read on empty input still counts in `reads`.
    if (input.empty()) return '\0';
    char c = input.front();
    input.pop_front();
    return c;
}

}  // namespace kv::support
