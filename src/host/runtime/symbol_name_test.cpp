#include "host/runtime/symbol_name.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct SymbolEncoding {
    const char* name;
    const char* symbol;
};

TEST(SymbolName, EncodesProgramNamesAsProgramIds) {
    const SymbolEncoding table[] = {
        {"XFER-MENU", "XFER__MENU"},
        {"pick-run", "pick__run"},
        {"kv1kv2", "kv1kv2"},
        {"1ABC", "_1ABC"},
        {"a.b", "a_2Eb"},
        {"DSONLINE", "DSONLINE"},
        {"under_score", "under_score"},
        {"a b", "a_20b"},
        {"\xE4", "_E4"},
        {"", ""},
    };
    for (const SymbolEncoding& row : table) EXPECT_EQ(entrySymbol(row.name), row.symbol) << row.name;
}

}  // namespace
}  // namespace kv
