/*
 * Renders a finished check report either as aligned text lines or as a JSON document, walking the
 * same sections and items for both. Item names and details go through the same UTF-8 conversion,
 * and one shared fault count feeds the closing line of the text and a field of the JSON.
 */
#include "assembly/check_report.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assembly/shown_text.hpp"

namespace kv {

namespace {

std::string_view stateName(CheckItem::State state) {
    switch (state) {
        case CheckItem::State::Ok:
            return "ok";
        case CheckItem::State::Note:
            return "note";
        case CheckItem::State::Fault:
            return "fault";
    }
    // Reached only by a value outside the three enumerators, which is then named a fault as well.
    return "fault";
}

std::size_t faults(const CheckReport& report) {
    std::size_t count = 0;
    for (const CheckSection& section : report.sections)
        count += static_cast<std::size_t>(
            std::count_if(section.items.begin(), section.items.end(),
                          [](const CheckItem& item) { return item.state == CheckItem::State::Fault; }));
    return count;
}

// Width counts bytes, and longer text is kept whole: "ok" at width 6 gains four blanks, while a
// 20-byte name at width 18 comes back unchanged.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace

std::string reportText(const CheckReport& report) {
    std::string text = "kvshell start check\n";
    for (const CheckSection& section : report.sections) {
        text += "\n" + section.title + "\n";
        for (const CheckItem& item : section.items) {
            // Only the text form puts faults in capitals, to stand out among the lines; the JSON
            // keeps the lower-case name.
            const std::string state =
                item.state == CheckItem::State::Fault ? "FAULT" : std::string(stateName(item.state));
            // The extra blank keeps the detail apart from a name that fills all 18 bytes. With
            // shorter names the detail starts after 2 + 6 + 18 + 1 = 27 bytes.
            text.append("  ").append(padded(state, 6)).append(padded(textAsUtf8(item.name), 18)).append(" ");
            text.append(textAsUtf8(item.detail)).append("\n");
        }
    }
    const std::size_t count = faults(report);
    if (count == 0) {
        text.append("\nThe suite would start cleanly.\n");
    } else {
        text.append("\n").append(std::to_string(count)).append(count == 1 ? " fault" : " faults");
        text.append(": the suite would not start cleanly.\n");
    }
    return text;
}

std::string reportJson(const CheckReport& report) {
    nlohmann::json sections = nlohmann::json::array();
    for (const CheckSection& section : report.sections) {
        // Starting from an array rather than a null value makes a section without items print as
        // [] and not as null.
        nlohmann::json items = nlohmann::json::array();
        for (const CheckItem& item : section.items)
            items.push_back({{"name", textAsUtf8(item.name)},
                             {"state", stateName(item.state)},
                             {"detail", textAsUtf8(item.detail)}});
        sections.push_back({{"title", section.title}, {"items", items}});
    }
    const nlohmann::json document = {
        {"clean", report.clean()}, {"faults", faults(report)}, {"sections", sections}};
    // Names and paths are bytes as the host gave them: never a reason to fail.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace kv
