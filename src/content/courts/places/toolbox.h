#pragma once

// Everything that a place is put together from.
#include "content/courts/places/places.h"
#include "content/courts/props/buildings.h"
#include "content/courts/props/festive.h"
#include "content/courts/props/landforms.h"
#include "content/courts/props/plants.h"
#include "content/courts/props/seaside.h"
#include "content/courts/props/sky_props.h"
#include "content/courts/stage/court_gear.h"
#include "content/courts/stage/ground.h"
#include "content/courts/stage/stands.h"
#include "content/courts/stage/water.h"
#include "content/courts/stage/weather.h"

using namespace Paints;

using Spots = std::initializer_list<Spot>;
