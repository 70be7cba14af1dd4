/*
 * Holds a fixed table of names, each with a short role text and a mark of when it is needed, and
 * hands it out as a read-only span. There is no lookup here: a caller walks the span and decides
 * from the mark what a missing name means. The table is a compile-time constant, so nothing has to
 * be set up before the first call.
 */
#include "assembly/suite_names.hpp"

namespace kv {

namespace {

using N = SuiteName::Need;

// Each row gives name, role and need in the member order of SuiteName. Rows with the same need are
// not all adjacent: the four spare rows, marked Optional, stand between AtStart rows, so a caller
// has to test each row and cannot stop at the first change of mark.
constexpr SuiteName kNames[] = {
    {"module1.dll", "library loaded at start", N::AtStart},
    {"module2.dll", "library loaded at start", N::AtStart},
    {"module3.dll", "library loaded at start", N::AtStart},
    {"module4.dll", "library loaded at start", N::AtStart},
    {"module5.dll", "library loaded at start", N::AtStart},
    {"batch.dll", "library loaded at start", N::AtStart},
    {"local.dll", "library loaded at start", N::AtStart},
    {"local2.dll", "library loaded at start", N::AtStart},
    {"KVAL1.lbr", "library called at start", N::AtStart},
    {"KVAL2.lbr", "library called at start", N::AtStart},
    {"KVAL3.lbr", "library called at start", N::AtStart},
    {"KVAL4.lbr", "library called at start", N::AtStart},
    {"KVAL5.lbr", "library called at start", N::AtStart},
    {"spare1", "spare library, called at start if present", N::Optional},
    {"spare2", "spare library, called at start if present", N::Optional},
    {"spare3", "spare library, called at start if present", N::Optional},
    {"spare4", "spare library, called at start if present", N::Optional},
    {"batch.lbr", "library called at start", N::AtStart},
    {"local.lbr", "library called at start", N::AtStart},
    {"local2.lbr", "library called at start", N::AtStart},
    {"inilocat", "finds the settings file", N::AtStart},
    {"readcfg", "reads the settings file", N::AtStart},
    {"envcheck", "tells the dialog about the terminal", N::AtStart},
    {"msgpanel", "shows messages", N::AtStart},
    {"dsgrun", "the main dialog", N::AtStart},
    {"errnote", "shows error reports", N::OnRequest},
    {"readkv2", "writes the settings file (data path change)", N::OnRequest},
    {"DSONLINE", "opens help pages", N::OnRequest},
    {"signon", "signs on to a data folder (Open)", N::OnRequest},
    {"usebegin", "takes a data folder into use (Open, New)", N::OnRequest},
    {"payroll", "main program, full access", N::OnRequest},
    {"limited", "main program, read-only access", N::OnRequest},
    {"useend", "takes a data folder out of use", N::OnRequest},
    {"new-set", "sets up a new data folder (New)", N::OnRequest},
    {"usecheck", "agrees to a removal (Remove)", N::OnRequest},
    {"drop-set", "removes a data folder (Remove)", N::OnRequest},
    {"XFER-MENU", "transfer menu (Transfer 1 to 6)", N::OnRequest},
    {"aux-menu", "auxiliary menu (Aux menu)", N::OnRequest},
    {"pick-run", "Pick run", N::OnRequest},
    {"post-out", "Post out", N::OnRequest},
    {"post-tot", "Post tot", N::OnRequest},
    {"kv1kv2", "KV1KV2", N::OnRequest},
    {"hrsub", "Personnel", N::OnRequest},
    {"docoutpt", "Document output", N::OnRequest},
    {"pdfcheck", "PDF tool check", N::Optional},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere. Its
// texts are string literals, so the span and the views in it stay valid for the whole run.
std::span<const SuiteName> suiteNames() { return kNames; }

}  // namespace kv
