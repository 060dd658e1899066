/*
 * Keeps the account in memory and mirrors it to a JSON file when one was given. The constructor
 * loads the file, and each changing method edits the members first and then calls Save, which
 * writes the whole account through ToJson. There is no lock here, so calls from several threads
 * need one outside.
 */
#include "platform/store/purchase_records.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/log/platform_log.h"

namespace store {

namespace {

nlohmann::ordered_json TransactionsJson(const std::vector<Transaction>& transactions) {
    // Made an array explicitly, so that no transactions are written as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Transaction& transaction : transactions) {
        list.push_back({{"transaction", transaction.id}, {"product", transaction.storeId}});
    }
    return list;
}

std::vector<Transaction> TransactionsFrom(const nlohmann::json& list) {
    std::vector<Transaction> transactions;
    for (const nlohmann::json& entry : list) {
        // A missing key or a value that is not a string throws, which the constructor treats as an
        // unreadable file.
        transactions.push_back(
            {entry.at("transaction").get<std::string>(), entry.at("product").get<std::string>()});
    }
    return transactions;
}

}  // namespace

PurchaseRecords::PurchaseRecords(std::filesystem::path file) : _file(std::move(file)) {
    std::ifstream in(*_file, std::ios::binary);
    // A file that does not open leaves the account empty but keeps the path, so the first Save can
    // create it.
    if (!in) {
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json account = nlohmann::json::parse(text.str());
        // A missing key falls back to an empty list or zero, while a value of the wrong type
        // throws.
        _receipts =
            account.value("receipts", nlohmann::json::array()).get<std::set<std::string, std::less<>>>();
        _unfinished = TransactionsFrom(account.value("unfinished", nlohmann::json::array()));
        _deferred = TransactionsFrom(account.value("deferred", nlohmann::json::array()));
        _lastTransaction = account.value("lastTransaction", int64_t{0});
    } catch (const std::exception& error) {
        // The path is copied first because the reset clears it too. The reset drops members
        // already filled when a later key threw, so no half-read account remains.
        const std::filesystem::path file = *_file;
        *this = PurchaseRecords();
        _file = file;
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".corrupt", ignored);
        engine::PlatformLog::Warning(
            std::string("store: the purchase records cannot be read and are kept as ") + file.string() +
            ".corrupt; starting empty: " + error.what());
    }
}

bool PurchaseRecords::HasReceipt(std::string_view storeId) const {
    return _receipts.find(storeId) != _receipts.end();
}

std::string PurchaseRecords::NextTransactionId() {
    // The new number is saved before it is handed out: after 41, the file holds 42 and the caller
    // gets "T42". A kill in between skips a number but does not repeat it.
    ++_lastTransaction;
    Save();
    return "T" + std::to_string(_lastTransaction);
}

void PurchaseRecords::Charge(const Transaction& transaction, bool nonConsumable) {
    // Transaction and receipt go out in a single Save, so the file does not hold one without the
    // other.
    _unfinished.push_back(transaction);
    if (nonConsumable) {
        _receipts.insert(transaction.storeId);
    }
    Save();
}

void PurchaseRecords::Finish(std::string_view transactionId) {
    // An identifier that is not in the list changes nothing.
    std::erase_if(_unfinished, [transactionId](const Transaction& t) { return t.id == transactionId; });
    Save();
}

void PurchaseRecords::Defer(const Transaction& transaction) {
    _deferred.push_back(transaction);
    Save();
}

std::vector<Transaction> PurchaseRecords::TakeDeferred() {
    std::vector<Transaction> taken = std::move(_deferred);
    // A moved-from vector has no guaranteed content, so it is cleared before Save writes it.
    _deferred.clear();
    Save();
    return taken;
}

std::string PurchaseRecords::ToJson() const {
    nlohmann::ordered_json account;
    account["receipts"] = _receipts;
    account["unfinished"] = TransactionsJson(_unfinished);
    account["deferred"] = TransactionsJson(_deferred);
    account["lastTransaction"] = _lastTransaction;
    return account.dump();
}

void PurchaseRecords::Save() const {
    if (!_file) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(_file->parent_path(), ignored);
    const std::filesystem::path partial = _file->string() + ".partial";
    {
        // The inner block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << ToJson();
        out.flush();
        if (!out) {
            engine::PlatformLog::Error("store: cannot write the purchase records to " + partial.string());
            return;
        }
    }
    // On success this also resets the error code, so a failure left by create_directories does not
    // reach the check below.
    std::filesystem::rename(partial, *_file, ignored);
    if (ignored) {
        engine::PlatformLog::Error("store: cannot replace the purchase records " + _file->string());
    }
}

}  // namespace store
