#include "host/runtime/cobol/cobol_calls.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "host/runtime/entry_call.hpp"
#include "host/runtime/cobol/cobol_builtin_entries.hpp"

namespace kv {

namespace {

// The one global of the bridge: the COBOL run-time's functions are called
// from inside programs and have no other way to reach the shell's run-time.
CobolCalls* target = nullptr;

constexpr std::string_view kCaller = "a COBOL program";

/// A name with a folder ("dir/prog") is the run-time's own way of calling; left to it.
bool hasFolder(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

std::string withoutFolder(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

/// The caller's case folding for CALL names (cobc -ffold-call).
std::string folded(std::string name, int foldCase) {
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (foldCase == COB_FOLD_UPPER) c = static_cast<char>(std::toupper(byte));
        if (foldCase == COB_FOLD_LOWER) c = static_cast<char>(std::tolower(byte));
    }
    return name;
}

/// What an identifier holds, as the run-time reads a called name: up to a
/// NUL, without trailing blanks.
std::string_view calledText(const cob_field* field) {
    if (field == nullptr || field->data == nullptr) return {};
    const auto* data = reinterpret_cast<const char*>(field->data);
    std::string_view text(data, strnlen(data, field->size));
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

/// The program name an identifier holds, its leading blanks left out too.
std::string fieldText(const cob_field* field) {
    const std::string_view text = calledText(field);
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

}  // namespace

void* CobolCalls::shellEntry(std::string name, int foldCase) {
    name = folded(std::move(name), foldCase);
    const ProgramRuntime::EntryLookup found = programs_.entryForCall(name, kCaller);
    if (!found.found) return nullptr;
    return found.address != nullptr ? found.address : entryOfBuiltin(name);
}

void* CobolCalls::entryOfBuiltin(const std::string& name) {
    auto slot = std::find(builtinSlots_.begin(), builtinSlots_.end(), name);
    if (slot == builtinSlots_.end())
        slot = std::find(builtinSlots_.begin(), builtinSlots_.end(), std::string());
    if (slot == builtinSlots_.end()) return nullptr;
    *slot = name;
    return builtinEntry(static_cast<std::size_t>(slot - builtinSlots_.begin()));
}

void* CobolCalls::missing(const std::string& name, bool stop) {
    if (stop) {
        // As the run-time's own missing CALL: its message (with the caller's
        // source line), then the end of the run unit.
        const std::string text =
            "program \"" + name + "\" not found; looked in " + programs_.searchedPlaces(name);
        cobol_.libcob().runtimeError("%s", text.c_str());
        cobol_.libcob().stopRun(EXIT_FAILURE);
    }
    return nullptr;  // the run-time's failed look-up has raised EC-PROGRAM-NOT-FOUND
}

void* CobolCalls::resolve(const char* name, int foldCase, bool stopWhenMissing) {
    const LibcobFunctions& libcob = cobol_.libcob();
    if (name == nullptr || hasFolder(name))
        return libcob.resolveCobol(name, foldCase, stopWhenMissing ? 1 : 0);
    if (void* entry = shellEntry(name, foldCase)) return entry;
    if (void* own = libcob.resolveCobol(name, foldCase, 0)) return own;
    return missing(name, stopWhenMissing);
}

cob_field CobolCalls::withoutLeadingBlanks(const cob_field& field) const {
    const std::string_view text = calledText(&field);
    const std::size_t blanks = text.find_first_not_of(' ');
    if (blanks == 0 || blanks == std::string_view::npos) return field;
    // The run-time's own CALL warns in these words and calls the name without them.
    if (const auto warn = cobol_.libcob().runtimeWarning)
        warn("'%s' literal includes leading spaces which are omitted", std::string(text).c_str());
    cob_field trimmed = field;
    trimmed.data += blanks;
    trimmed.size -= blanks;
    return trimmed;
}

void* CobolCalls::resolveField(const cob_field* given, const cob_call_struct* nested, bool stopWhenMissing,
                               int foldCase) {
    const LibcobFunctions& libcob = cobol_.libcob();
    const cob_field named = given != nullptr ? withoutLeadingBlanks(*given) : cob_field{};
    const cob_field* field = given != nullptr ? &named : nullptr;
    const std::string name = fieldText(field);
    if (name.empty() || hasFolder(name))
        return libcob.callField(field, nested, stopWhenMissing ? 1 : 0, foldCase);
    for (const cob_call_struct* program = nested; program && program->cob_cstr_name; ++program)
        if (name == program->cob_cstr_name) return program->cob_cstr_call.funcvoid;
    if (void* entry = shellEntry(name, foldCase)) return entry;
    // The run-time's system routines (CBL_..., SYSTEM) and its own search.
    if (void* own = libcob.callField(field, nested, 0, foldCase)) return own;
    return missing(name, stopWhenMissing);
}

void* CobolCalls::resolvePlain(const char* name) {
    if (name == nullptr || hasFolder(name)) return cobol_.libcob().resolve(name);
    if (void* entry = shellEntry(name, 0)) return entry;
    return cobol_.libcob().resolve(name);
}

void* CobolCalls::resolveFunction(const char* name) {
    if (name != nullptr)
        if (void* entry = shellEntry(name, 0)) return entry;
    return cobol_.libcob().resolveFunc(name);
}

void CobolCalls::cancel(const char* name) {
    const std::string program = name != nullptr ? withoutFolder(name) : std::string();
    if (program.empty() || !programs_.loaded(program)) {
        cobol_.libcob().cancel(name);
        return;
    }
    // As the run-time's own CANCEL: a program that runs cannot be cancelled,
    // and the run unit ends with the run-time's message.
    if (cobol_.active(programs_.loadedEntry(program))) cobol_.libcob().fatalError(COB_FERROR_CANCEL);
    programs_.unload(program);
}

void CobolCalls::cancelField(const cob_field* field, const cob_call_struct* nested) {
    // As the run-time reads a cancelled name: without trailing blanks or a folder.
    const std::string name = withoutFolder(calledText(field));
    for (const cob_call_struct* program = nested; program && program->cob_cstr_name; ++program)
        if (name == program->cob_cstr_name) {
            cobol_.libcob().cancelField(field, nested);
            return;
        }
    if (!name.empty()) cancel(name.c_str());
}

void CobolCalls::announce(cob_module* module) {
    if (!cobol_.keepModule(module)) cobol_.libcob().setCancel(module);
}

int CobolCalls::callBuiltin(std::size_t slot, void* const* arguments) {
    const cob_global* global = cobol_.libcob().globalPointer();
    const int passed = global != nullptr ? global->cob_call_params : 0;
    const auto count = static_cast<std::size_t>(std::clamp(passed, 0, static_cast<int>(kMaxEntryBlocks)));
    return programs_.call(builtinSlots_.at(slot), BlockList(arguments, count)).value;
}

CobolCallRegistration::CobolCallRegistration(CobolCalls& calls) : previous_(target) { target = &calls; }

CobolCallRegistration::~CobolCallRegistration() { target = previous_; }

CobolCalls* cobolCallTarget() { return target != nullptr && target->started() ? target : nullptr; }

}  // namespace kv
