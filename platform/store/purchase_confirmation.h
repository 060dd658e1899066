// How the store asks the player to confirm a payment: the sheet a real store slides over the game,
// with the product and its price, that the player accepts or closes.
#pragma once

#include <functional>

#include "platform/store/product.h"

namespace store {

class IPurchaseConfirmation {
  public:
    virtual ~IPurchaseConfirmation() = default;
    /// Shows the question for `product`; `answer` runs once, later, with whether the player
    /// accepted. A question that goes away unanswered (its screen was closed) answers false.
    virtual void Ask(const Product& product, std::function<void(bool accepted)> answer) = 0;
};

}  // namespace store
