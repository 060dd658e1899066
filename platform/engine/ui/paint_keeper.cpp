/*
 * Holds retired paint state in one list shared by the whole program; each pointer handed over
 * keeps its object alive until the list is cleared.
 */
#include "platform/engine/ui/paint_keeper.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

std::vector<std::shared_ptr<const void>>& Retired() {
    static std::vector<std::shared_ptr<const void>> retired;
    return retired;
}

}  // namespace

void PaintKeeper::Retire(std::shared_ptr<const void> paint) {
    // An empty pointer is dropped, so the count covers only real objects.
    if (paint) {
        Retired().push_back(std::move(paint));
    }
}

void PaintKeeper::ReleaseRetired() {
    Retired().clear();
}

std::size_t PaintKeeper::RetiredCount() {
    return Retired().size();
}

}  // namespace engine
