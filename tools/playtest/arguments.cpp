/*
 * Splits a command line into words and checks them as they are taken. What is left is kept as a
 * view without blanks at either end, so that it is either empty or begins with a word. The readers
 * that take a word all go through Word, which restores that. Being a view, it needs the line's
 * text to outlive it.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include "engine/core/parse_number.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For "  ab " the first is 2 and the last 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

template <class T>
T InRange(const std::string& word, std::string_view what, T min, T max) {
    const std::optional<T> value = engine::ParseNumber<T>(word);
    // Both limits are allowed. A NaN would fail the comparisons and be refused.
    if (value && *value >= min && *value <= max) return *value;
    const char* const kind = std::is_integral_v<T> ? "a whole number" : "a number";
    throw Failure(fmt::format("{} must be {} from {} to {}, not \"{}\"", what, kind, min, max, word));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

// Looks at the next word without taking it, so a command can decide what to read.
bool Arguments::NextIsNumber() const { return engine::ParseNumber<double>(PeekWord()).has_value(); }

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) throw Failure(fmt::format("missing {}", what));
    const std::string word(PeekWord());
    rest_ = Trimmed(rest_.substr(word.size()));
    return word;
}

double Arguments::Number(std::string_view what, double min, double max) { return InRange(Word(what), what, min, max); }

int Arguments::Integer(std::string_view what, int min, int max) { return InRange(Word(what), what, min, max); }

std::string Arguments::Rest(std::string_view what) {
    if (IsEmpty()) throw Failure(fmt::format("missing {}", what));
    // Leaves nothing behind, so Finish passes afterwards.
    return std::string(std::exchange(rest_, {}));
}

void Arguments::Finish() const {
    if (!IsEmpty()) throw Failure(fmt::format("unexpected \"{}\"", rest_));
}

// Without a blank the search gives npos, and the whole rest is the word.
std::string_view Arguments::PeekWord() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }

size_t Arguments::IndexIn(std::initializer_list<std::string_view> names) {
    // The joined names serve both errors: with "on" and "off", a missing word is reported as
    // "missing on|off". The word "off" gives 1.
    const std::string choices = fmt::format("{}", fmt::join(names, "|"));
    const std::string word = Word(choices);
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw Failure(fmt::format("expected {}, not \"{}\"", choices, word));
    return static_cast<size_t>(found - names.begin());
}

}  // namespace playtest
