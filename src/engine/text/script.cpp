/*
 * Judges whether a line may end between two characters from those two alone. EndsAPhrase narrows
 * down the places that MayBreakBetween allows.
 */
#include "engine/text/script.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" !%),.:;?]}…、。，．：；！？）」』】》〉・ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（「『【《〈";
constexpr std::u32string_view kClosing = U"、。，．！？）」』】》〉…";

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

}  // namespace

bool IsIdeographic(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within(0x3000, 0x30FF) || within(0x3400, 0x9FFF) || within(0xF900, 0xFAFF) || within(0xFF00, 0xFF9F);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // "well-known" may part after its hyphen, while "-5" stays whole.
    const bool afterHyphen = before == U'-' && after > U'9';
    const bool betweenWords = before == U' ' || before == kPhraseMark || afterHyphen;
    if (!betweenWords && !IsIdeographic(before) && !IsIdeographic(after)) return false;
    // These bans win over the permissions above. The space is among them, so it stays at the end
    // of its line.
    return !IsOneOf(after, kNeverFirst) && !IsOneOf(before, kNeverLast);
}

bool EndsAPhrase(char32_t before, char32_t after) {
    if (!MayBreakBetween(before, after)) return false;
    // A digit before an ideograph fails all three tests below, though a line may break there.
    const bool betweenLetters = !IsIdeographic(before) && !IsIdeographic(after);
    return betweenLetters || before == kPhraseMark || IsOneOf(before, kClosing);
}

}  // namespace engine
