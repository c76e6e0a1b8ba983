/*
 * Turns the brackets in a translation into colour tags; text without a closing bracket comes back
 * unchanged.
 */
#include "kit/text/localization_helper.h"

namespace Volley::LocalizationHelper {

std::string FormatTextWithColorTag(std::string_view text) {
    const size_t closing = text.rfind('>');
    if (closing == std::string_view::npos) return std::string(text);

    std::string tagged;
    // In "Win <3> games" closing is 6, so "Win <3" is scanned and " games" is appended as it
    // stands.
    for (const char character : text.substr(0, closing)) {
        if (character == '<') {
            tagged += COLOR_TAG;
        } else {
            tagged += character;
        }
    }
    return tagged.append(COLOR_TAG_END).append(text.substr(closing + 1));
}

}  // namespace Volley::LocalizationHelper
