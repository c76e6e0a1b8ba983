#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace services {

enum class ProductType { Consumable, NonConsumable };

struct Product {
    std::string id;
    // A localisation term.
    std::string title;
    ProductType type = ProductType::Consumable;
    double price = 0.0;
};

enum class PurchaseFailure { Cancelled, UnknownProduct, AlreadyPurchasing, PaymentDeclined, InvalidReceipt };

// A purchase whose receipt is not genuine fails, so every completed one is either of these.
enum class PurchaseValidation { Purchased, Restored };

// Who hears from the store. No call is made from inside the request that led to it.
class PurchaseDelegate {
public:
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(const std::string& reason) = 0;
    virtual void OnPurchaseComplete(const Product& product, PurchaseValidation validation) = 0;
    virtual void OnPurchaseFailure(PurchaseFailure reason, const Product& product) = 0;

protected:
    ~PurchaseDelegate() = default;
};

// Real-money purchases of the products in assets/publisher/store.json. No money is ever charged.
namespace Store {

namespace detail {
void SetDelegate(PurchaseDelegate& delegate, const engine::Tracked& lifetime);
}

// It is told on the next frame whether the store is open, and stops being the delegate when it is destroyed.
template <class Delegate>
void SetDelegate(Delegate& delegate) {
    detail::SetDelegate(delegate, delegate);
}

std::optional<Product> FindProduct(std::string_view id);

// "$4.99"; empty for an unknown product.
std::string LocalizedPrice(std::string_view id);
std::string FormatPrice(double price);

// Shows the confirm sheet. The delegate hears exactly one outcome.
void Purchase(const std::string& id);

// Completes every owned non-consumable purchase again, then answers.
void RestorePurchases(std::function<void(bool succeeded)> onDone);

// The receipts of non-consumable purchases are kept in this file, apart from the save, as a store's account is.
void KeepReceiptsIn(const std::filesystem::path& file);

enum class Simulation {
    Succeed,  // What happens by default.
    Fail,     // Payments are declined and restoring fails.
    Invalid,  // Receipts come back forged.
};

void Simulate(Simulation simulation);

}  // namespace Store
}  // namespace services
