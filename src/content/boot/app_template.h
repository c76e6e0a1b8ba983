#pragma once

#include "engine/scene/template.h"

// The application object, which holds whatever lives for the whole run outside the interface.
engine::Template<> AppTemplate();
