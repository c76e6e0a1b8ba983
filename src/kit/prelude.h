#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

// The game is written in the engine's vocabulary, so game and content code use its names unqualified.
using namespace engine;

// The kit and the game are one vocabulary too.
namespace VARNOKGameKit {}
namespace Volley {}
using namespace VARNOKGameKit;
using namespace Volley;
