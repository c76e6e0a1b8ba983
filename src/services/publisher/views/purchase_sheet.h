#pragma once

#include <functional>

namespace services {

struct Product;

// Asks the player to confirm a purchase, and answers once.
void OpenPurchaseSheet(const Product& product, std::function<void(bool confirmed)> onAnswer);

}  // namespace services
