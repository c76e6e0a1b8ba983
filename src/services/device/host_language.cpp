#include "services/device/host_language.h"

#include <SDL.h>

namespace services {

std::vector<std::string> HostLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* const locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale)
        languages.emplace_back(locale->language);
    SDL_free(locales);
    return languages;
}

}  // namespace services
