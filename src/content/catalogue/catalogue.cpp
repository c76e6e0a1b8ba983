/*
 * Reads the whole catalogue through a replaceable text source, and keeps one copy, read from the
 * game's assets, for everyone who calls Get.
 */
#include "content/catalogue/catalogue.h"

#include "content/catalogue/catalogue_reading.h"
#include "content/characters/portraits.h"
#include "engine/core/assets.h"

const Catalogue& Catalogue::Get() {
    static RunStatic<Catalogue> catalogue([] { return Read(Assets::Read); });
    return *catalogue;
}

Catalogue Catalogue::Read(const Source& source) {
    using namespace CatalogueReading;
    // Comes before the files, since ReadIcon rejects names that have no picture yet.
    DefinePortraits();
    const Files files(source);
    Catalogue catalogue;
    ReadCards(files, catalogue);
    ReadChests(files, catalogue);
    ReadLeagues(files, catalogue);
    ReadGear(files, catalogue);
    ReadOffers(files, catalogue);
    return catalogue;
}
