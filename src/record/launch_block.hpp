#pragma once
// The launch block: the one parameter of every launched suite program.

#include <cstddef>

#include "kv_program.h"
#include "record/field.hpp"

namespace kv {

/// The master file every launch that names a data folder names in it.
inline constexpr std::string_view kMasterFileName = "master.dat";

/// The fields named unusedNNN are ones the shell only resets. The two
/// one-character fields at 475 and 476 are ones it also blanks before a
/// sign-on; what they mean is the suite's programs' business.
struct LaunchBlock {
    Text<100> programFolder;         //   0
    Text<100> dataFolderPath;        // 100
    Text<100> dataFolderName;        // 200
    Text<50> masterFileName;         // 300
    Text<100> unused350;             // 350
    Text<10> userName;               // 450
    Text<10> secondUser;             // 460
    Digits<1> accessLevel;           // 470
    Digits<4> functionCode;          // 471
    Text<1> blankedBeforeSignOn475;  // 475
    Text<1> blankedBeforeSignOn476;  // 476
    Digits<4> yearField;             // 477
    Digits<1> unused481;             // 481
    Digits<2> unused482;             // 482
    Text<151> unused484;             // 484
    Digits<10> dialogNumber;         // 635
    Digits<10> unused645;            // 645
    Text<199> unused655;             // 655

    /// Text fields blank, digit fields zero.
    void reset();
};

static_assert(sizeof(LaunchBlock) == 854);
static_assert(offsetof(LaunchBlock, dataFolderPath) == 100);
static_assert(offsetof(LaunchBlock, dataFolderName) == 200);
static_assert(offsetof(LaunchBlock, masterFileName) == 300);
static_assert(offsetof(LaunchBlock, unused350) == 350);
static_assert(offsetof(LaunchBlock, userName) == 450);
static_assert(offsetof(LaunchBlock, secondUser) == 460);
static_assert(offsetof(LaunchBlock, accessLevel) == 470);
static_assert(offsetof(LaunchBlock, functionCode) == 471);
static_assert(offsetof(LaunchBlock, blankedBeforeSignOn475) == 475);
static_assert(offsetof(LaunchBlock, blankedBeforeSignOn476) == 476);
static_assert(offsetof(LaunchBlock, yearField) == 477);
static_assert(offsetof(LaunchBlock, unused481) == 481);
static_assert(offsetof(LaunchBlock, unused482) == 482);
static_assert(offsetof(LaunchBlock, unused484) == 484);
static_assert(offsetof(LaunchBlock, dialogNumber) == 635);
static_assert(offsetof(LaunchBlock, unused645) == 645);
static_assert(offsetof(LaunchBlock, unused655) == 655);

// The layout published to programs in kv_program.h is this one.
#define KV_PUBLISHED_AS(member, OFFSET)                     \
    static_assert(offsetof(LaunchBlock, member) == OFFSET); \
    static_assert(sizeof(LaunchBlock::member) == OFFSET##_WIDTH)
static_assert(sizeof(LaunchBlock) == KV_LAUNCH_BLOCK_SIZE);
KV_PUBLISHED_AS(programFolder, KV_LAUNCH_PROGRAM_FOLDER);
KV_PUBLISHED_AS(dataFolderPath, KV_LAUNCH_DATA_PATH);
KV_PUBLISHED_AS(dataFolderName, KV_LAUNCH_DATA_NAME);
KV_PUBLISHED_AS(masterFileName, KV_LAUNCH_MASTER_FILE);
KV_PUBLISHED_AS(userName, KV_LAUNCH_USER);
KV_PUBLISHED_AS(secondUser, KV_LAUNCH_SECOND_USER);
KV_PUBLISHED_AS(accessLevel, KV_LAUNCH_ACCESS_LEVEL);
KV_PUBLISHED_AS(functionCode, KV_LAUNCH_FUNCTION_CODE);
KV_PUBLISHED_AS(yearField, KV_LAUNCH_YEAR);
KV_PUBLISHED_AS(dialogNumber, KV_LAUNCH_DIALOG_NUMBER);
#undef KV_PUBLISHED_AS

}  // namespace kv
