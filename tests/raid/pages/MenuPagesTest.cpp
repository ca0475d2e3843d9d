// The template's menu pages: the level-complete page with its counters and weapon cards, the revive
// button's price and advert modes, and the menu's bottom-panel tabs.
#include <gtest/gtest.h>

#include "PagesFixture.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "raid/ui/pages/DroppedCardPanel.hpp"
#include "raid/ui/pages/MenuPanelButton.hpp"
#include "raid/ui/pages/RewardedVideoButton.hpp"
#include "raid/ui/pages/UIComplete.hpp"

using engine::GameObject;
using engine::Vector2;

namespace {

// A card template as a scene lays it out: the panel, its fill bar with text, the equip button and mark.
engine::ObjectTemplate CardTemplate() {
    // Each call of the lambda builds a separate card with its fields already wired, so cards share
    // no state. The fill bar, the equip button and the equipped mark all hang under the progress
    // object, so hiding that object would hide the three of them together, while each can still be
    // switched on its own.
    return {"Dropped Card", [](engine::Transform* parent) {
                GameObject* go = engine::ui::CreateUIObject("Dropped Card", parent);
                auto* card = go->AddComponent<DroppedCardPanel>();
                card->titleText = PagesFixture::ChildWith<engine::ui::Text>("Title", go);
                card->progressPanelObject = PagesFixture::Child("Progress", go);
                card->progressFillbarObject = PagesFixture::Child("Fill bar", card->progressPanelObject.get());
                card->progressFillbarImage =
                    card->progressFillbarObject->AddComponent<SlicedFilledImage>();
                card->progressFillbarText =
                    PagesFixture::ChildWith<engine::ui::Text>("Count", card->progressFillbarObject.get());
                card->progressEquipButtonObject = PagesFixture::Child("Equip", card->progressPanelObject.get());
                card->progressEquipButtonText =
                    PagesFixture::ChildWith<engine::ui::Text>("Label", card->progressEquipButtonObject.get());
                card->progressEquipedObject = PagesFixture::Child("Equipped", card->progressPanelObject.get());
                return go;
            }};
}

// Adds a fully wired level-complete page and a counter of opened pages to the base fixture. The
// revive button and tab fixtures below derive from it for the canvas and its helpers.
class MenuPagesTest : public PagesFixture {
protected:
    // Builds the page with the objects its code reaches through fields. The tests call this before
    // StartPages, so that the page is already on the canvas when the controller initialises its
    // pages.
    UIComplete* Complete() {
        UIComplete* page = Page<UIComplete>("Complete");
        GameObject* go = page->gameObject();
        GameObject* background = Child("Dots", go);
        page->dotsBackground = background->AddComponent<DotsBackground>();
        page->dotsBackground->backgroundImage = background->AddComponent<BackgroundUI>();
        GameObject* panel = Child("Panel", go);
        page->panelRectTransform = engine::ui::RectOf(panel);
        page->panelContentCanvasGroup = panel->AddComponent<engine::ui::CanvasGroup>();
        page->levelText = ChildWith<engine::ui::Text>("Level", panel);
        page->moneyGainedText = ChildWith<engine::ui::Text>("Money", panel);
        page->experienceGainedText = ChildWith<engine::ui::Text>("Experience", panel);
        page->cardsContainerTransform = Child("Cards", panel)->transform();
        // The page gets a template and not a finished card, so the container starts empty and
        // cards appear in it only when the page needs them.
        page->dropCardPrefab = CardTemplate();
        GameObject* button = Child("Continue", panel);
        button->AddComponent<engine::ui::Image>();
        page->continueButton = button->AddComponent<engine::ui::Button>();
        return page;
    }
    // Collects the active children in sibling order, so the result can be compared by index with
    // the weapons given to the page. Inactive children are left out, since a card that is kept for
    // reuse may stay in the container while hidden.
    std::vector<DroppedCardPanel*> ShownCards(UIComplete* page) {
        std::vector<DroppedCardPanel*> cards;
        for (engine::Transform* child : page->cardsContainerTransform->children())
            if (child->gameObject()->activeSelf()) cards.push_back(child->gameObject()->GetComponent<DroppedCardPanel>());
        return cards;
    }
    // Counts openings of any page, not just the level-complete one, which is enough here because
    // these tests show a single page. Calling it twice in a test would count each opening twice.
    void CountOpened() {
        Corvane::UIController::PageOpened().Add([this](Corvane::UIPage*, std::type_index) { ++opened; });
    }
    int opened = 0;
};

// Checks the text format by itself first, then the running counters on a shown page at its start,
// in the middle and at the end.
TEST_F(MenuPagesTest, TheCountersStartAtZeroWithTwoDigitsAndEndAtTheTotals) {
    struct Case {
        float value;
        const char* text;
    };
    // The value is rounded and then padded to two digits: 4.6 becomes 5 and reads "+05", while 250
    // is already longer than two digits and stays as it is.
    for (Case c : {Case{0, "+00"}, Case{5, "+05"}, Case{4.6f, "+05"}, Case{99, "+99"}, Case{250, "+250"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UIComplete::PlusText(c.value), c.text);
    }

    UIComplete* page = Complete();
    StartPages();
    page->SetData(2, 3, 250, 40, {});
    Corvane::UIController::ShowPage<UIComplete>();
    EXPECT_EQ(page->levelText->text(), "LEVEL 2-3");
    // The first text is a plain "0" with no sign or padding, unlike the "+00" that PlusText gives
    // for zero.
    EXPECT_EQ(page->moneyGainedText->text(), "0");
    // This is 21 frames, a point where the count must have left its start but not reached the
    // total. The 30 frames after it bring the sum to 51, by when both counters have to stand at
    // their totals.
    Seconds(0.35f);
    // The text is copied, because the label goes on changing while the counter runs.
    const std::string midway = page->moneyGainedText->text();
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "+250");
    Seconds(0.5f);
    EXPECT_EQ(page->moneyGainedText->text(), "+250");
    EXPECT_EQ(page->experienceGainedText->text(), "+40");
}

// SetData is not called here, so the page is shown with no weapons to present.
TEST_F(MenuPagesTest, WithoutCardsThePageOpensAfterAShortWaitAtItsSmallHeight) {
    UIComplete* page = Complete();
    StartPages();
    CountOpened();
    Corvane::UIController::ShowPage<UIComplete>();
    // The button stays locked while the page is still opening, so a click cannot continue before
    // the opening is complete.
    EXPECT_FALSE(page->continueButton->interactable());
    // The opening is pinned between two points: not yet after 36 frames, but done after 48.
    Seconds(0.6f);
    EXPECT_EQ(opened, 0);
    Seconds(0.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(page->continueButton->interactable());
    // The height is 335 without cards; the test with two cards expects 815.
    EXPECT_EQ(page->panelRectTransform->sizeDelta(), Vector2(0, 335));
    EXPECT_TRUE(ShownCards(page).empty());

    int continued = 0;
    // Continued is reached through the class and not the page object, so the listener is not tied
    // to this one page.
    UIComplete::Continued().Add([&] { ++continued; });
    page->continueButton->onClick.Invoke();
    EXPECT_EQ(continued, 1);
}

// The won list holds one weapon twice and a null entry. Both must be dropped, so four entries give
// two cards, in the order in which the weapons first appear.
TEST_F(MenuPagesTest, EachWonWeaponShowsOnceAndTheCardsAreReusedOnTheNextShow) {
    WeaponData* rifle = Weapon("rifle");
    WeaponData* shotgun = Weapon("shotgun");
    Weapons({rifle, shotgun});
    UIComplete* page = Complete();
    StartPages();
    CountOpened();
    // The data is set once for both rounds, so the second show has to work from what the page
    // kept.
    page->SetData(1, 1, 10, 10, {rifle, shotgun, rifle, nullptr});
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        Corvane::UIController::ShowPage<UIComplete>();
        Seconds(0.8f);
        // After 48 frames a page without cards would already be open, but this one is not; it
        // opens within the next 24. The counter equals the round number before the opening and one
        // more after it.
        EXPECT_EQ(opened, show) << "cards make the page wait longer";
        Seconds(0.4f);
        EXPECT_EQ(opened, show + 1);
        std::vector<DroppedCardPanel*> cards = ShownCards(page);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0]->Weapon(), rifle);
        EXPECT_EQ(cards[1]->Weapon(), shotgun);
        EXPECT_EQ(page->panelRectTransform->sizeDelta(), Vector2(0, 815));
        // Hidden children count here too, so a total of 2 in the second round means that no new
        // cards were made; two fresh ones would give 4.
        EXPECT_EQ(page->cardsContainerTransform->childCount(), 2);
        // The page is hidden and given a few frames before the next round, so that the second show
        // starts from a closed page.
        Corvane::UIController::HidePage<UIComplete>();
        Seconds(0.1f);
    }
}

// Drives the card without the page: it is built from the template, given a weapon, and told that
// it is displayed.
TEST_F(MenuPagesTest, ACardFillsTowardItsUnlockAndOffersEquipWhenReached) {
    // With three entries at a step of 5, entry 1 costs 5, which is also the number of cards needed
    // to unlock. The other weapon has entry 0 alone, so there is no target to read.
    WeaponData* locked = Weapon("locked", 3, 5);
    WeaponData* noPrice = Weapon("free", 1);
    Weapons({locked, noPrice});
    // Cards are added after Weapons has initialised the controller with the database that lists
    // this weapon.
    WeaponsController::AddCard(locked, 2);
    GameObject* canvas = root;
    struct Case {
        WeaponData* weapon;
        const char* count;
        float fill;
        bool equip;
    };
    // A weapon with no second entry needs no cards: its bar is full and it may be equipped.
    for (Case c : {Case{locked, "2/5", 0.4f, false}, Case{noPrice, "0/0", 1.0f, true}}) {
        SCOPED_TRACE(c.count);
        GameObject* go = CardTemplate().build(canvas->transform());
        auto* card = go->GetComponent<DroppedCardPanel>();
        card->Init(c.weapon);
        // The fill is animated from here, so it still reads 0 right after the call, while the
        // count text is already final. Two of five cards give a fill of 2 / 5 = 0.4 at the end.
        card->OnDisplayed();
        EXPECT_EQ(card->progressFillbarText->text(), c.count);
        EXPECT_FLOAT_EQ(card->progressFillbarImage->fillAmount(), 0.0f);
        // The equip button is checked only once the fill has ended, since it takes the place of
        // the bar. For the locked weapon the bar stays and no button appears.
        Seconds(1.2f);
        EXPECT_NEAR(card->progressFillbarImage->fillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(card->progressEquipButtonObject->activeSelf(), c.equip);
        EXPECT_EQ(card->progressFillbarObject->activeSelf(), !c.equip);
        if (c.equip) {
            EXPECT_EQ(card->progressEquipButtonText->text(), "EQUIP");
            // Equipping goes through the weapons controller, and the card then shows its equipped
            // mark.
            card->OnEquipButtonClicked();
            EXPECT_EQ(WeaponsController::GetCurrentWeapon(), c.weapon);
            EXPECT_TRUE(card->progressEquipedObject->activeSelf());
        }
    }
}

// Collects the outcomes that the button reports, in order, so a test can check both how many
// answers came and what they were.
class RevivePriceTest : public MenuPagesTest {
protected:
    // The advert settings a test wants must be in place before this call, because the button is
    // initialised here and shows its advert or price content at once.
    RewardedVideoButton* Button() {
        GameObject* go = Child("Revive", root);
        go->AddComponent<engine::ui::Image>();
        go->AddComponent<engine::ui::Button>();
        auto* button = go->AddComponent<RewardedVideoButton>();
        button->backgroundImage = go->GetComponent<engine::ui::Image>();
        button->adsContentObject = Child("Ads", go);
        button->currencyContentObject = Child("Price", go);
        button->currencyText = ChildWith<engine::ui::Text>("Amount", button->currencyContentObject.get());
        button->activeBackgroundSprite = engine::ui::Sprite::Create("active", Vector2(10));
        button->blockedBackgroundSprite = engine::ui::Sprite::Create("blocked", Vector2(10));
        // Init comes last, after the fields it draws into are set. The price is 300 coins, and
        // each answer is appended to the results.
        button->Init([this](bool ok) { results.push_back(ok); }, Corvane::CurrencyAmount{Corvane::CurrencyType::Coins, 300});
        return button;
    }
    std::vector<bool> results;
};

TEST_F(RevivePriceTest, APriceButtonTakesThePriceOnlyWhenTheBalanceCoversIt) {
    Corvane::AdsSettings settings;
    // With rewarded videos disabled the button falls back to its price, so the amount is shown
    // instead of the advert content.
    settings.rewardedVideoType = Corvane::AdProvider::Disable;
    Corvane::AdsManager::Init(&settings);
    Coins(200);
    RewardedVideoButton* button = Button();
    EXPECT_FALSE(button->adsContentObject->activeSelf());
    EXPECT_TRUE(button->currencyContentObject->activeSelf());
    EXPECT_EQ(button->currencyText->text(), "300");
    EXPECT_EQ(button->backgroundImage->sprite.get(), button->blockedBackgroundSprite.get());

    // 200 coins do not cover 300. The click is still answered, with false, so the caller learns of
    // the refusal and the balance stays untouched.
    button->Button()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Coins(), 200) << "too little balance: nothing taken";

    // Nothing but the balance changes between the two background checks, so the button must be
    // following it by itself.
    Coins(450);
    EXPECT_EQ(button->backgroundImage->sprite.get(), button->activeBackgroundSprite.get())
        << "a balance change redraws the button";
    button->Button()->onClick.Invoke();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // 450 - 300 = 150, so the price is taken exactly once.
    EXPECT_EQ(Coins(), 150);

    button->Clear();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // The click is raised directly on the button's event, so this holds even though the object is
    // inactive.
    button->Button()->onClick.Invoke();
    EXPECT_EQ(results.size(), 2u) << "a cleared button calls nobody back";
}

// Here no settings are given to the advert manager, and the button chooses adverts although the
// balance of 1000 would cover the price.
TEST_F(RevivePriceTest, WithoutAdvertSettingsTheButtonPlaysAnAdvert) {
    Coins(1000);
    RewardedVideoButton* button = Button();
    EXPECT_TRUE(RewardedVideoButton::IsAdvertisementMode());
    EXPECT_TRUE(button->adsContentObject->activeSelf());
    EXPECT_FALSE(button->currencyContentObject->activeSelf());
    button->OnButtonClicked();
    // The answer may come some frames after the click, so the loop runs before the results are
    // read.
    Seconds(0.5f);
    EXPECT_EQ(results, std::vector<bool>{false}) << "no advert manager running: no reward";
    // A failed advert does not fall back to the price: the balance is the same as before the
    // click.
    EXPECT_EQ(Coins(), 1000);
}

// Lets a test set what the tab answers about itself and counts the clicks that reach it.
struct TestTab : MenuPanelButton {
    bool IsActive() override { return active; }
    bool IsHighlightRequired() override { return highlight; }
    void OnButtonClicked() override { ++clicks; }
    bool active = true, highlight = false;
    int clicks = 0;
};

class MenuTabsTest : public MenuPagesTest {
protected:
    TestTab* Tab(bool highlight) {
        GameObject* go = Child("Tab", root);
        // The resting position is set before Init, and it is the place to which the tab must
        // return when its movement stops. It is not zero, so a reset to the origin would be
        // noticed.
        engine::ui::RectOf(go)->SetAnchoredPosition(Vector2(40, 10));
        auto* tab = go->AddComponent<TestTab>();
        tab->tabImage = go->AddComponent<engine::ui::Image>();
        tab->button = go->AddComponent<engine::ui::Button>();
        tab->notificationObject = Child("Badge", go);
        tab->highlight = highlight;
        // The image, button, badge and highlight flag are in place before Init, which may then
        // rely on them.
        tab->Init();
        return tab;
    }
};

TEST_F(MenuTabsTest, ATabWithSomethingToDoShowsItsBadgeTurnsAndBobs) {
    TestTab* tab = Tab(true);
    engine::ui::RectTransform* rect = tab->RectTransform();
    tab->OnWindowOpened();
    EXPECT_TRUE(tab->notificationObject->activeSelf());
    // The turn to the notification colour takes time, so the colour is compared only after 39
    // frames.
    Seconds(0.65f);
    EXPECT_EQ(tab->tabImage->color, tab->notificationColor);
    // Both extremes start at the resting height of 10. Over 150 frames the tab must rise to about
    // 40 and must not sink below 10, so the movement goes 30 units up from rest and back.
    float highest = 10.0f, lowest = 10.0f;
    for (int frame = 0; frame < 150; ++frame) {
        engine::Loop::Frame();
        highest = std::max(highest, rect->anchoredPosition().y);
        lowest = std::min(lowest, rect->anchoredPosition().y);
    }
    EXPECT_NEAR(highest, 40.0f, 1.0f);
    EXPECT_NEAR(lowest, 10.0f, 1.0f);

    tab->OnWindowClosed();
    // The tab may be anywhere on its path when the window closes, so it gets 30 frames to settle
    // back at its exact resting place.
    Seconds(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(40, 10)) << "closing stops the bobbing";

    tab->button->onClick.Invoke();
    EXPECT_EQ(tab->clicks, 1);
}

TEST_F(MenuTabsTest, ADisabledTabIsGreyedStillAndWakesOnActivate) {
    // The tab still asks for attention while it is disabled, so the checks show that the disabled
    // state wins over the highlight.
    TestTab* tab = Tab(true);
    tab->OnWindowOpened();
    Seconds(1.0f);
    tab->Disable();
    EXPECT_EQ(tab->tabImage->color, tab->disabledColor);
    EXPECT_FLOAT_EQ(tab->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(tab->notificationObject->activeSelf());
    EXPECT_FALSE(tab->button->interactable());
    // Opening the window again must not restart the movement or bring back the badge, even though
    // the highlight flag is still set.
    tab->OnWindowOpened();
    Seconds(1.0f);
    EXPECT_EQ(tab->RectTransform()->anchoredPosition(), Vector2(40, 10)) << "a disabled tab never bobs";
    EXPECT_FALSE(tab->notificationObject->activeSelf());

    // The flag is cleared before the tab wakes, so Activate has to restore the default look with
    // no badge and not the state from before Disable.
    tab->highlight = false;
    tab->Activate();
    EXPECT_FLOAT_EQ(tab->GetComponent<engine::ui::CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(tab->button->interactable());
    EXPECT_EQ(tab->tabImage->color, tab->defaultColor);
    EXPECT_FALSE(tab->notificationObject->activeSelf());
}

}  // namespace
