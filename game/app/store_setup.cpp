/*
 * Builds a store simulator that keeps its records in the data folder, installs it for the life of
 * the scope, and uninstalls it in the destructor.
 */
#include "game/app/store_setup.h"

#include <cstdlib>
#include <memory>

#include "platform/store/purchase_sheet.h"
#include "platform/store/store_simulator.h"

namespace game {

StoreScope::StoreScope(engine::SceneManager& scenes, const std::filesystem::path& dataDir) {
    auto simulator = std::make_shared<store::StoreSimulator>(store::StoreOptions{
        .recordsFile = dataDir / store::StoreSimulator::RecordsFileName, .locale = SystemLocale()});
    // The sheet is attached before the install, because the move leaves this pointer empty.
    simulator->SetConfirmation(std::make_shared<store::PurchaseSheet>(scenes, "Google Play"));
    store::StoreSimulator::Install(std::move(simulator));
}

StoreScope::~StoreScope() {
    store::StoreSimulator::Install(nullptr);
}

std::string StoreScope::SystemLocale() {
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_MONETARY.
    for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace game
