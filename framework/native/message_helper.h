// The tags of one ad object's messages: its host class name, an operation word framed by
// underscores, and its ad unit id ("AdMobInterstitialAd_load_<id>").
#pragma once

#include <string>

namespace brenvik {

class MessageHelper {
  public:
    /// `prefix` is the ad class's host name, such as "AdMobInterstitialAd".
    MessageHelper(std::string prefix, std::string adId);

    // Calls.
    std::string IsLoaded() const { return Tag("_isLoaded_"); }
    std::string Load() const { return Tag("_load_"); }
    std::string Show() const { return Tag("_show_"); }
    std::string SetPosition() const { return Tag("_setPosition_"); }
    std::string SetSize() const { return Tag("_setSize_"); }
    std::string SetVisible() const { return Tag("_setVisible_"); }
    std::string GetPosition() const { return Tag("_getPosition_"); }
    std::string GetSize() const { return Tag("_getSize_"); }
    std::string IsVisible() const { return Tag("_isVisible_"); }
    std::string CreateInternalAd() const { return Tag("_createInternalAd_"); }
    std::string DestroyInternalAd() const { return Tag("_destroyInternalAd_"); }

    // Notifications.
    std::string OnLoaded() const { return Tag("_onLoaded_"); }
    std::string OnFailedToLoad() const { return Tag("_onFailedToLoad_"); }
    std::string OnFailedToShow() const { return Tag("_onFailedToShow_"); }
    std::string OnClicked() const { return Tag("_onClicked_"); }
    std::string OnClosed() const { return Tag("_onClosed_"); }

    const std::string& Prefix() const { return _prefix; }
    const std::string& AdId() const { return _adId; }

  private:
    std::string Tag(const char* operation) const { return _prefix + operation + _adId; }

    std::string _prefix;
    std::string _adId;
};

}  // namespace brenvik
