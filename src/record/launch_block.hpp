#pragma once
// The launch block: the one parameter of every launched suite program.

#include <cstddef>

#include "record/field.hpp"

namespace kv {

/// The master file every launch that names a data folder names in it.
inline constexpr std::string_view kMasterFileName = "master.dat";

struct LaunchBlock {
    Text<100> programFolder;   //   0
    Text<100> dataFolderPath;  // 100
    Text<100> dataFolderName;  // 200
    Text<50> masterFileName;   // 300
    Text<100> free350;         // 350
    Text<10> userName;         // 450
    Text<10> secondUser;       // 460
    Digits<1> accessLevel;     // 470
    Digits<4> functionCode;    // 471
    Text<1> flag475;           // 475
    Text<1> flag476;           // 476
    Digits<4> yearField;       // 477
    Digits<1> free481;         // 481
    Digits<2> free482;         // 482
    Text<151> free484;         // 484
    Digits<10> dialogNumber;   // 635
    Digits<10> free645;        // 645
    Text<199> free655;         // 655

    /// Text fields blank, digit fields zero.
    void reset();
};

static_assert(sizeof(LaunchBlock) == 854);
static_assert(offsetof(LaunchBlock, dataFolderPath) == 100);
static_assert(offsetof(LaunchBlock, dataFolderName) == 200);
static_assert(offsetof(LaunchBlock, masterFileName) == 300);
static_assert(offsetof(LaunchBlock, free350) == 350);
static_assert(offsetof(LaunchBlock, userName) == 450);
static_assert(offsetof(LaunchBlock, secondUser) == 460);
static_assert(offsetof(LaunchBlock, accessLevel) == 470);
static_assert(offsetof(LaunchBlock, functionCode) == 471);
static_assert(offsetof(LaunchBlock, flag475) == 475);
static_assert(offsetof(LaunchBlock, flag476) == 476);
static_assert(offsetof(LaunchBlock, yearField) == 477);
static_assert(offsetof(LaunchBlock, free481) == 481);
static_assert(offsetof(LaunchBlock, free482) == 482);
static_assert(offsetof(LaunchBlock, free484) == 484);
static_assert(offsetof(LaunchBlock, dialogNumber) == 635);
static_assert(offsetof(LaunchBlock, free645) == 645);
static_assert(offsetof(LaunchBlock, free655) == 655);

}  // namespace kv
