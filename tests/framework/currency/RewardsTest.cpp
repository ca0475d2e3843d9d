/*
 * Runs rewards, offers, buy buttons and balance panels against the real currency store, sound
 * service and save container. The player starts with 250 coins from the base fixture, so the
 * expected balances are that start plus what was paid out and minus what was charged. A click on
 * an offer goes first to the button, which takes the price, then to the holder, which applies the
 * rewards found on its own object. A one-time offer also records the purchase in the save and
 * hides itself.
 */
#include "CurrencyFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyReward.hpp"
#include "framework/currency/CurrencyRewardsHolder.hpp"
#include "framework/currency/CurrencyUIPanelSimple.hpp"
#include "framework/currency/UICurrencyButton.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/FloatingCloud.hpp"

using namespace Corvane;
namespace ui = engine::ui;

namespace {

// Only the amount is set. The currency stays at the entry's default, and the balance checks in
// kCoins count on that default being coins.
CurrencyReward::Entry Coins(int amount) {
    CurrencyReward::Entry e;
    e.amount = amount;
    return e;
}

// Adds a coin icon and one playable sound to the base fixture and starts the store and the sound
// service on them.
class RewardsTest : public CurrencyTest {
protected:
    void SetUp() override {
        CurrencyTest::SetUp();
        coin = ui::Sprite::Create("coin", engine::Vector2(32, 32));
        database->currencies[0].icon.Set(coin);
        // The base fixture makes the database but does not hand it to the store. That happens
        // here, once the icon is in place.
        CurrencyController::Init(database);
        clips = std::make_unique<AudioClips>();
        // 800 samples at 8000 per second make 0.1 s of sound, so it is still playing when a test
        // counts sounds right after a click.
        clips->buttonSound = engine::AudioClip::Create("buttonSound", 1, 8000, std::vector<float>(800, 0.1f));
        // The service gets a raw pointer, so the fixture has to own the clips for as long as a
        // test may play them.
        AudioController::Init(nullptr, clips.get(), 1);
    }

    // A buy button with its image, text, icon and canvas group, as the shop's row template builds it.
    UICurrencyButton* MakeButton(engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::CreateWith<ui::RectTransform>("Buy", parent);
        auto* button = go->AddComponent<UICurrencyButton>();
        button->button = go->AddComponent<ui::Button>();
        button->buttonImage = go->AddComponent<ui::Image>();
        // Text and icon get child objects of their own: the root already carries the background
        // image, and the icon is a second image whose sprite is set separately.
        button->buttonText = engine::GameObject::CreateWith<ui::RectTransform>("Text", go->transform())
                                 ->AddComponent<ui::Text>();
        button->currencyImage = engine::GameObject::CreateWith<ui::RectTransform>("Icon", go->transform())
                                    ->AddComponent<ui::Image>();
        button->textAndIconCanvasGroup = go->AddComponent<ui::CanvasGroup>();
        button->activeButtonSprite = ui::Sprite::Create("green", engine::Vector2(10, 10));
        button->disabledButtonSprite = ui::Sprite::Create("grey", engine::Vector2(10, 10));
        return button;
    }
    // A one-time offer: `amount` coins for `price` coins.
    CurrencyRewardsHolder* MakeOffer(const std::string& id, int price, int amount, bool disableAfterPurchase) {
        // The scope covers every field assignment below. The holder sets itself up without a call
        // from the test, and by then it needs its ID, price and button.
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::CreateWith<ui::RectTransform>("Offer " + id);
        auto* reward = go->AddComponent<CurrencyReward>();
        reward->currencies.push_back(Coins(amount));
        auto* holder = go->AddComponent<CurrencyRewardsHolder>();
        holder->rewardID = id;
        holder->price = CurrencyAmount{kCoins, price};
        holder->disableAfterPurchase = disableAfterPurchase;
        // As a child of the offer, the button disappears together with it when the offer is
        // hidden.
        holder->currencyButton = MakeButton(go->transform());
        return holder;
    }
    // Counts the pool's sources that are playing the fixture's clip at this moment. Pool entries
    // without a source are passed over, and the clip is recognised by its name.
    static int ButtonSoundsPlaying() {
        int n = 0;
        for (const auto& c : AudioController::audioSourcesPool())
            if (c.audioSource && c.audioSource->isPlaying() && c.audioSource->clip->name() == "buttonSound") ++n;
        return n;
    }

    ui::Sprite* coin = nullptr;
    std::unique_ptr<AudioClips> clips;
};

TEST_F(RewardsTest, ARewardShowsItsIconAndAmountThroughItsFormat) {
    engine::GameObject* go = engine::GameObject::CreateWith<ui::RectTransform>("Reward");
    auto* reward = go->AddComponent<CurrencyReward>();
    auto text = [&] { return engine::GameObject::CreateWith<ui::RectTransform>("T")->AddComponent<ui::Text>(); };
    auto* image = engine::GameObject::CreateWith<ui::RectTransform>("I")->AddComponent<ui::Image>();
    // Each row gives currency, amount, image, text, format and the short-form flag. With the flag
    // set, 12345 becomes 12.3K before it enters the format; an empty format shows the bare amount,
    // and a repeated placeholder is filled each time. Rows without an image must pass through Init
    // as well.
    reward->currencies = {
        {kCoins, 12345, image, text(), "x{0}", false},
        {kCoins, 12345, nullptr, text(), "x{0}", true},
        {kCoins, 50, nullptr, text(), "", false},
        {kCoins, 50, nullptr, text(), "{0} + {0}", false},
    };
    reward->Init();
    EXPECT_EQ(image->sprite.get(), coin);
    EXPECT_EQ(reward->currencies[0].amountText->text(), "x12345");
    EXPECT_EQ(reward->currencies[1].amountText->text(), "x12.3K");
    EXPECT_EQ(reward->currencies[2].amountText->text(), "50");
    EXPECT_EQ(reward->currencies[3].amountText->text(), "50 + 50");
}

TEST_F(RewardsTest, AHolderAppliesItsRewardsThenAnnouncesThem) {
    engine::GameObject* go = engine::GameObject::Create("Holder");
    auto* reward = go->AddComponent<CurrencyReward>();
    reward->currencies.push_back(Coins(40));
    auto* holder = go->AddComponent<RewardsHolder>();
    holder->InitializeComponents();
    ASSERT_EQ(holder->rewards().size(), 1u);
    // Starts at a value no balance here can have, so a listener that never ran would show up.
    int seen = -1;
    holder->rewardReceived.Add([&] { seen = CurrencyController::Get(kCoins); });
    holder->ApplyRewards();
    // 250 + 40 = 290 was read inside the listener, so the coins are in the store before the event
    // goes out.
    EXPECT_EQ(seen, 290);
}

TEST_F(RewardsTest, ACloudRewardIsPaidAtOnceAndTheCloudOnlyShowsIt) {
    auto* host = engine::GameObject::Create("[Initializer]");
    engine::DontDestroyOnLoad(host);
    host->AddComponent<Tween>()->Init(300, 30, 0, false);
    Currency& coins = database->currencies[0];
    // These fields are set before the cloud's Init, which reads the currencies and registers this
    // one under the name Coins.
    coins.floatingCloud.addToCloud = true;
    coins.floatingCloud.appearAudioClip = clips->buttonSound;
    FloatingCloud cloud;
    cloud.Init();  // as the page controller does: the currencies' cases come from the store
    ASSERT_TRUE(FloatingCloud::IsRegistered("Coins"));

    engine::GameObject* screen = engine::GameObject::CreateWith<ui::RectTransform>("Screen");
    screen->AddComponent<ui::Canvas>();
    auto* reward = screen->AddComponent<CurrencyReward>();
    reward->currencies.push_back(Coins(100));
    reward->spawnCurrencyCloud = true;
    reward->currencyCloudSpawnPoint = ui::RectOf(engine::GameObject::CreateWith<ui::RectTransform>("From", screen->transform()));
    reward->currencyCloudTargetPoint = ui::RectOf(engine::GameObject::CreateWith<ui::RectTransform>("To", screen->transform()));
    reward->cloudElementsAmount = 5;
    reward->ApplyReward();
    // No frame has run yet, so 250 + 100 = 350 shows that the payment does not wait for the five
    // elements to arrive.
    EXPECT_EQ(CurrencyController::Get(kCoins), 350);
    EXPECT_EQ(FloatingCloud::ActiveCount(), 1u);
    EXPECT_EQ(ButtonSoundsPlaying(), 1);  // the cloud's appear sound, through the sound service

    engine::Loop::RunFrames(20);
    engine::Destroy(screen);  // the screen closes mid-flight: nothing is taken back or paid twice
    // Two more seconds at 60 frames per second let whatever is left of the flight run out against
    // destroyed spawn and target points.
    engine::Loop::RunFrames(120);
    EXPECT_EQ(CurrencyController::Get(kCoins), 350);
}

TEST_F(RewardsTest, ACloudThatCannotPlayLosesNoReward) {
    engine::GameObject* go = engine::GameObject::CreateWith<ui::RectTransform>("Reward");
    auto* reward = go->AddComponent<CurrencyReward>();
    reward->currencies.push_back(Coins(100));
    reward->spawnCurrencyCloud = true;  // no cloud case registered for coins
    reward->ApplyReward();
    // The missing case costs an error line only; the 100 coins still arrive.
    EXPECT_EQ(CurrencyController::Get(kCoins), 350);
    EXPECT_TRUE(engine::Log::Contains("isn't registered!", engine::LogLevel::Error));
}

TEST_F(RewardsTest, AButtonShowsTheBalanceAndIsUsableOnlyWhileItCoversThePrice) {
    UICurrencyButton* button = MakeButton(nullptr);
    button->Init(300, kCoins);
    EXPECT_EQ(button->currencyImage->sprite.get(), coin);
    EXPECT_EQ(button->buttonText->text(), "250");  // the player's balance, not the price
    EXPECT_FALSE(button->button->interactable());
    EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha, 0.6f);
    EXPECT_EQ(button->buttonImage->sprite, button->disabledButtonSprite);

    // 250 + 50 is exactly the price of 300, so an equal balance is enough. The button is not
    // called here: it redraws because the store reports the change.
    CurrencyController::Add(kCoins, 50);
    EXPECT_TRUE(button->button->interactable());
    EXPECT_FLOAT_EQ(button->textAndIconCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(button->buttonImage->sprite, button->activeButtonSprite);

    // The mode and colours change on a live button without another Init. The next balance change,
    // down to 299, redraws it with them.
    button->disableMode = UICurrencyButton::DisableMode::Color;
    button->activeButtonColor = engine::Color(0, 1, 0, 1);
    button->disabledButtonColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    CurrencyController::Substract(kCoins, 1);
    EXPECT_EQ(button->buttonImage->color, button->disabledButtonColor);
}

TEST_F(RewardsTest, AnInactiveButtonStopsFollowingTheBalanceUntilItIsBack) {
    UICurrencyButton* button = MakeButton(nullptr);
    button->Init(300, kCoins);
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->isSubscribed());
    // The balance is now 350 and covers the price, but the hidden button no longer listens and
    // keeps its old state.
    CurrencyController::Add(kCoins, 100);
    EXPECT_FALSE(button->button->interactable());
    // No balance change follows, so coming back has to refresh the button as well as subscribe it
    // again.
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->isSubscribed());
    EXPECT_TRUE(button->button->interactable());
}

TEST_F(RewardsTest, AClickTakesThePriceOnceEvenAfterThePriceChanged) {
    UICurrencyButton* button = MakeButton(nullptr);
    int purchases = 0;
    button->Purchased.Add([&] { ++purchases; });
    button->Init(100, kCoins);
    button->Init(200);  // a new price: still one charge per click
    EXPECT_EQ(button->currentPrice(), 200);
    button->button->Press();
    EXPECT_EQ(CurrencyController::Get(kCoins), 50);
    EXPECT_EQ(purchases, 1);
    // The sound count is what exposes a doubled click handler. Its second run would find 50 coins
    // against a price of 200 and buy nothing, so the balance and the purchase count would still
    // look right.
    EXPECT_EQ(ButtonSoundsPlaying(), 1);

    // Not enough left: the click sounds, takes nothing and buys nothing.
    button->button->SetInteractable(true);
    // With 50 coins left the button has switched itself off, so it is forced on to bring the press
    // as far as the balance check inside the click.
    button->button->Press();
    EXPECT_EQ(CurrencyController::Get(kCoins), 50);
    EXPECT_EQ(purchases, 1);
}

TEST_F(RewardsTest, AOneTimeOfferIsPaidRememberedAndHiddenForGood) {
    CurrencyRewardsHolder* offer = MakeOffer("starter", 200, 1000, true);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    // Saving first means that the save request checked below comes from the purchase and not from
    // earlier changes.
    SaveController::Save(true, false);
    offer->currencyButton->button->Press();
    // 250 - 200 + 1000 = 1050.
    EXPECT_EQ(CurrencyController::Get(kCoins), 1050);
    EXPECT_TRUE(offer->purchased());
    EXPECT_FALSE(offer->gameObject()->activeSelf());
    EXPECT_TRUE(SaveController::IsSaveRequired());
    // The save key is a fixed prefix plus the reward ID, so changing an offer's ID would make the
    // game forget that it was bought.
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_starter")->value);

    NextRun();
    CurrencyController::Init(database);
    CurrencyRewardsHolder* again = MakeOffer("starter", 200, 1000, true);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    // The balance comes from the save, not from the default of 250, and building the offer again
    // neither charges nor pays.
    EXPECT_EQ(CurrencyController::Get(kCoins), 1050);
}

TEST_F(RewardsTest, ARepeatableOfferStaysAndAnUnaffordableOneBuysNothing) {
    CurrencyRewardsHolder* offer = MakeOffer("coins", 100, 10, false);
    for (int i = 0; i < 2; ++i) offer->currencyButton->button->Press();
    // Each purchase costs 100 and pays 10, so two of them leave 250 - 2 * 90 = 70.
    EXPECT_EQ(CurrencyController::Get(kCoins), 70);
    EXPECT_TRUE(offer->gameObject()->activeSelf());

    CurrencyRewardsHolder* dear = MakeOffer("dear", 1000, 5, true);
    // 70 coins do not cover 1000, so the button is off and has to be forced on for the press to
    // count.
    dear->currencyButton->button->SetInteractable(true);
    dear->currencyButton->button->Press();
    EXPECT_EQ(CurrencyController::Get(kCoins), 70);
    EXPECT_FALSE(dear->purchased());
}

// A reward that pays nothing and always reports that it is no longer available.
class SoldOutReward : public Reward {
public:
    void ApplyReward() override {}
    bool CheckDisableState() override { return true; }
};

TEST_F(RewardsTest, ARewardThatIsGoneHidesItsHolder) {
    engine::GameObject* go = nullptr;
    {
        engine::BuildScope scope;
        go = engine::GameObject::Create("Offer");
        go->AddComponent<SoldOutReward>();
        // The holder gets no price and no button, so it must cope without them, and the decision
        // to hide rests on the reward's answer.
        go->AddComponent<CurrencyRewardsHolder>()->rewardID = "gone";
    }
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(RewardsTest, ABalancePanelShowsTheAmountAndFollowsItUntilDisabled) {
    engine::GameObject* go = nullptr;
    CurrencyUIPanelSimple* panel = nullptr;
    {
        // The panel fills its text and icon without a call from the test, so both must be assigned
        // before the scope closes.
        engine::BuildScope scope;
        go = engine::GameObject::CreateWith<ui::RectTransform>("Coins");
        panel = go->AddComponent<CurrencyUIPanelSimple>();
        panel->updateOnChange = true;
        panel->useFormattedAmount = true;
        panel->text = engine::GameObject::CreateWith<ui::RectTransform>("T", go->transform())->AddComponent<ui::Text>();
        panel->icon = engine::GameObject::CreateWith<ui::RectTransform>("I", go->transform())->AddComponent<ui::Image>();
    }
    EXPECT_EQ(panel->rectTransform(), go->transform());
    EXPECT_EQ(panel->icon->sprite.get(), coin);
    EXPECT_EQ(panel->text->text(), "250");
    // 250 + 1250 = 1500, which the short form writes as 1.5K.
    CurrencyController::Add(kCoins, 1250);
    EXPECT_EQ(panel->text->text(), "1.5K");
    panel->Disable();
    CurrencyController::Add(kCoins, 1);
    EXPECT_EQ(panel->text->text(), "1.5K");
}

}  // namespace
