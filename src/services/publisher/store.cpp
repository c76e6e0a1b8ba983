/*
 * Simulates a shop from the catalogue to the delegate. Purchase opens the confirm sheet, and after
 * a delay Settle issues a receipt, validates it and reports one outcome. RestorePurchases replays
 * the kept receipts in the same way. Outcomes go through Later, so the delegate is not called from
 * inside the request, and a flag in the shared state allows one purchase at a time.
 */
#include "services/publisher/store.h"

#include "engine/core/data_error.h"
#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/scene/routine.h"
#include "services/publisher/receipts.h"
#include "services/publisher/views/purchase_sheet.h"

namespace services::Store {
namespace {

using engine::DataNode;

// How long the store takes to answer a payment or a restore.
constexpr float kAnswerSeconds = 0.5f;

struct Catalogue {
    std::vector<Product> products;
    // Holds the reason when the catalogue cannot be read. The product list is then empty, so every
    // purchase fails as unknown and restoring fails.
    std::optional<std::string> fault;
};

Product ReadProduct(const DataNode& node) {
    return {node.Key(), node["title"].As<std::string>(),
            node["type"].AsEnum<ProductType>({"consumable", "non-consumable"}), node["price"].As<double>()};
}

Catalogue LoadCatalogue() {
    try {
        Catalogue loaded;
        for (const DataNode& node : DataNode::LoadAsset("publisher/store.json").Members()) {
            loaded.products.push_back(ReadProduct(node));
        }
        return loaded;
    } catch (const engine::DataError& error) {
        engine::Log::Error("The store is closed: {}", error.what());
        // The products read before the error are dropped, so a half-read catalogue is not sold.
        return {.fault = error.what()};
    }
}

struct StoreState {
    PurchaseDelegate* delegate = nullptr;
    engine::TrackedId delegateLifetime;
    ReceiptBook receipts;
    Simulation simulation = Simulation::Succeed;
    bool purchasing = false;
};

engine::RunStatic<Catalogue> catalogue(LoadCatalogue);
engine::RunStatic<StoreState> state;

// The raw pointer is used only while the tracked identity still finds its object. Once that is
// gone this gives null, and the callers drop their message.
PurchaseDelegate* Delegate() { return state->delegateLifetime.Find() ? state->delegate : nullptr; }

void Later(engine::Wait wait, std::function<void()> action) {
    engine::StartUnowned(engine::CallAfter(std::move(wait), std::move(action)));
}

void Fail(PurchaseFailure reason, const Product& product) {
    if (PurchaseDelegate* delegate = Delegate()) delegate->OnPurchaseFailure(reason, product);
}

void Complete(const Product& product, PurchaseValidation validation) {
    if (PurchaseDelegate* delegate = Delegate()) delegate->OnPurchaseComplete(product, validation);
}

// Taken by value, so that the forgery spoils a copy and leaves the kept receipt intact.
bool Validate(Receipt receipt) {
    if (state->simulation == Simulation::Invalid) ++receipt.signature;
    return receipt.IsGenuine();
}

void Settle(const Product& product, bool confirmed) {
    // Cleared before the delegate hears, so that it can start another purchase from its callback.
    state->purchasing = false;
    if (!confirmed) return Fail(PurchaseFailure::Cancelled, product);
    if (state->simulation == Simulation::Fail) return Fail(PurchaseFailure::PaymentDeclined, product);
    const Receipt receipt = Receipt::Issue(product.id);
    if (!Validate(receipt)) return Fail(PurchaseFailure::InvalidReceipt, product);
    // Consumables are not kept, as restoring would grant them a second time.
    if (product.type == ProductType::NonConsumable) state->receipts.Add(receipt);
    Complete(product, PurchaseValidation::Purchased);
}

bool Restore() {
    if (state->simulation != Simulation::Succeed || catalogue->fault) return false;
    // Walks a copy, because Complete calls the delegate, and a receipt added from there could
    // invalidate the iterators.
    for (const Receipt& receipt : std::vector(state->receipts.All())) {
        const std::optional<Product> product = FindProduct(receipt.productId);
        // Receipts that are damaged or whose product has left the catalogue are passed over; the
        // restore still succeeds.
        if (product && Validate(receipt)) Complete(*product, PurchaseValidation::Restored);
    }
    return true;
}

void AnnounceOpening() {
    PurchaseDelegate* delegate = Delegate();
    if (!delegate) return;
    catalogue->fault ? delegate->OnInitializeFailure(*catalogue->fault) : delegate->OnInitializeSuccess();
}

}  // namespace

void detail::SetDelegate(PurchaseDelegate& delegate, const engine::Tracked& lifetime) {
    state->delegate = &delegate;
    state->delegateLifetime = lifetime.Identity();
    Later(engine::NextFrame(), AnnounceOpening);
}

std::optional<Product> FindProduct(std::string_view id) {
    const auto found = std::ranges::find(catalogue->products, id, &Product::id);
    return found == catalogue->products.end() ? std::nullopt : std::optional(*found);
}

std::string LocalizedPrice(std::string_view id) {
    const std::optional<Product> product = FindProduct(id);
    return product ? FormatPrice(product->price) : "";
}

std::string FormatPrice(double price) { return fmt::format("${:.2f}", price); }

void Purchase(const std::string& id) {
    const std::optional<Product> product = FindProduct(id);
    // No product exists to report, so one is made up with just the id that was asked for.
    if (!product) return Later(engine::NextFrame(), [id] { Fail(PurchaseFailure::UnknownProduct, {.id = id}); });
    // Tests and sets the flag in one step. A refused request leaves it true for the purchase under
    // way, whose Settle clears it.
    if (std::exchange(state->purchasing, true)) {
        return Later(engine::NextFrame(), [product] { Fail(PurchaseFailure::AlreadyPurchasing, *product); });
    }
    OpenPurchaseSheet(*product, [product](bool confirmed) {
        // A cancelled payment needs no answer from the store, so it waits 0 seconds; a confirmed
        // one waits 0.5.
        Later(engine::RealSeconds(confirmed ? kAnswerSeconds : 0.0f), [=] { Settle(*product, confirmed); });
    });
}

void RestorePurchases(std::function<void(bool succeeded)> onDone) {
    // Restore runs after the wait, so it goes by the simulation and receipts of that moment.
    Later(engine::RealSeconds(kAnswerSeconds), [onDone] { onDone(Restore()); });
}

void KeepReceiptsIn(const std::filesystem::path& file) { state->receipts.KeepIn(file); }

void Simulate(Simulation simulation) { state->simulation = simulation; }

}  // namespace services::Store
