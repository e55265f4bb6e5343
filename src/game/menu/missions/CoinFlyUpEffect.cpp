/*
 * Throws a burst of coins out of a button when a reward is claimed. Create puts one group on the
 * button's canvas, centred on the button, and fills it with coins, each of which runs its own
 * AnimateCoin routine. Each coin destroys itself when its flight ends, and the group follows a
 * little later on a timer.
 */
#include "game/menu/missions/CoinFlyUpEffect.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "game/menu/common/ListKit.h"

namespace Quillmere::UI {

namespace {

constexpr int kMinCoins = 3;
constexpr int kMaxExtraCoins = 5;
constexpr int kRewardPerExtraCoin = 100;

constexpr float kLifeSeconds = 2;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSpinDegrees = 720;
constexpr float kScatterDegrees = 30;
constexpr float kMinSpread = 150;
constexpr float kMaxSpread = 250;
constexpr float kMinRise = 200;
constexpr float kMaxRise = 350;
constexpr Color kGold{1, 0.84f, 0, 1};

constexpr int kDiscPixels = 32;

Color DiscPixel(int x, int y) {
    // The centre is 16 and the radius 15, so a pixel 15 away is white and one in column 0, at
    // least 16 away, is clear.
    constexpr int kCentre = kDiscPixels / 2;
    return std::hypot(x - kCentre, y - kCentre) <= kCentre - 1 ? Colors::kWhite : Colors::kClear;
}

/// Stands in for a missing currency icon.
struct GeneratedDisc {
    Sprite sprite = Sprite::FromTexture("GeneratedCoin", Texture::Generate(kDiscPixels, kDiscPixels, DiscPixel));
};

} // namespace

void CoinFlyUpEffect::Create(ObjectArg button, int reward) {
    const Ref<Canvas> canvas = button->GetInParents<Canvas>();
    if (!canvas) return;
    const auto origin = Ui::Group(canvas, "CoinFlyUpEffect");
    // The group hangs from the canvas and not from the button, so the coins outlive a button that
    // is destroyed meanwhile.
    origin->PlaceAtScreenPoint(button->Get<UiRect>()->ScreenRect().Centre());

    const auto effect = origin.With<CoinFlyUpEffect>();
    // A reward of 250 gives 3 + 2 = 5 coins, and 500 or more gives 8. The clamp keeps a negative
    // reward at 3.
    const int coins = kMinCoins + Clamp(reward / kRewardPerExtraCoin, 0, kMaxExtraCoins);
    for (int index = 0; index < coins; ++index) effect->CreateSingleCoin(index, coins);
    // The group must outlast the flight of 1.5 seconds, or the coins would vanish in the air.
    effect->After(Seconds(kLifeSeconds), [effect] { effect.Object().Destroy(); });
}

void CoinFlyUpEffect::CreateSingleCoin(int index, int coins) {
    const auto coin = Ui::CurrencyIcon(this, fmt::format("Coin_{}", index)).SizeDelta({40, 40}).Untouchable();
    if (!coin->sprite) coin.Tint(kGold)->sprite = Local<GeneratedDisc>().sprite;

    // The coins share the circle evenly before the scatter: with 5 of them, coin 1 heads for 72
    // degrees, give or take 30.
    const float share = static_cast<float>(index) / static_cast<float>(coins);
    const float angle = (360 * share + Rng().Range(-kScatterDegrees, kScatterDegrees)) * kRadiansPerDegree;
    const Vec2 spread = Vec2{std::cos(angle), std::sin(angle)} * Rng().Range(kMinSpread, kMaxSpread);
    Run(AnimateCoin(coin, spread + Vec2{0, Rng().Range(kMinRise, kMaxRise)}));
}

Routine CoinFlyUpEffect::AnimateCoin(Ref<Image> coin, Vec2 end) {
    float elapsed = 0;
    while (elapsed < kFlightSeconds) {
        // The flight starts fast and slows down: at 0.75 seconds left is 0.5 and eased 0.75, so
        // the coin has gone three quarters of its way and turned 540 degrees.
        const float left = 1 - elapsed / kFlightSeconds;
        const float eased = 1 - left * left;
        coin->Placement().SetAnchoredPosition(end * eased);
        coin->Object().localRotation = kSpinDegrees * eased;
        // Above 1 until the last half second, hence the clamp; at 1.25 seconds the coin is half
        // transparent.
        coin->color.a = Clamp01((kFlightSeconds - elapsed) / kFadeSeconds);
        co_await NextFrame();
        elapsed += Clock().Delta();
    }
    coin->Object().Destroy();
}

} // namespace Quillmere::UI
