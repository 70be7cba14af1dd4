/*
 * Turns fuzz input into the scripted search results and creation status that the fake directories
 * give. Each draw replaces the previous script or status completely, and it stays in force until
 * the next draw.
 */
#include "fuzz_files.hpp"

#include <string>

#include "fuzz_draw.hpp"
#include "record/search_blocks.hpp"

namespace kv::fuzz {

namespace {

// Limits the draws, not the answers: 24 bursts of 320 would give 7680 entries.
constexpr std::size_t kMostAnswers = 24;
/// More than the 300 entries of the folder list, to reach its limit.
constexpr std::size_t kLongestBurst = 320;

enum AnswerKind { Folder, DotEntry, AnyStatus, Burst, kAnswerKinds };

// One draw path gives any byte; the other gives a directory with or without the archive bit. A
// used-up input gives a plain directory.
std::uint8_t drawAttribute(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeIntegral<std::uint8_t>();
    return in.ConsumeBool() ? kAttrDirectory | kAttrArchive : kAttrDirectory;
}

/// Appends one drawn answer, or a burst of plain folders.
void drawAnswers(FuzzedDataProvider& in, std::vector<SearchAnswer>& answers) {
    switch (in.ConsumeIntegralInRange<int>(0, kAnswerKinds - 1)) {
        case Folder:
            answers.push_back({kSearchEntry, drawAttribute(in), drawText(in, 48)});
            break;
        case DotEntry:
            answers.push_back({kSearchEntry, kAttrDirectory, in.ConsumeBool() ? "." : ".."});
            break;
        case AnyStatus:
            answers.push_back({in.ConsumeIntegral<std::uint8_t>(), drawAttribute(in), drawText(in, 48)});
            break;
        case Burst:
            // Names count down, so n = 3 appends f3, f2, f1. They differ within a burst but repeat
            // across bursts.
            for (std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, kLongestBurst); n > 0; --n)
                answers.push_back({kSearchEntry, kAttrDirectory, "f" + std::to_string(n)});
            break;
    }
}

}  // namespace

void FuzzFiles::drawSearch(FuzzedDataProvider& in) {
    support::ScriptedSearch& script = everyPattern.emplace();
    // Half of the choices start normally, so that the answers behind the start status are reached
    // often.
    script.startStatus = in.ConsumeBool() ? in.ConsumeIntegral<std::uint8_t>() : kSearchEntry;
    for (std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, kMostAnswers); n > 0; --n)
        drawAnswers(in, script.answers);
}

void FuzzFiles::drawCreation(FuzzedDataProvider& in) {
    failCreationWith.reset();
    // Left empty, the fake's own status applies.
    if (in.ConsumeBool()) failCreationWith = in.ConsumeIntegral<std::uint16_t>();
}

}  // namespace kv::fuzz
