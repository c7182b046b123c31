#pragma once
// The desktop ads back end. There is no ads network on the desktop, so it behaves like one for
// the game and its tests with the game's own content, and sends nothing anywhere:
//
// - On the first start a consent form asks a grown-up; the answer is stored (AdsConsent) and,
//   with the child-directed setting, gives the privacy signals of every ad request.
// - Then it loads one ad of each format (interstitial, rewarded, banner, app-open, native) from
//   the configured units (test units on desktop). A load answers after kLoadSeconds; it fails
//   when failing was switched on (SetEveryLoadFails, the --ads-fail option, or SetLoadsFail).
//   A failed load is retried 5 s, then 10 s later; after the third failure in a row the format
//   waits kReloadBackOff seconds, or the next show request, and is loaded again.
// - A full-screen ad is a PlaceholderAdCard over everything (its own canvas, kept across scene
//   changes) counting down its seconds. Its callback runs kCloseCallbackDelay after it closes,
//   at once when none can be shown or another is open, and at once when the app is paused during
//   it. A rewarded card is earned only when its countdown ran to its end. Then the format loads
//   again. Each shown ad reports its (zero) revenue.
// - The banner is a strip at the bottom of the screen, shown and hidden on request.
//
// Made by VantleAdsSdk::InitAds from the template content/templates/ads/placeholder_ads.json.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/frame_task.h"
#include "engine/core/object.h"
#include "engine/scene/template.h"
#include "game/sdk/ad_format.h"
#include "game/sdk/ads_manager.h"
#include "game/sdk/placeholder_ad_card.h"
#include "game/sdk/privacy_signals.h"

namespace engine {
class FieldReader;
class RectTransform;
class World;
}  // namespace engine

namespace game {

class PlaceholderAds final : public engine::Component, public IAdsManager {
public:
    static constexpr float kLoadSeconds = 0.1f;
    static constexpr float kCloseCallbackDelay = 0.2f;
    static constexpr float kReloadInterval = 5;
    static constexpr int kReloadMaxAttempts = 3;
    static constexpr float kReloadBackOff = 60;

    // Its node "VantleAds", kept across scene changes; it becomes the ads front's back end.
    // nullptr (logged) when the template does not load.
    static PlaceholderAds* Create(engine::World& world);
    // Every load of every back end fails from now on (--ads-fail).
    static void SetEveryLoadFails(bool fails);
    // Loads of one format fail (or succeed again).
    void SetLoadsFail(AdFormat format, bool fails);

    [[nodiscard]] const PrivacySignals& privacySignals() const { return _privacy; }
    // The consent form is open, waiting for its answer; nothing loads until then.
    [[nodiscard]] bool askingConsent() const;
    // A full-screen ad is open, or its callback is still due.
    [[nodiscard]] bool showingFullScreen() const { return static_cast<bool>(_onClosed); }
    [[nodiscard]] PlaceholderAdCard* card() const { return _card.get(); }
    [[nodiscard]] bool isLoaded(AdFormat format) const { return SlotOf(format).loaded; }
    [[nodiscard]] bool isLoading(AdFormat format) const { return SlotOf(format).loading; }
    [[nodiscard]] int failedLoads(AdFormat format) const { return SlotOf(format).failedLoads; }
    [[nodiscard]] engine::Node* bannerStrip() const;

    void ShowAppOpen(OnClosed onClosed) override;
    void ShowInterstitial(OnClosed onClosed) override;
    void ShowRewarded(OnReward onReward) override;
    void ShowBanner(AdsViewPosition position) override;
    void SetBannerPosition(AdsViewPosition position) override;
    void HideBanner() override;
    void LoadIfEmpty(AdFormat format) override;
    [[nodiscard]] bool IsRewardedReady() const override;
    [[nodiscard]] bool IsInterstitialReady() const override;
    [[nodiscard]] bool IsBannerReady() const override;
    [[nodiscard]] engine::Vec2 GetBannerSize() const override;
    [[nodiscard]] const NativeAd* GetNativeAd() const override;

    // Designer fields: "cardTemplate", "consentTemplate", "bannerTemplate", and each card's
    // countdown in seconds: "interstitialSeconds", "rewardedSeconds", "appOpenSeconds".
    static void ReadFields(PlaceholderAds& self, const engine::FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Slot {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnit;  // empty: never loaded
        bool loaded = false;
        bool loading = false;
        bool failing = false;
        int failedLoads = 0;
        engine::TaskHandle retry;
    };

    [[nodiscard]] Slot& SlotOf(AdFormat format);
    [[nodiscard]] const Slot& SlotOf(AdFormat format) const;
    void AskConsent();
    void Consented(bool given);
    void LoadAll();
    void Load(Slot& slot);
    void LoadAnswered(Slot& slot);
    void ShowFullScreen(AdFormat format, float seconds, std::function<void(bool)> onClosed);
    void CardFinished(bool ranToEnd);
    // Answers the open ad's caller and loads that format again.
    void Answer(bool result);
    void PlaceBanner();
    [[nodiscard]] engine::RectTransform* bannerRect() const;
    engine::FrameTask After(float realSeconds, std::function<void()> then);

    static inline bool s_everyLoadFails = false;

    engine::Template _cardTemplate;
    engine::Template _consentTemplate;
    engine::Template _bannerTemplate;
    float _interstitialSeconds = 5;
    float _rewardedSeconds = 10;
    float _appOpenSeconds = 3;

    PrivacySignals _privacy;
    engine::Ref<engine::Component> _consentPopup;
    std::array<Slot, 5> _slots;
    std::optional<NativeAd> _nativeAd;
    engine::Ref<engine::Node> _banner;
    AdsViewPosition _bannerPosition = AdsViewPosition::BottomCenter;
    bool _bannerWanted = false;

    // The open full-screen ad: its format, card and caller.
    AdFormat _showing = AdFormat::Interstitial;
    engine::Ref<PlaceholderAdCard> _card;
    std::function<void(bool)> _onClosed;
    bool _result = false;
    engine::TaskHandle _closeTimer;
};

}  // namespace game
