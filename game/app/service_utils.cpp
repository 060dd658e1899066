#include "game/app/service_utils.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/firebase_analytics_manager.h"
#include "framework/analytics/firebase_log_manager.h"
#include "framework/analytics/firebase_remote_config_manager.h"
#include "framework/analytics/null_analytics_manager.h"
#include "framework/analytics/null_log_manager.h"
#include "framework/analytics/null_remote_config_manager.h"
#include "framework/core/audio_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/scene_loader.h"
#include "game/app/service_hooks.h"
#include "game/services/ad_removal_ads_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/audio.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/services/iap_manager.h"
#include "game/services/level_service.h"
#include "game/services/null_ads_manager.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_manager.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/async/when.h"
#include "platform/engine/random/random.h"
#include "platform/firebase/suite.h"

namespace game {

brenvik::AudioInfos ServiceUtils::CreateAudioInfos() {
    struct Row {
        Audio id;
        const char* path;
        float volume;
    };
    // Sound effects first, then music; the order does not matter to the audio service.
    static constexpr Row Rows[] = {
        {Audio::Click, "Audio/sfx-click", 1.0f},
        {Audio::CharacterDie, "Audio/sfx-character-die", 1.0f},
        {Audio::CharacterHit, "Audio/sfx-character-hit", 1.0f},
        {Audio::BombPlant, "Audio/sfx-bomb-plant", 1.0f},
        {Audio::BombExplosion, "Audio/sfx-bomb-explosion", 1.0f},
        {Audio::EnterDoor, "Audio/sfx-enter-door", 1.0f},
        {Audio::LevelCompleted, "Audio/sfx-level-completed", 1.0f},
        {Audio::LevelFailed, "Audio/sfx-level-failed", 1.0f},
        {Audio::MonsterHit, "Audio/sfx-monster-hit", 1.0f},
        {Audio::PickBooster, "Audio/sfx-pick-booster", 0.5f},
        {Audio::PickHeart, "Audio/sfx-pick-heart", 0.5f},
        {Audio::PickSkate, "Audio/sfx-pick-skate", 0.5f},
        {Audio::Countdown, "Audio/sfx-countdown", 1.0f},
        {Audio::Rewarded, "Audio/sfx-reward-coin-gem", 1.0f},
        {Audio::BuyingSuccess, "Audio/sfx-buying-success", 1.0f},
        {Audio::NotEnoughCoinGem, "Audio/sfx-not-enough-coin-gem", 1.0f},
        {Audio::Menu, "Audio/bgm-menu", 0.3f},
        {Audio::Forest1, "Audio/bgm-forest-1", 0.3f},
        {Audio::Forest2, "Audio/bgm-forest-2", 0.3f},
        {Audio::ForestBoss, "Audio/bgm-forest-boss", 0.3f},
        {Audio::Lava1, "Audio/bgm-lava-1", 0.3f},
        {Audio::Lava2, "Audio/bgm-lava-2", 0.3f},
        {Audio::LavaBoss, "Audio/bgm-lava-boss", 0.3f},
        {Audio::Ice1, "Audio/bgm-ice-1", 0.3f},
        {Audio::Ice2, "Audio/bgm-ice-2", 0.3f},
        {Audio::IceBoss, "Audio/bgm-ice-boss", 0.3f},
        {Audio::Galaxy1, "Audio/bgm-galaxy-1", 0.3f},
        {Audio::Galaxy2, "Audio/bgm-galaxy-2", 0.3f},
        {Audio::GalaxyBoss, "Audio/bgm-galaxy-boss", 0.3f},
        {Audio::TransitionTheme, "Audio/bgm-theme-transition", 0.3f},
    };
    brenvik::AudioInfos infos;
    for (const Row& row : Rows) {
        infos.emplace(row.id, std::make_shared<brenvik::AudioInfo>(row.path, row.volume));
    }
    return infos;
}

std::vector<ServiceUtils::Entry> ServiceUtils::CreateServices(engine::SceneManager& scenes) {
    auto sceneLoader = std::make_shared<brenvik::DefaultSceneLoader>(scenes);
    auto dataManager = std::make_shared<brenvik::DefaultDataManager>();
    brenvik::AudioInfos audioInfos = CreateAudioInfos();
    auto audioManager = std::make_shared<brenvik::DefaultAudioManager>(dataManager, std::move(audioInfos));
    brenvik::RemoteConfigDefaults remoteDefaults{
        {"ads_config", engine::Assets::LoadText("Configs/ads_config_android")}};
    std::string analyticsConfig = engine::Assets::LoadText("Configs/analytics_config");
    auto levelService = std::make_shared<DefaultLevelService>(dataManager);
    // With the Firebase suite's stand-in installed (the game), breadcrumbs, screens and events go
    // to Firebase and the remote values come from its Remote Config. Without it (the developer
    // level runner, most tests) the logging back-ends write them to the game's log and the defaults
    // serve, with no start-up wait at all. The analytics back-end serves only inside the analytics
    // service; it is never registered itself.
    const bool firebase = firebase::Suite::Current() != nullptr;
    std::shared_ptr<brenvik::ILogManager> logManager;
    std::shared_ptr<brenvik::IAnalyticsManager> analyticsBackend;
    std::shared_ptr<brenvik::IRemoteConfigManager> remoteConfigManager;
    if (firebase) {
        logManager = std::make_shared<brenvik::FirebaseLogManager>();
        analyticsBackend = std::make_shared<brenvik::FirebaseAnalyticsManager>();
        remoteConfigManager =
            std::make_shared<brenvik::FirebaseRemoteConfigManager>(dataManager, std::move(remoteDefaults));
    } else {
        logManager = std::make_shared<brenvik::NullLogManager>();
        analyticsBackend = std::make_shared<brenvik::NullAnalyticsManager>(logManager);
        remoteConfigManager = std::make_shared<brenvik::NullRemoteConfigManager>(std::move(remoteDefaults));
    }
    auto analyticsManager =
        std::make_shared<brenvik::DefaultAnalyticsManager>(analyticsBackend, analyticsConfig);
    // Until the advertising framework stands behind DefaultAdsManager, the inert ads service answers,
    // from a random source of its own so that it does not change what the run's seed does to a level.
    std::shared_ptr<IAdsManager> adsManager =
        std::make_shared<NullAdsManager>(NullAdsManager::SeedFor(engine::SharedRandomSeed()));
    std::shared_ptr<IStoreManager> storeManager = StoreHelper::CreateStoreManager(dataManager);
    // A player who bought ad removal sees no interstitials; rewarded ads stay.
    adsManager = std::make_shared<AdRemovalAdsManager>(std::move(adsManager), storeManager);
    std::shared_ptr<IIapManager> iapManager = StoreHelper::CreateIapManager(logManager, storeManager);
    auto heroSkinManager = std::make_shared<DefaultHeroSkinManager>(dataManager);
    auto bombSkinManager = std::make_shared<DefaultBombSkinManager>(dataManager);
    auto shopBoosterManager = std::make_shared<DefaultShopBoosterManager>(dataManager);

    return {
        Entry::Of(logManager),         Entry::Of(analyticsManager), Entry::Of(remoteConfigManager),
        Entry::Of(adsManager),         Entry::Of(sceneLoader),      Entry::Of(dataManager),
        Entry::Of(levelService),       Entry::Of(audioManager),     Entry::Of(storeManager),
        Entry::Of(iapManager),         Entry::Of(heroSkinManager),  Entry::Of(bombSkinManager),
        Entry::Of(shopBoosterManager),
    };
}

engine::Task<void> ServiceUtils::Initialize(engine::SceneManager& scenes) {
    co_await InitializeThenProvide(CreateServices(scenes));
    ServiceHooks::Connect();
}

engine::Task<void> ServiceUtils::InitializeThenProvide(std::vector<Entry> services) {
    std::vector<engine::Task<bool>> initializers;
    initializers.reserve(services.size());
    for (const Entry& entry : services) {
        // One that fails before it has a task to give back must not keep the later ones from
        // starting: its failure is reported with the others' once all have finished.
        try {
            initializers.push_back(entry.service->Initialize());
        } catch (...) {
            initializers.push_back(engine::Task<bool>::FromException(std::current_exception()));
        }
    }
    // Whether each one completed with true is not looked at: a service that is not ready still
    // answers, in its own degraded way, and is registered like the others.
    co_await engine::WhenAll(std::move(initializers));
    for (const Entry& entry : services) {
        entry.provide();
    }
}

}  // namespace game
