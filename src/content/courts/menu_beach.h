#pragma once

// Adds the look of the beach behind the menus to the scene being built. The characters stand about the origin.
void DressMenuBeach();
