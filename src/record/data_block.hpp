/*
 * Fixes a flat byte layout built from the field types of field.hpp, through which text, digits and
 * one-byte flags pass. kRequestFlags ties script names to the flags by member pointer, so a
 * request can be found by name or by position and then read or set in any block. The assertions at
 * the end pin the size and the offsets, so a changed width or a moved field stops the build. A
 * block defined without an initializer holds indeterminate bytes until clear() or another fill has
 * run.
 */
#pragma once
// The dialog data block: 31072 bytes shared with the dialog run-time.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/field.hpp"

namespace kv {

// 300 entries of 100 bytes take 30000 bytes, from 233 up to 30233. Another length would move every
// field after the list.
inline constexpr std::size_t kFolderListEntries = 300;

// The fields wrap char arrays, so there is no padding between them, and the member functions add
// no bytes as long as none is virtual. The unused fields hold their places: the numbers in their
// names are their offsets.
struct DataBlock {
    Flag exitRequest;                          //     0
    // Starts at the odd offset 1. A plain 32-bit integer here would normally be aligned to 4 and
    // push the rest along.
    LittleEndian<4> environmentCode;           //     1
    Digits<1> unused5;                         //     5
    Flag documentRequest;                      //     6
    Digits<1> unused7;                         //     7
    // Padded with blanks and not zero-terminated, so it has to be read by length: trimmed() gives
    // the path without the padding.
    Text<120> dataPath;                        //     8
    Text<30> versionText;                      //   128
    Text<30> versionDateText;                  //   158
    Text<9> unused188;                         //   188
    Text<15> releaseText;                      //   197
    Flag pathChangeRequest;                    //   212
    Flag dataPathRequest;                      //   213
    Flag pdfToolRequest;                       //   214
    Bytes<8> unused215;                        //   215
    Digits<1> unused223[10];                   //   223
    // Entry i starts at 233 + 100 * i. Only the first listedFolders() entries count as filled.
    Text<100> folderList[kFolderListEntries];  // 233
    Digits<3> folderCount;                     // 30233
    Text<100> folderName;                      // 30236
    // Holds two digits only: setValue(2026) stores "26".
    Digits<2> currentYear;                     // 30336
    Text<1> unused30338;                       // 30338
    Digits<4> functionCode;                    // 30339
    Digits<4> dataPathStatus;                  // 30343
    Digits<4> unused30347;                     // 30347
    Text<76> unused30351;                      // 30351
    Digits<8> today;                           // 30427
    // From here to 30451 the flags stand byte by byte. Their order is not that of kRequestFlags:
    // transferRequest6 comes after postTotRequest here, but directly after transfer-5 in the
    // table.
    Flag openFolderRequest;                    // 30435
    Flag folderListRequest;                    // 30436
    Flag newFolderRequest;                     // 30437
    Flag removeFolderRequest;                  // 30438
    Flag personnelRequest;                     // 30439
    Flag transferRequest1;                     // 30440
    Flag transferRequest2;                     // 30441
    // Has no row in kRequestFlags, yet its byte must stay, as it keeps transferRequest3 at 30443.
    Flag untestedFlag30442;                    // 30442: part of the run, never tested
    Flag transferRequest3;                     // 30443
    Flag transferRequest4;                     // 30444
    Flag transferRequest5;                     // 30445
    Flag auxMenuRequest;                       // 30446
    Flag pickRunRequest;                       // 30447
    Flag postOutRequest;                       // 30448
    Flag postTotRequest;                       // 30449
    Flag transferRequest6;                     // 30450
    Flag kv1kv2Request;                        // 30451
    Text<50> unused30452;                      // 30452
    Digits<4> listIndex;                       // 30502
    Text<76> unused30506;                      // 30506
    Digits<10> dialogNumber;                   // 30582
    Flag numberCopyRequest;                    // 30592
    Text<98> unused30593;                      // 30593
    Digits<1> unused30691;                     // 30691
    Text<4> unused30692;                       // 30692
    Bytes<4> unused30696;                      // 30696
    Digits<4> unused30700;                     // 30700
    // Fills the block up to its full size: 30704 + 368 = 31072.
    Text<368> unused30704;                     // 30704

    /// The start state: digits "0", text blank, binary zero.
    void clear();

    /// How many entries of the folder list are filled: the folder count, at
    /// most the list's length, and none when the count is not a number.
    std::size_t listedFolders() const {
        // A count field with a stray byte, such as three blanks, has no value and is taken as 0,
        // so no entry is read from a block that was only blanked.
        const std::uint64_t count = folderCount.value().value_or(0);
        // Three digits reach 999, but the list ends at 300: "012" gives 12 and "999" gives 300. A
        // loop up to this result stays inside folderList.
        return count < kFolderListEntries ? static_cast<std::size_t>(count) : kFolderListEntries;
    }
};

/// A request the dialog raises: its name (as dialog scripts write it) and its flag.
struct RequestFlag {
    std::string_view name;
    // A pointer to member names the flag without a block; it is applied as block.*flag.
    Flag DataBlock::*flag;
};

/// Every request flag. The dialog logic's Request enum (every front end's)
/// follows this order, and a script ends by raising the first.
inline constexpr RequestFlag kRequestFlags[] = {
    {"exit", &DataBlock::exitRequest},
    {"document", &DataBlock::documentRequest},
    {"path-change", &DataBlock::pathChangeRequest},
    {"data-path", &DataBlock::dataPathRequest},
    {"pdf-tool", &DataBlock::pdfToolRequest},
    {"open-folder", &DataBlock::openFolderRequest},
    {"folder-list", &DataBlock::folderListRequest},
    {"new-folder", &DataBlock::newFolderRequest},
    {"remove-folder", &DataBlock::removeFolderRequest},
    {"personnel", &DataBlock::personnelRequest},
    {"transfer-1", &DataBlock::transferRequest1},
    {"transfer-2", &DataBlock::transferRequest2},
    {"transfer-3", &DataBlock::transferRequest3},
    {"transfer-4", &DataBlock::transferRequest4},
    {"transfer-5", &DataBlock::transferRequest5},
    {"transfer-6", &DataBlock::transferRequest6},
    {"aux-menu", &DataBlock::auxMenuRequest},
    {"pick-run", &DataBlock::pickRunRequest},
    {"post-out", &DataBlock::postOutRequest},
    {"post-tot", &DataBlock::postTotRequest},
    {"kv1kv2", &DataBlock::kv1kv2Request},
    {"number-copy", &DataBlock::numberCopyRequest},
};

// The size alone would not notice two flags that changed places, since each is one byte; the
// offset checks below do.
static_assert(sizeof(DataBlock) == 31072);
static_assert(offsetof(DataBlock, exitRequest) == 0);
static_assert(offsetof(DataBlock, environmentCode) == 1);
// Also guards unused5, which has no check of its own: a wider unused5 would move this flag away
// from 6.
static_assert(offsetof(DataBlock, documentRequest) == 6);
static_assert(offsetof(DataBlock, dataPath) == 8);
static_assert(offsetof(DataBlock, versionText) == 128);
static_assert(offsetof(DataBlock, versionDateText) == 158);
static_assert(offsetof(DataBlock, releaseText) == 197);
static_assert(offsetof(DataBlock, pathChangeRequest) == 212);
static_assert(offsetof(DataBlock, dataPathRequest) == 213);
static_assert(offsetof(DataBlock, pdfToolRequest) == 214);
static_assert(offsetof(DataBlock, unused223) == 223);
static_assert(offsetof(DataBlock, folderList) == 233);
// The last entry, index 299, starts at 233 + 29900 = 30133 and ends where folderCount begins.
static_assert(offsetof(DataBlock, folderList) + 299 * 100 == 30133);
static_assert(offsetof(DataBlock, folderCount) == 30233);
static_assert(offsetof(DataBlock, folderName) == 30236);
static_assert(offsetof(DataBlock, currentYear) == 30336);
static_assert(offsetof(DataBlock, functionCode) == 30339);
static_assert(offsetof(DataBlock, dataPathStatus) == 30343);
static_assert(offsetof(DataBlock, today) == 30427);
static_assert(offsetof(DataBlock, openFolderRequest) == 30435);
static_assert(offsetof(DataBlock, folderListRequest) == 30436);
static_assert(offsetof(DataBlock, newFolderRequest) == 30437);
static_assert(offsetof(DataBlock, removeFolderRequest) == 30438);
static_assert(offsetof(DataBlock, personnelRequest) == 30439);
static_assert(offsetof(DataBlock, transferRequest1) == 30440);
static_assert(offsetof(DataBlock, transferRequest2) == 30441);
static_assert(offsetof(DataBlock, untestedFlag30442) == 30442);
static_assert(offsetof(DataBlock, transferRequest3) == 30443);
static_assert(offsetof(DataBlock, transferRequest4) == 30444);
static_assert(offsetof(DataBlock, transferRequest5) == 30445);
static_assert(offsetof(DataBlock, auxMenuRequest) == 30446);
static_assert(offsetof(DataBlock, pickRunRequest) == 30447);
static_assert(offsetof(DataBlock, postOutRequest) == 30448);
static_assert(offsetof(DataBlock, postTotRequest) == 30449);
static_assert(offsetof(DataBlock, transferRequest6) == 30450);
static_assert(offsetof(DataBlock, kv1kv2Request) == 30451);
static_assert(offsetof(DataBlock, listIndex) == 30502);
static_assert(offsetof(DataBlock, dialogNumber) == 30582);
static_assert(offsetof(DataBlock, numberCopyRequest) == 30592);
static_assert(offsetof(DataBlock, unused30691) == 30691);
static_assert(offsetof(DataBlock, unused30696) == 30696);
static_assert(offsetof(DataBlock, unused30700) == 30700);

}  // namespace kv
