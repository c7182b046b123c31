/*
 * Plays the part of an ads network with timers and local templates. Start settles the consent
 * question first, then each format's slot goes through Load, a short wait and LoadAnswered, which
 * either marks it loaded or schedules a retry. A full-screen request uses up a loaded slot and
 * opens a card; the card's report leads through CardFinished and a delay to Answer, which reloads
 * the slot and calls the caller back. _onClosed is set for that whole stretch and doubles as the
 * mark that an ad is open.
 */
#include "game/sdk/placeholder_ads.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/sdk/ad_revenue.h"
#include "game/sdk/ads_consent.h"
#include "game/sdk/placeholder_ad_card.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_config.h"
#include "game/ui/ui_popup_confirm.h"

namespace game {
namespace {

constexpr std::string_view kTemplate = "ads/placeholder_ads";

// The order formats load in at start.
constexpr AdFormat kLoadOrder[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                   AdFormat::AppOpen, AdFormat::Native};

// A placeholder earns nothing; it reports so, through the same road as a paid ad.
AdRevenue PlaceholderRevenue() {
    return {"playtown_placeholder", "Placeholder", 0, "USD"};
}

// Where a banner position puts the strip's anchor and pivot: x left to right, y bottom to top.
engine::Vec2 AnchorOf(AdsViewPosition position) {
    switch (position) {
        case AdsViewPosition::TopLeft:
            return {0, 1};
        case AdsViewPosition::TopCenter:
            return {0.5f, 1};
        case AdsViewPosition::TopRight:
            return {1, 1};
        case AdsViewPosition::Centered:
            return {0.5f, 0.5f};
        case AdsViewPosition::CenterLeft:
            return {0, 0.5f};
        case AdsViewPosition::CenterRight:
            return {1, 0.5f};
        case AdsViewPosition::BottomLeft:
            return {0, 0};
        case AdsViewPosition::BottomCenter:
            return {0.5f, 0};
        case AdsViewPosition::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enumerators; it gives the same place as BottomCenter.
    return {0.5f, 0};
}

}  // namespace

PlaceholderAds* PlaceholderAds::Create(engine::World& world) {
    engine::Node* root = world.System<engine::SceneManager>().Instantiate(kTemplate);
    PlaceholderAds* ads = root ? root->GetComponent<PlaceholderAds>() : nullptr;
    if (!ads) {
        engine::Log::Error("ads: no back end in " + std::string(kTemplate));
        // The template may load and still lack the component; its node must not stay behind in the
        // scene.
        if (root) root->Destroy();
        return nullptr;
    }
    root->SetName("VantleAds");
    world.DontDestroyOnLoad(*root);
    VantleAdsSdk::SetManager(ads);
    return ads;
}

void PlaceholderAds::SetEveryLoadFails(bool fails) {
    s_everyLoadFails = fails;
}

void PlaceholderAds::SetLoadsFail(AdFormat format, bool fails) {
    SlotOf(format).failing = fails;
}

bool PlaceholderAds::askingConsent() const {
    return static_cast<bool>(_consentPopup);
}

engine::Node* PlaceholderAds::bannerStrip() const {
    return _banner.get();
}

PlaceholderAds::Slot& PlaceholderAds::SlotOf(AdFormat format) {
    // The enum value is the index, so the formats must keep values 0 to 4 to fit the five slots.
    return _slots[static_cast<size_t>(format)];
}

const PlaceholderAds::Slot& PlaceholderAds::SlotOf(AdFormat format) const {
    return _slots[static_cast<size_t>(format)];
}

void PlaceholderAds::Start() {
    const VantleConfig* config = VantleConfig::instance();
    // Without a configuration the stricter setting holds. The ad units then stay empty as well, so
    // Load turns every format away.
    _privacy.childDirected = !config || config->childDirected;
    for (AdFormat format : kLoadOrder) {
        Slot& slot = SlotOf(format);
        // Slots start out as Interstitial; LoadAnswered relies on the real format to pick its
        // banner and native steps.
        slot.format = format;
        if (config) slot.adUnit = config->AdUnit(format);
    }
    // Tests whether an answer exists, not what it says: a stored refusal also goes straight to
    // loading, with consentGiven false.
    if (const auto stored = AdsConsent::Stored(world().System<engine::Preferences>())) {
        _privacy.consentGiven = *stored;
        LoadAll();
    } else {
        AskConsent();
    }
}

void PlaceholderAds::AskConsent() {
    engine::Node* root =
        _consentTemplate.valid()
            ? world().System<engine::SceneManager>().Instantiate(_consentTemplate, &node(), false)
            : nullptr;
    auto* popup = root ? root->GetComponent<UIPopupConfirm>() : nullptr;
    if (!popup) {
        // A consent form that cannot be shown does not stop the ads; nothing is stored, so the
        // next start asks again.
        engine::Log::Error("ads: the consent form cannot be shown");
        if (root) root->Destroy();
        LoadAll();
        return;
    }
    popup->Construct("Hello, grown-ups!",
                     "Playtown shows a few short ads to stay free. May they use what this device "
                     "knows to choose them? Nothing personal leaves this computer.",
                     [this](bool given) { Consented(given); });
    _consentPopup = popup;
}

void PlaceholderAds::Consented(bool given) {
    // Cleared before LoadAll, because Load does nothing while askingConsent() is true.
    _consentPopup = nullptr;
    AdsConsent::Store(world().System<engine::Preferences>(), given);
    _privacy.consentGiven = given;
    LoadAll();
}

void PlaceholderAds::LoadAll() {
    engine::Log::Info("ads: loading with " + _privacy.Describe());
    for (AdFormat format : kLoadOrder)
        Load(SlotOf(format));
}

void PlaceholderAds::Load(Slot& slot) {
    // A call during a running load is dropped, so one slot never has two loads under way. Whether
    // the slot is already loaded is not checked here; LoadIfEmpty and ShowBanner check it before
    // calling.
    if (slot.adUnit.empty() || slot.loading || askingConsent()) return;
    // The same handle holds a running load or the wait for a retry. Ending the wait here keeps an
    // early request from being followed by a second load.
    StopTask(slot.retry);
    slot.loading = true;
    // Capturing the slot by reference works because _slots is a fixed array inside this component,
    // so its elements never move.
    slot.retry = StartTask(After(kLoadSeconds, [this, &slot] { LoadAnswered(slot); }));
}

void PlaceholderAds::LoadAnswered(Slot& slot) {
    slot.loading = false;
    // Read when the answer is due, not when the load began, so a switch flipped during the wait
    // still counts.
    if (s_everyLoadFails || slot.failing) {
        // With the count at 1 the wait is 5 * 1 = 5 s, at 2 it is 10 s; 3 is no longer below
        // kReloadMaxAttempts, so the wait is 60 s until a success resets the count.
        ++slot.failedLoads;
        // Two quick retries, then a long wait, so a start without network does not leave the
        // format empty for the whole run.
        const float wait = slot.failedLoads < kReloadMaxAttempts
                               ? kReloadInterval * static_cast<float>(slot.failedLoads)
                               : kReloadBackOff;
        engine::Log::Info("ads: " + std::string(Name(slot.format)) + " did not load (" +
                          std::to_string(slot.failedLoads) + " in a row)");
        // loading is already false during this wait, which is what lets LoadIfEmpty or ShowBanner
        // cut it short.
        slot.retry = StartTask(After(wait, [this, &slot] { Load(slot); }));
        return;
    }
    slot.failedLoads = 0;
    slot.loaded = true;
    // Done even when no banner is wanted yet: the strip is built and kept inactive, so its size
    // can be asked for before it is shown.
    if (slot.format == AdFormat::Banner) PlaceBanner();
    if (slot.format == AdFormat::Native) _nativeAd = NativeAd{"Playtown: play, dress up, explore"};
}

void PlaceholderAds::ShowAppOpen(OnClosed onClosed) {
    ShowFullScreen(AdFormat::AppOpen, _appOpenSeconds, std::move(onClosed));
}

void PlaceholderAds::ShowInterstitial(OnClosed onClosed) {
    ShowFullScreen(AdFormat::Interstitial, _interstitialSeconds, std::move(onClosed));
}

void PlaceholderAds::ShowRewarded(OnReward onReward) {
    ShowFullScreen(AdFormat::Rewarded, _rewardedSeconds, std::move(onReward));
}

void PlaceholderAds::ShowFullScreen(AdFormat format, float seconds,
                                    std::function<void(bool)> onClosed) {
    // An empty callback must be replaced, since a set _onClosed is what showingFullScreen() tests;
    // otherwise a second ad could open over this one.
    if (!onClosed) onClosed = [](bool) {};
    // Also true after the card has closed, until Answer has taken the callback.
    if (showingFullScreen()) {
        engine::Log::Info("ads: " + std::string(Name(format)) + " asked for while one is open");
        onClosed(false);
        return;
    }
    Slot& slot = SlotOf(format);
    if (!slot.loaded) {
        LoadIfEmpty(format);
        onClosed(false);
        return;
    }
    engine::Node* root = _cardTemplate.valid() ? world().System<engine::SceneManager>().Instantiate(
                                                     _cardTemplate, &node(), false)
                                               : nullptr;
    auto* card = root ? root->GetComponent<PlaceholderAdCard>() : nullptr;
    if (!card) {
        // The ad stays loaded for the next request.
        engine::Log::Error("ads: the " + std::string(Name(format)) + " card cannot be shown");
        if (root) root->Destroy();
        onClosed(false);
        return;
    }
    // The ad is used up only now that its card exists. The format and caller are recorded before
    // Begin, so the card's report finds them in place.
    slot.loaded = false;
    _showing = format;
    _onClosed = std::move(onClosed);
    _card = card;
    card->Begin(seconds, [this](bool ranToEnd) { CardFinished(ranToEnd); });
    ReportAdRevenue(PlaceholderRevenue());
}

void PlaceholderAds::CardFinished(bool ranToEnd) {
    _card = nullptr;
    // OnDestroy answers the caller in this case, so no timer is started on a node that is going
    // away.
    if (node().isDestroying()) return;
    // An interstitial closed after 2 of its 5 seconds still gives true; a rewarded card closed
    // early gives false. Kept in a member so that a pause during the delay can pass it on.
    _result = _showing != AdFormat::Rewarded || ranToEnd;
    StopTask(_closeTimer);
    _closeTimer = StartTask(After(kCloseCallbackDelay, [this] { Answer(_result); }));
}

void PlaceholderAds::Answer(bool result) {
    // When a pause answers early, this ends the pending delay, which would otherwise call Answer
    // again.
    StopTask(_closeTimer);
    // Taken and cleared first: the caller may ask for the next ad at once.
    std::function<void(bool)> onClosed = std::exchange(_onClosed, nullptr);
    // Must come before the callback: an ad opened from there overwrites _showing, and the wrong
    // format would be loaded.
    Load(SlotOf(_showing));
    if (onClosed) onClosed(result);
}

void PlaceholderAds::OnApplicationPause(bool paused) {
    if (!paused || !showingFullScreen()) return;
    // Paused during the ad: the caller hears now, since no frame may run until the app is back.
    bool result = _result;
    // With the card still open, the result is decided here; with the card gone and only the delay
    // left, the _result set by CardFinished stands.
    if (PlaceholderAdCard* card = _card.get()) {
        result = _showing != AdFormat::Rewarded;  // a reward not yet earned stays unearned
        _card = nullptr;
        // Dismiss does not report, so the Answer below is the only one the caller gets.
        card->Dismiss();
    }
    Answer(result);
}

void PlaceholderAds::OnDestroy() {
    // Another back end may have been registered since; it must not be unhooked by this one going
    // away.
    if (VantleAdsSdk::manager() == this) VantleAdsSdk::SetManager(nullptr);
    if (PlaceholderAdCard* card = _card.get()) card->Dismiss();
    std::function<void(bool)> onClosed = std::exchange(_onClosed, nullptr);
    if (onClosed && !world().isQuitting()) onClosed(false);
}

void PlaceholderAds::ShowBanner(AdsViewPosition position) {
    // Remembered even when nothing is loaded, so the strip appears as soon as a later load
    // succeeds.
    _bannerWanted = true;
    _bannerPosition = position;
    Slot& slot = SlotOf(AdFormat::Banner);
    if (slot.loaded) {
        PlaceBanner();
    } else {
        Load(slot);  // a banner that failed to load is asked for again
    }
}

void PlaceholderAds::SetBannerPosition(AdsViewPosition position) {
    _bannerPosition = position;
    // Before the strip exists the position is only stored; PlaceBanner applies it on building the
    // strip.
    if (_banner) PlaceBanner();
}

void PlaceholderAds::HideBanner() {
    _bannerWanted = false;
    // The strip is deactivated, not destroyed, so IsBannerReady stays true and ShowBanner can
    // bring it back without a load.
    if (engine::Node* banner = _banner.get()) banner->SetActive(false);
}

void PlaceholderAds::PlaceBanner() {
    if (!_banner && _bannerTemplate.valid())
        _banner =
            world().System<engine::SceneManager>().Instantiate(_bannerTemplate, &node(), false);
    engine::Node* banner = _banner.get();
    if (!banner) return;
    if (auto* rect = bannerRect()) {
        // Both anchors and the pivot share one point with no offset, so the strip keeps its size
        // and touches the matching spot of its parent: TopRight, {1, 1}, puts its upper right
        // corner on the parent's.
        const engine::Vec2 anchor = AnchorOf(_bannerPosition);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition({0, 0});
    }
    // Worked out before SetActive changes the state. Moving a strip that is already visible
    // therefore reports no second revenue.
    const bool appearing = _bannerWanted && !banner->activeSelf();
    banner->SetActive(_bannerWanted);
    if (appearing) ReportAdRevenue(PlaceholderRevenue());
}

engine::RectTransform* PlaceholderAds::bannerRect() const {
    engine::Node* banner = _banner.get();
    return banner ? banner->GetComponent<engine::RectTransform>() : nullptr;
}

void PlaceholderAds::LoadIfEmpty(AdFormat format) {
    // Asked for again: an empty format waiting out its back-off loads now.
    Slot& slot = SlotOf(format);
    if (!slot.loaded) Load(slot);
}

bool PlaceholderAds::IsRewardedReady() const {
    // Loaded is not enough: ShowFullScreen turns down a request while another ad is open.
    return !showingFullScreen() && SlotOf(AdFormat::Rewarded).loaded;
}

bool PlaceholderAds::IsInterstitialReady() const {
    return !showingFullScreen() && SlotOf(AdFormat::Interstitial).loaded;
}

bool PlaceholderAds::IsBannerReady() const {
    return static_cast<bool>(_banner);
}

engine::Vec2 PlaceholderAds::GetBannerSize() const {
    const auto* rect = bannerRect();
    const auto* canvas = node().GetComponent<engine::Canvas>();
    if (!rect || !canvas) return {0, 0};
    // The anchors coincide, so sizeDelta is the whole size; a 320 by 50 strip at scale factor 2
    // gives 640 by 100.
    return rect->sizeDelta() * canvas->scaleFactor();
}

const NativeAd* PlaceholderAds::GetNativeAd() const {
    // Points into this component, so the result must not be kept beyond its life; null until a
    // native load has succeeded.
    return _nativeAd ? &*_nativeAd : nullptr;
}

// Both parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's temporary lambda would dangle once the wait begins.
engine::FrameTask PlaceholderAds::After(float realSeconds, std::function<void()> then) {
    co_await engine::WaitRealSeconds{realSeconds};
    then();
}

void PlaceholderAds::ReadFields(PlaceholderAds& self, const engine::FieldReader& in) {
    in("cardTemplate", self._cardTemplate);
    in("consentTemplate", self._consentTemplate);
    in("bannerTemplate", self._bannerTemplate);
    in("interstitialSeconds", self._interstitialSeconds);
    in("rewardedSeconds", self._rewardedSeconds);
    in("appOpenSeconds", self._appOpenSeconds);
}

REGISTER_COMPONENT(PlaceholderAds, &PlaceholderAds::ReadFields);

}  // namespace game
