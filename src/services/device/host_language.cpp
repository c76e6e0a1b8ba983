/*
 * Joins SDL's preferred locales into tags in the order given; a host that reports none gives an
 * empty list.
 */
#include "services/device/host_language.h"

#include <SDL.h>

namespace services {

std::vector<std::string> HostLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    // SDL ends the array with an entry whose language is null, and returns null itself on failure.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        languages.push_back(locale->language + (locale->country ? std::string("-") + locale->country : ""));
    }
    SDL_free(locales);
    return languages;
}

}  // namespace services
