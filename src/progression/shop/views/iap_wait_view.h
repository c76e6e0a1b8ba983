#pragma once

#include "kit/ui/popup.h"

namespace VARNOKGameKit {

// Covers the game while the store is busy with a purchase.
class IAPWaitView : public Popup {};

}  // namespace VARNOKGameKit
