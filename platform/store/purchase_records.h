// What the simulated store remembers about the player's account between runs, in a file of its own
// in the data folder (never in the game's save): the receipts of non-consumables, purchases charged
// but not yet handed out (interrupted by a kill, or answered Pending), purchases waiting for someone
// to approve the payment, and the last transaction number. Each change is written at once, to a
// temporary file that then replaces the old one, so a kill leaves the old or the new account whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace store {

struct Transaction {
    std::string id;
    /// The store's product identifier.
    std::string storeId;

    friend bool operator==(const Transaction&, const Transaction&) = default;
};

class PurchaseRecords {
  public:
    /// Kept in memory only.
    PurchaseRecords() = default;
    /// Read from `file` if it exists. A file that cannot be read is kept aside as "<file>.corrupt"
    /// and the account starts empty, so a broken file never stops the game from starting.
    explicit PurchaseRecords(std::filesystem::path file);

    bool HasReceipt(std::string_view storeId) const;
    const std::set<std::string, std::less<>>& Receipts() const { return _receipts; }
    const std::vector<Transaction>& Unfinished() const { return _unfinished; }
    const std::vector<Transaction>& Deferred() const { return _deferred; }

    /// A new transaction identifier, never handed out before on this account.
    std::string NextTransactionId();
    /// The payment went through: the transaction waits to be handed out, and a non-consumable gets
    /// its receipt.
    void Charge(const Transaction& transaction, bool nonConsumable);
    /// The game handed it out.
    void Finish(std::string_view transactionId);
    /// The payment waits for approval.
    void Defer(const Transaction& transaction);
    /// Takes every deferred transaction out, in the order they were deferred.
    std::vector<Transaction> TakeDeferred();

    /// The account's text as it is written.
    std::string ToJson() const;

  private:
    void Save() const;

    std::optional<std::filesystem::path> _file;
    std::set<std::string, std::less<>> _receipts;
    std::vector<Transaction> _unfinished;
    std::vector<Transaction> _deferred;
    int64_t _lastTransaction = 0;
};

}  // namespace store
