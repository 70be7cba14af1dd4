#pragma once
// The suite's names that the shell uses, all in one place: the programs and
// libraries it loads and calls, each with what it is for and when the shell
// needs it (the list that kvshell --check looks up), and the error codes it
// reports through errnote.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kv::suite {

// The programs, by what they are for.
inline constexpr std::string_view kSettingsLocator = "inilocat";
inline constexpr std::string_view kSettingsReader = "readcfg";
inline constexpr std::string_view kEnvironmentCheck = "envcheck";
inline constexpr std::string_view kMessagePanel = "msgpanel";
inline constexpr std::string_view kDialog = "dsgrun";
inline constexpr std::string_view kErrorReport = "errnote";
inline constexpr std::string_view kSettingsWriter = "readkv2";
inline constexpr std::string_view kHelp = "DSONLINE";
inline constexpr std::string_view kSignOn = "signon";
inline constexpr std::string_view kUseBegin = "usebegin";
inline constexpr std::string_view kFullMainProgram = "payroll";
inline constexpr std::string_view kLimitedMainProgram = "limited";
inline constexpr std::string_view kUseEnd = "useend";
inline constexpr std::string_view kNewSet = "new-set";
inline constexpr std::string_view kUseCheck = "usecheck";
inline constexpr std::string_view kDropSet = "drop-set";
inline constexpr std::string_view kTransferMenu = "XFER-MENU";
inline constexpr std::string_view kAuxMenu = "aux-menu";
inline constexpr std::string_view kPickRun = "pick-run";
inline constexpr std::string_view kPostOut = "post-out";
inline constexpr std::string_view kPostTot = "post-tot";
inline constexpr std::string_view kKv1Kv2 = "kv1kv2";
inline constexpr std::string_view kPersonnel = "hrsub";
inline constexpr std::string_view kDocumentOutput = "docoutpt";
inline constexpr std::string_view kPdfToolCheck = "pdfcheck";

/// The only function code the auxiliary menu runs with: the dialog's Aux menu
/// button supplies it when none is typed, and the shell launches no other.
inline constexpr std::string_view kAuxMenuFunctionCode = "0701";

/// The settings file's name when none is given, for the shell and the settings file's modules alike.
inline constexpr std::string_view kDefaultSettingsFile = "KV2WIN.INI";

struct SuiteName {
    enum class Kind {
        PreloadedLibrary,  ///< loaded at start, its handle kept in the record
        CalledLibrary,     ///< called by its library name at start
        Program,
    };
    enum class Need {
        AtStart,    ///< loaded or called while the shell starts: missing, the start is not clean
        OnRequest,  ///< called for a request of the dialog: missing, that request fails
        Optional,   ///< called only if present (spare libraries, the PDF tool check)
    };
    std::string_view name;
    std::string_view role;
    Kind kind;
    Need need;
};

namespace detail {
using K = SuiteName::Kind;
using N = SuiteName::Need;
}  // namespace detail

/// Every name the shell loads or calls, in the order a clerk's day meets them.
inline constexpr SuiteName kSuiteNames[] = {
    {"module1.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"module2.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"module3.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"module4.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"module5.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"batch.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"local.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"local2.dll", "library loaded at start", detail::K::PreloadedLibrary, detail::N::AtStart},
    {"KVAL1.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"KVAL2.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"KVAL3.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"KVAL4.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"KVAL5.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"spare1", "spare library, called at start if present", detail::K::CalledLibrary, detail::N::Optional},
    {"spare2", "spare library, called at start if present", detail::K::CalledLibrary, detail::N::Optional},
    {"spare3", "spare library, called at start if present", detail::K::CalledLibrary, detail::N::Optional},
    {"spare4", "spare library, called at start if present", detail::K::CalledLibrary, detail::N::Optional},
    {"batch.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"local.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {"local2.lbr", "library called at start", detail::K::CalledLibrary, detail::N::AtStart},
    {kSettingsLocator, "finds the settings file", detail::K::Program, detail::N::AtStart},
    {kSettingsReader, "reads the settings file", detail::K::Program, detail::N::AtStart},
    {kEnvironmentCheck, "tells the dialog about the terminal", detail::K::Program, detail::N::AtStart},
    {kMessagePanel, "shows messages", detail::K::Program, detail::N::AtStart},
    {kDialog, "the main dialog", detail::K::Program, detail::N::AtStart},
    {kErrorReport, "shows error reports", detail::K::Program, detail::N::OnRequest},
    {kSettingsWriter, "writes the settings file (data path change)", detail::K::Program,
     detail::N::OnRequest},
    {kHelp, "opens help pages", detail::K::Program, detail::N::OnRequest},
    {kSignOn, "signs on to a data folder (Open)", detail::K::Program, detail::N::OnRequest},
    {kUseBegin, "takes a data folder into use (Open, New)", detail::K::Program, detail::N::OnRequest},
    {kFullMainProgram, "main program, full access", detail::K::Program, detail::N::OnRequest},
    {kLimitedMainProgram, "main program, read-only access", detail::K::Program, detail::N::OnRequest},
    {kUseEnd, "takes a data folder out of use", detail::K::Program, detail::N::OnRequest},
    {kNewSet, "sets up a new data folder (New)", detail::K::Program, detail::N::OnRequest},
    {kUseCheck, "agrees to a removal (Remove)", detail::K::Program, detail::N::OnRequest},
    {kDropSet, "removes a data folder (Remove)", detail::K::Program, detail::N::OnRequest},
    {kTransferMenu, "transfer menu (Transfer 1 to 6)", detail::K::Program, detail::N::OnRequest},
    {kAuxMenu, "auxiliary menu (Aux menu)", detail::K::Program, detail::N::OnRequest},
    {kPickRun, "Pick run", detail::K::Program, detail::N::OnRequest},
    {kPostOut, "Post out", detail::K::Program, detail::N::OnRequest},
    {kPostTot, "Post tot", detail::K::Program, detail::N::OnRequest},
    {kKv1Kv2, "KV1KV2", detail::K::Program, detail::N::OnRequest},
    {kPersonnel, "Personnel", detail::K::Program, detail::N::OnRequest},
    {kDocumentOutput, "Document output", detail::K::Program, detail::N::OnRequest},
    {kPdfToolCheck, "PDF tool check", detail::K::Program, detail::N::Optional},
};

/// How many libraries are loaded at start: the record keeps their handles.
inline constexpr std::size_t kPreloadedLibraryCount = static_cast<std::size_t>(
    std::count_if(std::begin(kSuiteNames), std::end(kSuiteNames),
                  [](const SuiteName& name) { return name.kind == SuiteName::Kind::PreloadedLibrary; }));

// The error codes reported through errnote.
inline constexpr std::string_view kProgramNotFound = "030";
inline constexpr std::string_view kNoDataFolder = "600";
inline constexpr std::string_view kCurrentFolderUnreadable = "601";
inline constexpr std::string_view kProgramFolderNotSearchable = "602";
inline constexpr std::string_view kFolderUnreadableOrNotCreated = "603";
inline constexpr std::string_view kFolderInUse = "704";
inline constexpr std::string_view kMenuNotStarted = "852";

/// Every error code the shell reports.
inline constexpr std::string_view kErrorCodes[] = {
    kProgramNotFound,
    kNoDataFolder,
    kCurrentFolderUnreadable,
    kProgramFolderNotSearchable,
    kFolderUnreadableOrNotCreated,
    kFolderInUse,
    kMenuNotStarted,
};

}  // namespace kv::suite
