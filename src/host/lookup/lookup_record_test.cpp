/*
 * Checks the record format by encoding answers and decoding them again. One folder and one set of
 * answers serve most of the tests, which then vary a single thing: the folder asked about, a byte
 * of the text, or the answers themselves. Each variation must give no record at all, not a partial
 * one.
 */
#include "host/lookup/lookup_record.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

const LookupFolder kFolder{"/srv/payroll/programs",
                           {2049, 131075, 1'000'000'000'123'456'789, 1'700'000'000'000'000'001}};

// Covers several spellings, a single one and none. The last name contains a newline, a digit, a
// colon and a comma, which would break a format that searched for separators instead of counting
// bytes.
const LookupAnswers kAnswers{
    {"COUNTER.SO", {"COUNTER.so", "Counter.so", "counter.SO"}},
    {"KV2WIN.INI", {"KV2WIN.INI"}},
    {"MODULE1.DLL", {}},
    {std::string("ODD\n1:,NAME", 11), {std::string("odd\n1:,name", 11)}},
};

TEST(LookupRecord, ARecordReadsBackOnlyForItsOwnFolderAndStamp) {
    const std::string record = encodeLookupRecord(kFolder, kAnswers);
    EXPECT_EQ(decodeLookupRecord(record, kFolder), kAnswers);
    // A folder without answers still gives a record; an empty map is not the same result as
    // nothing.
    EXPECT_EQ(decodeLookupRecord(encodeLookupRecord(kFolder, {}), kFolder), LookupAnswers{});
    LookupFolder others[] = {kFolder, kFolder, kFolder, kFolder, kFolder, kFolder};
    ++others[0].stamp.device;
    ++others[1].stamp.inode;
    ++others[2].stamp.modifiedNs;
    ++others[3].stamp.changedNs;
    others[4].path = "/srv/payroll/programs2";  // one volume and index, another folder
    others[5].path = "";
    for (const LookupFolder& other : others) EXPECT_FALSE(decodeLookupRecord(record, other)) << other.path;
}

TEST(LookupRecord, FoldersOfOneVolumeAndIndexHaveFilesOfTheirOwn) {
    LookupFolder other = kFolder;
    other.path = "/srv/payroll/programs2";
    EXPECT_NE(lookupRecordFileName(kFolder), lookupRecordFileName(other));
    other = kFolder;
    ++other.stamp.modifiedNs;  // a new state of the folder replaces its record
    EXPECT_EQ(lookupRecordFileName(kFolder), lookupRecordFileName(other));
}

TEST(LookupRecord, ACutOrAnyChangedByteIsNoRecord) {
    const std::string record = encodeLookupRecord(kFolder, kAnswers);
    for (std::size_t size = 0; size < record.size(); ++size)
        EXPECT_FALSE(decodeLookupRecord(record.substr(0, size), kFolder)) << "cut to " << size;
    // The added text is a well-formed field, so it is the check for the end of the text that has
    // to refuse it.
    EXPECT_FALSE(decodeLookupRecord(record + "3:abc,", kFolder)) << "something after it";
    for (std::size_t at = 0; at < record.size(); ++at) {
        // 0x20 switches the case of a letter, so a checksum digit "a" turned into "A" must be
        // refused too, although it has the same value in hexadecimal.
        for (const char flip : {0x01, 0x20}) {
            std::string changed = record;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_FALSE(decodeLookupRecord(changed, kFolder)) << "byte " << at << " changed";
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
    // The encoder checks nothing, so these records carry a correct checksum; the refusal has to
    // come from the decoder's checks of names and spellings.
    for (const LookupAnswers& answers : table)
        EXPECT_FALSE(decodeLookupRecord(encodeLookupRecord(kFolder, answers), kFolder))
            << answers.begin()->first;
}

}  // namespace
}  // namespace kv
