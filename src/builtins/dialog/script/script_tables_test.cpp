// The script's field names against the data block's published offsets, and its request names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builtins/dialog/script/script_fields.hpp"
#include "builtins/dialog/script/script_requests.hpp"

namespace kv {
namespace {

char* raw(DataBlock& block) { return reinterpret_cast<char*>(&block); }

// Each name's offset is checked with the dialog's requests (request_flags_test.cpp).
TEST(ScriptTablesRequests, NamesAreExactAndTheScriptEndsOnExit) {
    EXPECT_EQ(findScriptRequest("transfer-7"), nullptr);
    EXPECT_EQ(findScriptRequest("EXIT"), nullptr);
    EXPECT_EQ(exitScriptRequest().name, "exit");
}

struct FieldWrite {
    const char* name;
    std::size_t offset;
    std::string value;
    std::string image;  // the field's bytes afterwards
};

TEST(ScriptTablesFields, ValuesLandAtTheFieldOffsetsInTheirEncoding) {
    const FieldWrite cases[] = {
        {"data-path", 8, "D:\\ACCOUNTS", "D:\\ACCOUNTS" + std::string(109, ' ')},
        {"data-path", 8, std::string(130, 'P'), std::string(120, 'P')},
        {"folder-name", 30236, "BOOKS2025", "BOOKS2025" + std::string(91, ' ')},
        {"folder-name", 30236, "", std::string(100, ' ')},
        {"list-index", 30502, "1", "0001"},
        {"function-code", 30339, "0701", "0701"},
        {"dialog-number", 30582, "42", "0000000042"},
        {"data-path-status", 30343, "1", "0001"},
        {"folder-count", 30233, "300", "300"},
    };
    for (const FieldWrite& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        const ScriptField* field = findScriptField(c.name);
        ASSERT_NE(field, nullptr);
        ASSERT_FALSE(checkFieldValue(*field, c.value));
        DataBlock block;
        block.clear();
        std::memset(raw(block) + c.offset, 'x', c.image.size());  // whatever it held before
        std::string expected(raw(block), sizeof block);
        expected.replace(c.offset, c.image.size(), c.image);
        writeFieldValue(*field, block, c.value);
        EXPECT_EQ(std::string(raw(block), sizeof block), expected);
        EXPECT_TRUE(fieldHolds(*field, block, c.value));
    }
}

TEST(ScriptTablesFields, ReadsAndComparesAsTheScriptWritesThem) {
    DataBlock block;
    block.clear();
    block.dataPath.set("D:\\ACCOUNTS");
    block.folderCount.setValue(2);
    const ScriptField& path = *findScriptField("data-path");
    const ScriptField& count = *findScriptField("folder-count");
    EXPECT_EQ(readFieldValue(path, block), "D:\\ACCOUNTS");
    EXPECT_EQ(readFieldValue(count, block), "002");
    EXPECT_TRUE(fieldHolds(count, block, "2"));
    EXPECT_TRUE(fieldHolds(count, block, "002"));
    EXPECT_FALSE(fieldHolds(count, block, "3"));
    EXPECT_FALSE(fieldHolds(path, block, "D:\\ACCOUNTS\\X"));
    block.folderCount.bytes[0] = ' ';  // not a number: matches nothing
    EXPECT_FALSE(fieldHolds(count, block, "2"));
    EXPECT_EQ(findScriptField("today"), nullptr);
}

}  // namespace
}  // namespace kv
