/*
 * Plays the dialog's side of the exchange with the shell, driven by fuzz bytes. Each dsgrun call
 * compares the shared working record with the copies kept from the call before, then changes the
 * record or the fake world through drawn moves, and copies both blocks last. A move made after the
 * copying would be blamed on the shell. Both handlers capture this object, so it must outlive
 * their calls.
 */
#include "fuzz_dialog.hpp"

#include "fuzz_draw.hpp"
#include "builtins/help/help_entry.hpp"
#include "invariants.hpp"
#include "record/help_block.hpp"

namespace kv::fuzz {

namespace {

constexpr int kMostMoves = 15;

// The draw is taken modulo kMoves, now 15, so any change to this list alters what kept inputs do:
// a byte of 15 means RaiseFlag, but would mean a sixteenth move once one is added.
enum Move {
    RaiseFlag,
    LowerFlags,
    FunctionCode,
    ListIndex,
    FolderName,
    DataPath,
    AnyBytes,
    DialogNumber,
    DialogError,
    Help,
    ProgramBehaviour,
    Search,
    Creation,
    CurrentDirectory,
    Clock,
    kMoves
};

char* bytesOf(DataBlock& data) { return reinterpret_cast<char*>(&data); }

}  // namespace

// help_ is built from builtins_, and builtins_ from world_, so the class must declare them in that
// order.
FuzzDialog::FuzzDialog(FuzzedDataProvider& in, World& world)
    : in_(in), world_(world), help_(makeHelpEntry(builtins_.context)) {
    world_.fake.programs.define("dsgrun", [this](BlockList blocks) { return call(blocks); });
    world_.fake.programs.define("DSONLINE", [this](BlockList blocks) { return help_->call(blocks); });
}

void FuzzDialog::playMoves() {
    for (int n = in_.ConsumeIntegralInRange(0, kMostMoves); n > 0; --n) makeMove();
}

// Blocks are recognised by address, so even an equal copy fails. Once the input is used up, every
// further call asks to exit and returns 0.
int FuzzDialog::call(BlockList blocks) {
    WorkingRecord& record = world_.record;
    if (blocks.size() != 2 || blocks[0] != &record.control || blocks[1] != &record.data)
        fail("dsgrun was not given the control block and the data block");
    checkHandedBack();
    called_ = true;
    if (in_.remaining_bytes() == 0)
        leave();
    else
        playMoves();
    dataLeft_ = rawView(record.data);
    controlLeft_ = rawView(record.control);
    return in_.ConsumeIntegral<std::uint8_t>();
}

// The first call has no copies to compare with and checks the start state instead. Later the
// control block must match in full, as no field of it is exempt.
void FuzzDialog::checkHandedBack() const {
    const WorkingRecord& record = world_.record;
    checkErrorReportFrame(record.errorReport);
    if (!called_) return checkStartState(record.data);
    checkDataBlockKept(dataLeft_, record.data);
    if (rawView(record.control) != controlLeft_) fail("the shell wrote the control block after start-up");
}

// Used-up input draws 0, so the rest of a batch cut short raises the lowest-offset flag again.
void FuzzDialog::makeMove() {
    DataBlock& data = world_.record.data;
    switch (in_.ConsumeIntegralInRange<int>(0, kMoves - 1)) {
        case RaiseFlag:
            bytesOf(data)[in_.PickValueInArray(requestFlags())] = '1';
            break;
        case LowerFlags:
            for (std::size_t offset : requestFlags()) bytesOf(data)[offset] = '0';
            break;
        case FunctionCode:
            writeInto(data.functionCode.bytes, 4, drawDigitsOrBytes(in_, 4));
            break;
        case ListIndex:
            writeInto(data.listIndex.bytes, 4, drawDigitsOrBytes(in_, 4));
            break;
        case FolderName:
            data.folderName.set(drawText(in_, 100));
            break;
        case DataPath:
            data.dataPath.set(drawText(in_, 120));
            break;
        case AnyBytes: {
            // At the last offset the width is 1, so writeInto keeps one byte of the text and
            // nothing lands past the block.
            const auto offset = in_.ConsumeIntegralInRange<std::size_t>(0, sizeof(DataBlock) - 1);
            writeInto(bytesOf(data) + offset, sizeof(DataBlock) - offset, drawText(in_, 64));
            break;
        }
        case DialogNumber:
            writeInto(data.dialogNumber.bytes, 10, drawDigitsOrBytes(in_, 10));
            break;
        case DialogError:
            world_.record.control.dialogErrorCode.setValue(in_.ConsumeIntegral<std::uint16_t>());
            break;
        case Help:
            callHelp();
            break;
        case ProgramBehaviour:
            world_.programs.drawBehaviour(in_);
            break;
        case Search:
            world_.files.drawSearch(in_);
            break;
        case Creation:
            world_.files.drawCreation(in_);
            break;
        case CurrentDirectory:
            world_.files.current.reset();
            if (!in_.ConsumeBool()) world_.files.current = drawText(in_, 140);
            break;
        case Clock:
            world_.fake.clock.value = drawText(in_, 22);
            break;
    }
}

/// The dialog calls the help entry by name, as the dialog definition does.
void FuzzDialog::callHelp() {
    // The drawn text may be shorter than the block; the blanks give the remainder a fixed content.
    HelpRequestBlock request;
    fillBlock(request, ' ');
    writeInto(reinterpret_cast<char*>(&request), sizeof request, drawText(in_, sizeof request));
    void* blocks[] = {&request};
    world_.host.programs.call("DSONLINE", BlockList(blocks, 1));
}

/// The user leaves: every request lowered but the exit, no dialog failure.
void FuzzDialog::leave() {
    // Lowering comes first, so that this loop cannot clear the exit request set below.
    for (std::size_t offset : requestFlags()) bytesOf(world_.record.data)[offset] = '0';
    world_.record.data.exitRequest.set(true);
    world_.record.control.dialogErrorCode.setValue(0);
}

}  // namespace kv::fuzz
