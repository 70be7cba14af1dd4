/*
 * Registers a fixed set of named libraries and programs on a fake host and lets fuzz input decide
 * how each program behaves. The constructor registers them all; afterwards each draw rewrites one
 * program's entry and registers or removes it again. A call runs from the registered lambda
 * through call to answer, where the address of a block inside the shared working record decides
 * what is checked or written.
 */
#include "outside_programs.hpp"

#include <array>
#include <string_view>

#include "fuzz_draw.hpp"
#include "invariants.hpp"

namespace kv::fuzz {

namespace {

/// The libraries the shell loads, then every name it may call.
constexpr std::array<std::string_view, 8> kLibraries = {
    "module1.dll", "module2.dll", "module3.dll", "module4.dll",
    "module5.dll", "batch.dll",   "local.dll",   "local2.dll",
};
// The draw picks a name by its position here, so reordering or adding names changes what a saved
// fuzz input does.
constexpr std::array<std::string_view, 35> kPrograms = {
    "errnote",   "msgpanel",  "inilocat",   "readcfg",   "readkv2",   "envcheck",  "docoutpt",
    "pdfcheck",  "hrsub",     "signon",     "usebegin",  "payroll",   "limited",   "useend",
    "new-set",   "usecheck",  "drop-set",   "pick-run",  "post-out",  "post-tot",  "XFER-MENU",
    "kv1kv2",    "aux-menu",  "KVAL1.lbr",  "KVAL2.lbr", "KVAL3.lbr", "KVAL4.lbr", "KVAL5.lbr",
    "batch.lbr", "local.lbr", "local2.lbr", "spare1",    "spare2",    "spare3",    "spare4",
};

std::optional<std::string> drawMaybe(FuzzedDataProvider& in, std::size_t n) {
    // A false flag consumes nothing more and yields no value, which leaves the field in the block
    // as the shell set it.
    if (!in.ConsumeBool()) return std::nullopt;
    return drawDigitsOrBytes(in, n);
}

}  // namespace

OutsidePrograms::OutsidePrograms(support::FakePrograms& programs, WorkingRecord& record)
    : programs_(programs), record_(record) {
    for (std::string_view library : kLibraries) programs_.allowLibrary(std::string(library));
    for (std::string_view name : kPrograms) apply(std::string(name));
}

void OutsidePrograms::drawBehaviour(FuzzedDataProvider& in) {
    const std::string name(in.PickValueInArray(kPrograms));
    Behaviour& b = behaviours_[name];
    // The flag is inverted because a used-up input yields false: a program drawn after the data
    // has run out stays present.
    b.present = !in.ConsumeBool();
    b.returnValue = in.ConsumeIntegral<std::uint8_t>();
    b.functionCode = drawMaybe(in, 4);
    b.accessLevel = drawMaybe(in, 1);
    b.settingsStatus = drawMaybe(in, 1);
    // The entry is reused from draw to draw, so an earlier text would survive a false flag without
    // this reset.
    b.text.reset();
    if (in.ConsumeBool()) b.text = drawText(in, 100);
    apply(name);
}

void OutsidePrograms::apply(const std::string& name) {
    if (!behaviours_[name].present) return programs_.remove(name);
    // The lambda owns its copy of the name but only points to this object, which must therefore
    // outlive the definitions and stay at its address. The behaviour is looked up anew on each
    // call.
    programs_.define(name, [this, name](BlockList blocks) { return call(name, blocks); });
}

int OutsidePrograms::call(const std::string& name, BlockList blocks) {
    const Behaviour& behaviour = behaviours_[name];
    for (void* block : blocks) answer(behaviour, block);
    return behaviour.returnValue;
}

void OutsidePrograms::answer(const Behaviour& b, void* block) {
    WorkingRecord& r = record_;
    // The choice rests on the block's address and not on the program's name, so a copy held
    // outside the record matches no branch and is left alone.
    if (block == &r.errorReport) {
        checkErrorCode(r.errorReport.code.view());
        checkErrorReportFrame(r.errorReport);
    } else if (block == &r.messagePanel) {
        checkMessagePanelFrame(r.messagePanel);
    } else if (block == &r.launch) {
        if (b.functionCode) writeInto(r.launch.functionCode.bytes, 4, *b.functionCode);
        if (b.accessLevel) writeInto(r.launch.accessLevel.bytes, 1, *b.accessLevel);
    } else if (block == &r.settingsFile) {
        if (b.settingsStatus) writeInto(r.settingsFile.status.bytes, 1, *b.settingsStatus);
    } else if (block == &r.settingsRequest) {
        if (b.text) r.settingsRequest.setValue(*b.text);
    } else if (block == &r.locator) {
        if (b.text) r.locator.folder.set(*b.text);
    } else if (block == &r.environmentValue) {
        if (b.text) writeInto(reinterpret_cast<char*>(r.environmentValue.bytes), 2, *b.text);
    } else if (block == &r.toolCheck) {
        if (b.text) writeInto(reinterpret_cast<char*>(r.toolCheck.bytes.bytes), 213, *b.text);
    }
}

}  // namespace kv::fuzz
