/*
 * Checks records that are keyed by a folder's stamp alone, with no path. Answers are encoded under
 * one stamp and must come back equal under it, and not at all under another stamp, from a damaged
 * text or when the answers themselves are impossible.
 */
#include "host/lookup_record.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr FolderStamp kStamp{2049, 131075, 1'000'000'000'123'456'789, 1'700'000'000'000'000'001};

// In byte order capitals come before small letters, hence "COUNTER.so", "Counter.so",
// "counter.SO". An empty list records that a name has no entry.
const LookupAnswers kAnswers{
    {"COUNTER.SO", {"COUNTER.so", "Counter.so", "counter.SO"}},
    {"KV2WIN.INI", {"KV2WIN.INI"}},
    {"MODULE1.DLL", {}},
    {std::string("ODD\n1:,NAME", 11), {std::string("odd\n1:,name", 11)}},
};

TEST(LookupRecord, ARecordReadsBackOnlyForItsOwnStamp) {
    const std::string record = encodeLookupRecord(kStamp, kAnswers);
    EXPECT_EQ(decodeLookupRecord(record, kStamp), kAnswers);
    EXPECT_EQ(decodeLookupRecord(encodeLookupRecord(kStamp, {}), kStamp), LookupAnswers{});
    // Four copies, each with one number raised by one, so that a number left out of the comparison
    // makes its own case fail.
    FolderStamp others[] = {kStamp, kStamp, kStamp, kStamp};
    ++others[0].device;
    ++others[1].inode;
    ++others[2].modifiedNs;
    ++others[3].changedNs;
    for (const FolderStamp& other : others) EXPECT_FALSE(decodeLookupRecord(record, other));
}

TEST(LookupRecord, ACutOrAnyChangedByteIsNoRecord) {
    const std::string record = encodeLookupRecord(kStamp, kAnswers);
    // Starts at 0, the empty text, and ends one byte short of the full record.
    for (std::size_t size = 0; size < record.size(); ++size)
        EXPECT_FALSE(decodeLookupRecord(record.substr(0, size), kStamp)) << "cut to " << size;
    EXPECT_FALSE(decodeLookupRecord(record + "3:abc,", kStamp)) << "something after it";
    for (std::size_t at = 0; at < record.size(); ++at) {
        // One flip changes the lowest bit, the other the bit that separates capital from small
        // ASCII letters.
        for (const char flip : {0x01, 0x20}) {
            std::string changed = record;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_FALSE(decodeLookupRecord(changed, kStamp)) << "byte " << at << " changed";
        }
    }
}

TEST(LookupRecord, AnswersNoListingGivesAreNoRecord) {
    const LookupAnswers table[] = {
        {{"A.SO", {"b.so"}}},          // a spelling of another name
        {{"a.so", {"a.so"}}},          // a name not upper-cased
        {{"A.SO", {"a.so", "a.so"}}},  // a spelling twice
        {{"A.SO", {"a.so", "A.so"}}},  // out of order
        {{"", {}}},
        {{"DATA/A.SO", {}}},
        {{std::string("A\0.SO", 5), {}}},
        {{std::string(2000, 'A'), {}}},
    };
    // Each entry is encoded as it stands, and the expectation is on the decoding; the name printed
    // on failure tells which entry it was.
    for (const LookupAnswers& answers : table)
        EXPECT_FALSE(decodeLookupRecord(encodeLookupRecord(kStamp, answers), kStamp))
            << answers.begin()->first;
}

}  // namespace
}  // namespace kv
