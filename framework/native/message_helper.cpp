/*
 * Stores the two fixed ends between which each tag's operation word is placed.
 */
#include "framework/native/message_helper.h"

#include <utility>

namespace brenvik {

MessageHelper::MessageHelper(std::string prefix, std::string adId)
    : _prefix(std::move(prefix)), _adId(std::move(adId)) {}

}  // namespace brenvik
