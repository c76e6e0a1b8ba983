/*
 * Checks the store by buying through its purchase sheet and comparing what the delegate hears with
 * what is expected. Customer turns each delegate call into a line of text, and Buy and Restore
 * hand those lines over and clear them, so a test sees each outcome once. Receipts are kept in the
 * fixture's folder, which lets a test Restart, Open again and restore in a later run.
 */
#include "services/publisher/store.h"

#include <fstream>

#include "engine/core/temporary_folder.h"
#include "services/publisher/overlay_test.h"
#include "services/publisher/publisher.h"

namespace services {
namespace {

using testing::ElementsAre;

std::string Failed(PurchaseFailure reason) { return fmt::format("failed {}", static_cast<int>(reason)); }

struct Customer final : engine::Tracked, PurchaseDelegate {
    void OnInitializeSuccess() override { heard.push_back("open"); }
    void OnInitializeFailure(const std::string& reason) override { heard.push_back(reason); }
    void OnPurchaseComplete(const Product& product, PurchaseValidation validation) override {
        heard.push_back((validation == PurchaseValidation::Restored ? "restored " : "bought ") + product.id);
    }
    void OnPurchaseFailure(PurchaseFailure reason, const Product&) override { heard.push_back(Failed(reason)); }

    std::vector<std::string> heard;
};

class StoreTest : public OverlayTest {
protected:
    StoreTest() { Open(); }

    void Open() {
        Publisher::Initialize({folder.Path()});
        // The delegate is set again on each opening, and the news that the store is open must
        // arrive within the next two frames.
        Store::SetDelegate(customer);
        RunFrames(2);
        EXPECT_THAT(std::exchange(customer.heard, {}), ElementsAre("open"));
    }

    // Taps twice, as an impatient player does.
    std::vector<std::string> Buy(const std::string& id, std::string_view button = "btn_Confirm") {
        // The first tap decides and the second must change nothing. The wait before them lets the
        // sheet appear, and whatever was heard before this call and not yet taken is returned too.
        Store::Purchase(id);
        RunSeconds(0.5f);
        Tap(button);
        Tap(button);
        RunSeconds(1.0f);
        return std::exchange(customer.heard, {});
    }

    std::vector<std::string> Restore() {
        Store::RestorePurchases([this](bool succeeded) { customer.heard.push_back(succeeded ? "done" : "not done"); });
        RunSeconds(1.0f);
        return std::exchange(customer.heard, {});
    }

    engine::TemporaryFolder folder;
    Customer customer;
};

TEST_F(StoreTest, TheSheetShowsThePriceAndSaysThatNothingIsCharged) {
    Store::Purchase("starter_pack");
    RunSeconds(0.5f);
    ExpectReadable("purchase_sheet");
    EXPECT_THAT(engine::TextAudit::ShownTexts(), testing::Contains(Store::LocalizedPrice("starter_pack")));
    EXPECT_THAT(engine::TextAudit::ShownTexts(), testing::Contains(testing::HasSubstr("No money is charged")));
}

TEST_F(StoreTest, EachPurchaseHasExactlyOneOutcome) {
    EXPECT_THAT(Buy("gems_1"), ElementsAre("bought gems_1"));
    EXPECT_THAT(Buy("gems_1", "btn_Cancel"), ElementsAre(Failed(PurchaseFailure::Cancelled)));
    // A simulation stays in force until another is set, hence the return to Succeed further down.
    Store::Simulate(Store::Simulation::Fail);
    EXPECT_THAT(Buy("gems_1"), ElementsAre(Failed(PurchaseFailure::PaymentDeclined)));
    Store::Simulate(Store::Simulation::Invalid);
    EXPECT_THAT(Buy("gems_1"), ElementsAre(Failed(PurchaseFailure::InvalidReceipt)));

    Store::Simulate(Store::Simulation::Succeed);
    // An unknown product fails without opening a sheet. The sheet for gems_2 then stays open, so
    // gems_3 is turned away and the taps in Buy confirm gems_2.
    Store::Purchase("moon");
    Store::Purchase("gems_2");
    EXPECT_THAT(Buy("gems_3"), ElementsAre(Failed(PurchaseFailure::UnknownProduct),
                                           Failed(PurchaseFailure::AlreadyPurchasing), "bought gems_2"));
}

TEST_F(StoreTest, OnlyGenuineNonConsumablesAreRestoredInALaterRun) {
    Buy("gems_1");
    Buy("starter_pack");
    // Bought twice, yet it must be restored once.
    Buy("starter_pack");
    // Appending keeps the real receipts in place. Neither added line may stop the reading or bring
    // anything back.
    std::ofstream(folder.Path() / "receipts.txt", std::ios::app) << "rubbish\n12345 gems_6\n";
    Restart();
    Open();

    EXPECT_THAT(Restore(), ElementsAre("restored starter_pack", "done"));
    // A failed restore reports its failure and hands over no products.
    Store::Simulate(Store::Simulation::Fail);
    EXPECT_THAT(Restore(), ElementsAre("not done"));
}

}  // namespace
}  // namespace services
