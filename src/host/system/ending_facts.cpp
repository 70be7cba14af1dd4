/*
 * Puts together the last words of a run that ends by a crash or a signal, from facts stored
 * beforehand. The keep functions copy paths, names and the UTC offset into static storage;
 * recordEnding and noteEnding later read them, build an EndingText and pass it to writeEndingFile.
 * Until keepEndingFiles has run, both paths are empty and no file is written. The C library's time
 * conversions stay on the keeping side, so an ending gets local time by adding the stored offset
 * and dividing.
 */
#include "host/system/ending_facts.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "record/suite_names.hpp"

namespace kv {

namespace {

constexpr std::size_t kNameRoom = 128;
constexpr std::size_t kPathRoom = 1024;

/// Read by crash and signal handlers, which have no other way to reach them.
std::array<char, kPathRoom> traceFile{};
// In each of these arrays a first byte of '\0' means there is none.
std::array<char, kPathRoom> noteFile{};
std::array<char, kNameRoom> program{};
std::array<char, kNameRoom> folder{};
long utcOffsetSeconds = 0;
std::time_t offsetTakenAt = 0;
constexpr std::time_t kOffsetRefresh = 60;  ///< seconds: summer time begins and ends on the hour

template <std::size_t N>
void keep(std::array<char, N>& into, std::string_view text) {
    // Clearing the whole array ends a shorter text with '\0' and leaves nothing of the former one.
    // At most N - 1 characters fit, so a name of 127 is kept and one of 128 leaves the array
    // empty.
    into.fill('\0');
    // A text that does not fit is left out rather than cut: a cut path names another file.
    if (text.size() < N) std::copy(text.begin(), text.end(), into.begin());
}

/// Takes the local time's offset from UTC again when it is older than a minute.
void refreshLocalOffset(bool always) {
    const std::time_t now = std::time(nullptr);
    if (!always && now - offsetTakenAt < kOffsetRefresh) return;
    // Copied at once, since localtime and gmtime may return the same static object.
    std::tm local = *std::localtime(&now);
    std::tm utc = *std::gmtime(&now);
    // mktime reads both as local time, so both need the same summer-time flag. At UTC+1 in summer,
    // 14:00 local against 12:00 UTC then gives 7200 seconds; with gmtime's flag of 0 it would give
    // 3600.
    utc.tm_isdst = local.tm_isdst;
    utcOffsetSeconds = static_cast<long>(std::difftime(std::mktime(&local), std::mktime(&utc)));
    offsetTakenAt = now;
}

/// The calendar date of a day counted from 1970-01-01 (H. Hinnant's
/// days-to-civil): arithmetic only.
struct Date {
    long year;
    unsigned month;
    unsigned day;
};
Date dateOf(long days) {
    // Counts from 1 March of year 0 instead, so that a leap day is the last day of its year. Day 0
    // becomes 719468: era 4, day 135080 of the era, year 369 of it, day 306 of that year, which
    // comes out as 1 January 1970.
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    return {static_cast<long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

struct LocalNow {
    Date date;
    unsigned hour, minute, second, millisecond;
};
LocalNow localNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The offset goes in before the split into days, so that the date changes at local midnight,
    // not at UTC's.
    const long long milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since).count() +
                                   static_cast<long long>(utcOffsetSeconds) * 1000;
    const long long seconds = milliseconds / 1000;
    const long days = static_cast<long>(seconds / 86400);
    const long long ofDay = seconds % 86400;
    return {dateOf(days), static_cast<unsigned>(ofDay / 3600), static_cast<unsigned>(ofDay / 60 % 60),
            static_cast<unsigned>(ofDay % 60), static_cast<unsigned>(milliseconds % 1000)};
}

/// Two digits (or as many as `width`), leading zeros.
void addDigits(EndingText& text, unsigned long value, int width) {
    char digits[8];
    // Filled from the right: 7 at width 2 gives "07", and digits beyond the width are dropped. The
    // width may not exceed the eight characters of the array.
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    text.add(std::string_view(digits, static_cast<std::size_t>(width)));
}

}  // namespace

EndingText& EndingText::add(std::string_view piece) {
    // One byte stays back for the closing '\0', so a full text has 1023 characters and further
    // pieces add nothing.
    const std::size_t room = text_.size() - 1 - used_;
    const std::size_t taken = std::min(room, piece.size());
    std::copy_n(piece.data(), taken, text_.data() + used_);
    used_ += taken;
    text_[used_] = '\0';
    return *this;
}

EndingText& EndingText::addNumber(unsigned long value) {
    char digits[24];
    std::size_t first = sizeof digits;
    // The test comes last so that 0 still gives one digit.
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return add(std::string_view(digits + first, sizeof digits - first));
}

EndingText& EndingText::addHex(unsigned long value) {
    char digits[8];
    // Four bits a digit, lowest first from the right; bits above the low 32 are not shown.
    for (int i = 7; i >= 0; --i) {
        digits[i] = "0123456789ABCDEF"[value & 0xF];
        value >>= 4;
    }
    return add("0x").add(std::string_view(digits, sizeof digits));
}

EndingText& EndingText::addClockTime() {
    const LocalNow now = localNow();
    addDigits(*this, now.hour, 2);
    add(":");
    addDigits(*this, now.minute, 2);
    return *this;
}

EndingText& EndingText::addTraceTime() {
    const LocalNow now = localNow();
    addDigits(*this, static_cast<unsigned long>(now.date.year), 4);
    add("-");
    addDigits(*this, now.date.month, 2);
    add("-");
    addDigits(*this, now.date.day, 2);
    add(" ");
    addClockTime();
    add(":");
    addDigits(*this, now.second, 2);
    add(".");
    addDigits(*this, now.millisecond, 3);
    return *this;
}

void keepEndingFiles(std::string_view trace, std::string_view note) {
    keep(traceFile, trace);
    keep(noteFile, note);
    refreshLocalOffset(true);
}

void keepRunningProgram(std::string_view name) {
    keep(program, name);
    refreshLocalOffset(false);  // a change of summer time since the start
}

void keepFolderInUse(std::string_view name) { keep(folder, name); }

// Points into the static array, so the text changes with the next keepRunningProgram.
const char* runningProgram() { return program.data(); }

EndingText endingTraceLine(std::string_view what) {
    EndingText line;
    line.add("kvshell: ").addTraceTime().add(" ").add(what).add("\n");
    return line;
}

EndingText endingNote(std::string_view how) {
    EndingText note;
    note.add("The last session ").add(how);
    if (folder[0] != '\0')
        note.add(" while ").add(folder.data()).add(" was open: ").add(suite::kUseEnd).add(" did not run.");
    else
        note.add(" at ").addClockTime().add(".");
    return note;
}

void recordEnding(std::string_view traced, std::string_view how) {
    // The trace grows by a line, while the note is replaced and tells of one ending only.
    if (traceFile[0] != '\0') writeEndingFile(traceFile.data(), endingTraceLine(traced), false);
    noteEnding(how);
}

void noteEnding(std::string_view how) {
    if (noteFile[0] != '\0') writeEndingFile(noteFile.data(), endingNote(how), true);
}

}  // namespace kv
