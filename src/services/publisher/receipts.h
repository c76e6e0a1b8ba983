#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace services {

// Proof of a purchase. The signature catches damage and the simulated forgery; it is not meant to stop a cheat.
struct Receipt {
    std::string productId;
    uint64_t signature = 0;

    static Receipt Issue(const std::string& productId);
    bool IsGenuine() const;
};

// The receipts that the player's store account holds.
class ReceiptBook {
public:
    // Reads the file, and appends to it from now on. Lines that are no receipt are passed over.
    void KeepIn(const std::filesystem::path& file);

    void Add(const Receipt& receipt);
    const std::vector<Receipt>& All() const { return receipts_; }

private:
    std::filesystem::path file_;
    std::vector<Receipt> receipts_;
};

}  // namespace services
