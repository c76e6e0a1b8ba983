/*
 * Signs product ids with a hash, and keeps the receipts in memory and, once KeepIn names one, in a
 * file. Each line there is the signature, a space and the product id.
 */
#include "services/publisher/receipts.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace services {
namespace {

// FNV-1a, which unlike std::hash is the same in every build.
uint64_t Sign(std::string_view text) {
    constexpr uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t hash = kOffsetBasis;
    // Stored signatures depend on this exact arithmetic. The unsigned type keeps bytes above 127
    // from being sign-extended, which would change the hash.
    for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
    return hash;
}

}  // namespace

Receipt Receipt::Issue(const std::string& productId) { return {productId, Sign(productId)}; }

bool Receipt::IsGenuine() const { return signature == Sign(productId); }

void ReceiptBook::KeepIn(const std::filesystem::path& file) {
    file_ = file;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream fields(line);
        Receipt receipt;
        // The id is the rest of the line, so it may contain spaces. The signature is not checked
        // here.
        if (fields >> receipt.signature >> std::ws && std::getline(fields, receipt.productId))
            receipts_.push_back(receipt);
    }
}

void ReceiptBook::Add(const Receipt& receipt) {
    // A damaged receipt does not count as held, so buying the product again adds a good one.
    const auto isSame = [&](const Receipt& held) { return held.productId == receipt.productId && held.IsGenuine(); };
    if (std::ranges::any_of(receipts_, isSame)) return;
    receipts_.push_back(receipt);
    if (file_.empty()) return;
    std::ofstream stream(file_, std::ios::app);
    if (!(stream << receipt.signature << ' ' << receipt.productId << std::endl)) {
        engine::Log::Error("{} cannot be written; {} will not be restorable", file_.string(), receipt.productId);
    }
}

}  // namespace services
