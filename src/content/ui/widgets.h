#pragma once

// The whole vocabulary that screens are written in. docs/content.md shows how.

#include "content/ui/widgets/buttons.h"
#include "content/ui/widgets/cards.h"
#include "content/ui/widgets/containers.h"
#include "content/ui/widgets/frames.h"
#include "content/ui/widgets/gauges.h"
#include "content/ui/widgets/labels.h"
#include "content/ui/widgets/menu_parts.h"
#include "content/ui/widgets/motions.h"
#include "content/ui/widgets/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/slider.h"
