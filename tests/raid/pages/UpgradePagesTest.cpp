// The template's upgrade pages: weapon cards and their purchases, gamepad walking over unlocked cards,
// character cards with their stages and unlock animations, the character suggestion, and the main
// menu's tabs that lead to the pages and back.
#include <gtest/gtest.h>

#include "PagesFixture.hpp"
#include "engine/input/Input.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadData.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/ui/pages/MenuCharacterButton.hpp"
#include "raid/ui/pages/MenuWeaponButton.hpp"
#include "raid/ui/pages/UICharacterSuggestion.hpp"
#include "raid/ui/pages/UICharactersPanel.hpp"
#include "raid/ui/pages/UIMainMenu.hpp"
#include "raid/ui/pages/UIWeaponPage.hpp"

using engine::GameObject;
using engine::Vector2;

namespace {

// Builds upgrade cards, pages and menu tabs in code, then drives them through the page controller
// and reads back texts, sprites, positions and the saved selection. Each test first registers its
// data and a page whose card template is one of the two factories here; StartPages then creates
// one card per data entry, so coins, collected cards and selection are set before it when the
// first drawing should show them. Card positions are set by hand after that and before ShowPage,
// which scrolls by them. Seconds and RunFrames move the animations on, so the order of waits and
// checks matters.
engine::ObjectTemplate WeaponCard() {
    return {"Weapon Card", [](engine::Transform* parent) {
                GameObject* go = engine::ui::CreateUIObject("Weapon Card", parent);
                auto* card = go->AddComponent<WeaponPanelUI>();
                card->powerObject = PagesFixture::Child("Power", go);
                // The value text sits under the power object, so hiding that one object on a
                // locked card hides the number too.
                card->powerText = PagesFixture::ChildWith<engine::ui::Text>("Value", card->powerObject.get());
                card->selectionImage = PagesFixture::ChildWith<engine::ui::Image>("Selection", go);
                card->lockedStateObject = PagesFixture::Child("Locked", go);
                card->cardsFillImage = PagesFixture::ChildWith<engine::ui::Image>("Cards", card->lockedStateObject.get());
                card->cardsAmountText = PagesFixture::ChildWith<engine::ui::Text>("Count", card->lockedStateObject.get());
                card->upgradeStateObject = PagesFixture::Child("Upgrades", go);
                card->levelText = PagesFixture::ChildWith<engine::ui::Text>("Level", card->upgradeStateObject.get());
                card->upgradePriceText = PagesFixture::ChildWith<engine::ui::Text>("Price", card->upgradeStateObject.get());
                // Image and button share one object. Switching that object off at the top level
                // removes both the picture and the click target.
                GameObject* buy = PagesFixture::Child("Buy", card->upgradeStateObject.get());
                card->upgradesBuyButtonImage = buy->AddComponent<engine::ui::Image>();
                card->upgradesBuyButton = buy->AddComponent<engine::ui::Button>();
                // Both sprites are created per card, so a test has to compare the button's image
                // with the sprites of the same card, by pointer.
                card->upgradesBuyButtonActiveSprite = engine::ui::Sprite::Create("buy on", Vector2(10));
                card->upgradesBuyButtonDisableSprite = engine::ui::Sprite::Create("buy off", Vector2(10));
                card->upgradesMaxObject = PagesFixture::Child("Max", card->upgradeStateObject.get());
                return go;
            }};
}

// Builds a character card with the same power, locked and upgrade parts, plus a preview, a title
// and a row of step images. The lambda runs for every instance, so no two cards share child
// objects.
engine::ObjectTemplate CharacterCard() {
    return {"Character Card", [](engine::Transform* parent) {
                GameObject* go = engine::ui::CreateUIObject("Character Card", parent);
                auto* card = go->AddComponent<CharacterPanelUI>();
                card->powerObject = PagesFixture::Child("Power", go);
                card->powerText = PagesFixture::ChildWith<engine::ui::Text>("Value", card->powerObject.get());
                card->selectionImage = PagesFixture::ChildWith<engine::ui::Image>("Selection", go);
                card->previewImage = PagesFixture::ChildWith<engine::ui::Image>("Preview", go);
                card->titleText = PagesFixture::ChildWith<engine::ui::Text>("Title", go);
                card->lockedStateObject = PagesFixture::Child("Locked", go);
                card->lockedStateText = PagesFixture::ChildWith<engine::ui::Text>("Needs", card->lockedStateObject.get());
                card->upgradesStateObject = PagesFixture::Child("Upgrades", go);
                // Three images serve four upgrade entries, because entry 0 is what the character
                // starts with. Image i stands for entry i + 1: after the first purchase, which
                // reaches entry 1, it is image 0 that turns green.
                for (const char* step : {"Step 1", "Step 2", "Step 3"})
                    card->upgradesStatesImages.emplace_back(
                        PagesFixture::ChildWith<engine::ui::Image>(step, card->upgradesStateObject.get()));
                GameObject* buy = PagesFixture::Child("Buy", card->upgradesStateObject.get());
                card->upgradesBuyButtonImage = buy->AddComponent<engine::ui::Image>();
                card->upgradesBuyButton = buy->AddComponent<engine::ui::Button>();
                card->upgradesText = PagesFixture::ChildWith<engine::ui::Text>("Label", buy);
                card->upgradesBuyButtonText = PagesFixture::ChildWith<engine::ui::Text>("Price", buy);
                card->upgradesMaxObject = PagesFixture::Child("Max", card->upgradesStateObject.get());
                // A colour that is easy to recognise, so a test can tell a bought step by
                // comparing its image with green.
                card->upgradeStateActiveColor = engine::Color::green();
                return go;
            }};
}

class UpgradePagesTest : public PagesFixture {
protected:
    // The parts every upgrade page has: a background that slides and a scroll view of cards.
    template <class T>
    T* UpgradePage(const char* name, engine::ObjectTemplate card) {
        // The type parameter is the concrete page, and the caller gets it back fully wired. It
        // still has no cards at this point; they appear when StartPages runs.
        T* page = Page<T>(name);
        GameObject* background = Child("Background", page->gameObject());
        page->backgroundPanelRectTransform = engine::ui::RectOf(background);
        GameObject* scroll = Child("Scroll", background);
        page->scrollView = scroll->AddComponent<engine::ui::ScrollRect>();
        GameObject* content = Child("Content", scroll);
        // The row needs spare length: bringing a fourth card at 1300 to its place moves the
        // content by 835 units, and a short row would clamp that scroll and change the expected
        // number.
        engine::ui::RectOf(content)->SetSizeDelta(Vector2(2000, 400));
        page->scrollView->content = engine::ui::RectOf(content);
        page->panelsContainer = content->transform();
        // The template is taken by value and moved into the page, so the parameter must not be
        // used after this line.
        page->panelUIPrefab = std::move(card);
        GameObject* back = Child("Back", background);
        back->AddComponent<engine::ui::Image>();
        page->backButton = back->AddComponent<engine::ui::Button>();
        return page;
    }
    // Cards 400 units apart, as the page's row lays them out.
    static void LayOut(const std::vector<UIUpgradeAbstractPanel*>& panels) {
        // Gives x = 100, 500, 900 and 1300 for the first four cards. The scroll expectations in
        // the tests are worked out from these, so changing the offset or the spacing changes them
        // all. It needs the cards to exist, hence the call after StartPages.
        for (size_t i = 0; i < panels.size(); ++i)
            panels[i]->RectTransform()->SetAnchoredPosition(Vector2(100.0f + 400.0f * float(i), 0));
    }
    float ContentX(UIUpgradesPage* page) const { return page->scrollView->content->anchoredPosition().x; }
    // Unlocked from the start, its next upgrade (entry 2) costing 200.
    WeaponData* FreeWeapon(const std::string& id) {
        WeaponData* weapon = Weapon(id, 3, 100);
        // Entry 1 is the unlocking step. With a price of 0 no collected cards are needed, so the
        // weapon starts at level 1; a weapon left with the price of 100 stays locked.
        weapon->upgrades[1].price = 0;
        return weapon;
    }
};

// Walks one weapon through a refused and a successful purchase beside a locked one. The pistol's
// upgrade costs 200: with 150 coins nothing changes, with 250 it is bought and 50 remain.
TEST_F(UpgradePagesTest, AWeaponCardBuysItsNextUpgradeOnlyWithThePriceHeld) {
    WeaponData* pistol = FreeWeapon("pistol");
    WeaponData* rifle = Weapon("rifle", 3, 100);
    Weapons({pistol, rifle});
    // Added before the pages start, so the first drawing already counts them: 2 of the 100 needed
    // gives the text "2/100" and a fill of 2 / 100 = 0.02.
    WeaponsController::AddCard(rifle, 2);
    auto* page = UpgradePage<UIWeaponPage>("Weapons", WeaponCard());
    Coins(150);
    StartPages();
    WeaponPanelUI* pistolCard = page->GetPanel(pistol);
    WeaponPanelUI* rifleCard = page->GetPanel(rifle);
    ASSERT_TRUE(pistolCard && rifleCard);

    EXPECT_TRUE(rifleCard->lockedStateObject->activeSelf());
    EXPECT_FALSE(rifleCard->powerObject->activeSelf());
    EXPECT_EQ(rifleCard->cardsAmountText->text(), "2/100");
    EXPECT_NEAR(rifleCard->cardsFillImage->fillAmount(), 0.02f, 1e-5f);

    EXPECT_EQ(pistolCard->levelText->text(), "LEVEL 1");
    EXPECT_EQ(pistolCard->upgradePriceText->text(), "200");
    EXPECT_EQ(pistolCard->powerText->text(), "20");
    EXPECT_TRUE(pistolCard->selectionImage->gameObject()->activeSelf());
    EXPECT_FALSE(rifleCard->selectionImage->gameObject()->activeSelf());
    // Neither card offers anything yet: 150 coins are less than the pistol's 200, and the rifle
    // has 2 of its 100 cards.
    EXPECT_FALSE(page->IsAnyActionAvailable());

    Corvane::UIController::ShowPage<UIWeaponPage>();
    // Lets the opening animation end, so that what follows is checked on a page that is fully
    // open.
    Seconds(1.0f);
    EXPECT_EQ(pistolCard->upgradesBuyButtonImage->sprite.get(), pistolCard->upgradesBuyButtonDisableSprite.get());
    // Calls the handler directly, so the refusal has to come from its own price check and not from
    // a button that merely looks disabled.
    pistolCard->UpgradeButton();
    EXPECT_EQ(pistol->UpgradeLevel(), 1) << "too little: nothing bought";
    EXPECT_EQ(Coins(), 150);

    // The balance changes with no call to the page in between, so the new sprite can only come
    // from the page listening to the currency.
    Coins(250);
    EXPECT_EQ(pistolCard->upgradesBuyButtonImage->sprite.get(), pistolCard->upgradesBuyButtonActiveSprite.get())
        << "an open page redraws its buttons on a balance change";
    EXPECT_TRUE(page->IsAnyActionAvailable());
    pistolCard->UpgradeButton();
    EXPECT_EQ(pistol->UpgradeLevel(), 2);
    EXPECT_EQ(Coins(), 50);
    // The weapon has three entries, 0 to 2, so level 2 is the last one. The price text, the max
    // object and the hidden buy button have to change together.
    EXPECT_EQ(pistolCard->upgradePriceText->text(), "MAXED OUT");
    EXPECT_EQ(pistolCard->levelText->text(), "LEVEL 2");
    EXPECT_TRUE(pistolCard->upgradesMaxObject->activeSelf());
    EXPECT_FALSE(pistolCard->upgradesBuyButton->gameObject()->activeSelf());
    EXPECT_FALSE(page->IsAnyActionAvailable());
}

// Follows the opening in time: the state right after ShowPage, the state at 0.8 s when the slide
// is over but the page is not yet reported open, and the report by 0.95 s.
TEST_F(UpgradePagesTest, ThePageSlidesUpScrollsToTheSelectedCardAndOpensAfterItsCardsPopIn) {
    std::vector<WeaponData*> weapons;
    for (const char* id : {"a", "b", "c", "d"}) weapons.push_back(FreeWeapon(id));
    Weapons(weapons);
    // Selects the fourth weapon, whose card lies far enough along the row that the scroll cannot
    // be mistaken for the resting position of 0.
    WeaponsController::SetSelectedWeaponIndex(3);
    auto* page = UpgradePage<UIWeaponPage>("Weapons", WeaponCard());
    StartPages();
    LayOut(page->Panels());
    int opened = 0;
    // Counts the openings instead of setting a flag, so the later check also catches an event
    // raised twice.
    Corvane::UIController::PageOpened().Add([&](Corvane::UIPage*, std::type_index) { ++opened; });
    Corvane::UIController::ShowPage<UIWeaponPage>();
    // No frame has run since ShowPage, so these are the values set at once: the background 1500
    // units below its place, the content already scrolled, and the cards at scale 0.
    EXPECT_FLOAT_EQ(page->backgroundPanelRectTransform->anchoredPosition().y, -1500.0f);
    // The selected card is at 100 + 3 * 400 = 1300 and is brought to 465 from the left, so the
    // content moves by 1300 - 465 = 835 to the left.
    EXPECT_FLOAT_EQ(ContentX(page), -(1300.0f - 465.0f));
    EXPECT_FLOAT_EQ(page->Panels()[0]->transform()->localScale().x, 0.0f);
    Seconds(0.8f);
    EXPECT_EQ(opened, 0);
    EXPECT_FLOAT_EQ(page->backgroundPanelRectTransform->anchoredPosition().y, 0.0f);
    EXPECT_NEAR(page->Panels()[2]->transform()->localScale().x, 1.0f, 1e-4f);
    Seconds(0.15f);
    EXPECT_EQ(opened, 1);
    // The page's gamepad button tag is checked only after the opening has been reported, when its
    // buttons should answer.
    EXPECT_TRUE(HasAny(UIGamepadButton::ActiveButtonTags(), UIGamepadButtonTag::Weapons));
}

class UpgradeGamepadTest : public UpgradePagesTest {
protected:
    // The gamepad is connected and made the current input before a test creates any page, so the
    // pages start in gamepad mode. The icon data is handed over by address, which is why it is a
    // member and not a local.
    void SetUp() override {
        UpgradePagesTest::SetUp();
        engine::Input::InjectGamepadConnected(true);
        Control::Init(InputType::Gamepad, &icons);
    }
    // Holds the button for one frame and releases it for another. Without the released frame, two
    // presses of the same button in a row would look like one long hold, and the test table has
    // such a pair.
    void Press(engine::GamepadButton button) {
        engine::Input::InjectGamepadButton(button, true);
        engine::Loop::RunFrames(1);
        engine::Input::InjectGamepadButton(button, false);
        engine::Loop::RunFrames(1);
    }
    GamepadData icons;
};

// Plays a fixed series of presses over two unlocked cards and a locked one, checking the saved
// selection and the scroll after each.
TEST_F(UpgradeGamepadTest, LeftAndRightMoveOverUnlockedCardsAndStopAtTheEnds) {
    WeaponData* first = FreeWeapon("first");
    WeaponData* second = FreeWeapon("second");
    WeaponData* locked = Weapon("locked");
    Weapons({first, second, locked});
    auto* page = UpgradePage<UIWeaponPage>("Weapons", WeaponCard());
    StartPages();
    LayOut(page->Panels());
    Corvane::UIController::ShowPage<UIWeaponPage>();
    // The first press comes only after the page has finished opening.
    Seconds(1.0f);

    struct Step {
        engine::GamepadButton button;
        int selected;
        float contentX;
    };
    // Scrolling brings the card to 465 units from the left, never past the row's ends.
    const Step steps[] = {
        {engine::GamepadButton::DpadLeft, 0, 0.0f},     // nothing left of the first
        {engine::GamepadButton::DpadRight, 1, -35.0f},  // card at 500
        {engine::GamepadButton::DpadRight, 1, -35.0f},  // a locked neighbour is not moved to
        {engine::GamepadButton::DpadLeft, 0, 0.0f},     // card at 100: clamped to the start
    };
    // The steps build on each other: each press starts from the selection the previous one left,
    // so they cannot be reordered alone. For the card at 500 the content moves by 500 - 465 = 35;
    // for the one at 100 the result would be 365 to the right, which is clamped to 0.
    for (const Step& step : steps) {
        Press(step.button);
        EXPECT_EQ(WeaponsController::SelectedWeaponIndex(), step.selected);
        EXPECT_FLOAT_EQ(ContentX(page), step.contentX);
    }
    // After the walk there and back the frame must be on the first card again and gone from the
    // second, so the selection marks are moved and not just added.
    EXPECT_TRUE(page->GetPanel(first)->selectionImage->gameObject()->activeSelf());
    EXPECT_FALSE(page->GetPanel(second)->selectionImage->gameObject()->activeSelf());
}

class CharacterPagesTest : public UpgradePagesTest {
protected:
    // Sets up experience first, then the characters that depend on the level. The character
    // controller comes last because it is initialised with a database that must already hold both
    // characters.
    void SetUp() override {
        UpgradePagesTest::SetUp();
        experience = std::make_unique<ExperienceDatabase>();
        // Four level entries, enough for level 3, which the second character needs and which a
        // test sets directly.
        for (int r : {0, 100, 200, 300}) experience->experienceData.emplace_back().experienceRequired = r;
        GameObject* game = GameObject::Create("[GAME]");
        game->AddComponent<ExperienceController>()->Init(experience.get());
        characters = Add(std::make_unique<CharactersDatabase>(), "CharactersDatabase", "characters");
        // Needs level 1, so it is available from the start and is the character selected when a
        // test begins. The other one stays locked until level 3.
        scout = Character("scout", 1);
        brute = Character("brute", 3);
        game->AddComponent<CharactersController>()->Init(characters);
    }
    // Four upgrades of 100 coins each; the third evolves the character.
    CharacterData* Character(const std::string& id, int requiredLevel) {
        auto data = std::make_unique<CharacterData>();
        data->id = id;
        data->characterName = id;
        data->requiredLevel = requiredLevel;
        data->stages.resize(2);
        for (int i = 0; i < 4; ++i) {
            CharacterUpgrade& u = data->upgrades.emplace_back();
            u.price = 100;
            // Power is 5, 10, 15 and 20 over the four entries, so a card showing 10 has had
            // exactly one purchase.
            u.stats.power = 5 * (i + 1);
            // Only entry 2 changes the stage, and it points at stage 1, the second of the two
            // stages above. This gives each card a single star and makes the button offer an
            // evolution once entry 1 is owned.
            u.changeStage = i == 2;
            u.stageIndex = i == 2 ? 1 : 0;
        }
        // The unique_ptr is given away here, so the raw pointer returned is what the database list
        // and the tests use from now on.
        CharacterData* raw = Add(std::move(data), "CharacterData", id);
        characters->characters.push_back(raw);
        return raw;
    }
    UICharactersPanel* CharactersPage() {
        auto* page = UpgradePage<UICharactersPanel>("Characters", CharacterCard());
        page->charactersDatabase = characters;
        // The star template creates a bare object under the given parent. The page places it under
        // a step image, and that is where Stars looks for it.
        page->stageStarPrefab = {"Stage Star", [](engine::Transform* parent) {
                                     return engine::ui::CreateUIObject("Stage Star", parent);
                                 }};
        return page;
    }
    // Adds up the active children of all step images. A star that exists but is switched off is
    // not counted.
    static int Stars(CharacterPanelUI* card) {
        int stars = 0;
        for (const auto& image : card->upgradesStatesImages)
            for (engine::Transform* child : image->transform()->children())
                if (child->gameObject()->activeSelf()) ++stars;
        return stars;
    }

    // Held by the fixture because the experience controller is given only the raw pointer.
    std::unique_ptr<ExperienceDatabase> experience;
    CharactersDatabase* characters = nullptr;
    CharacterData *scout = nullptr, *brute = nullptr;
};

// Works through 250 coins at 100 per upgrade: 250, 150, 50, then a refusal. The page is never
// shown, so the cards must be right from StartPages on and must redraw after a purchase.
TEST_F(CharacterPagesTest, CardsShowLockedCharactersAndEvolvingStepsAndBuyUpgrades) {
    UICharactersPanel* page = CharactersPage();
    Coins(250);
    StartPages();
    CharacterPanelUI* scoutCard = page->GetPanel(scout);
    CharacterPanelUI* bruteCard = page->GetPanel(brute);
    ASSERT_TRUE(scoutCard && bruteCard);
    EXPECT_EQ(scoutCard->titleText->text(), "SCOUT");
    EXPECT_EQ(bruteCard->titleText->text(), "???");
    EXPECT_EQ(bruteCard->lockedStateText->text(), "LEVEL 3");
    EXPECT_FALSE(bruteCard->powerObject->activeSelf());
    EXPECT_EQ(Stars(scoutCard), 1) << "one step of the ladder evolves";
    EXPECT_EQ(scoutCard->upgradesText->text(), "UPGRADE");
    EXPECT_TRUE(page->IsAnyActionAvailable());

    scoutCard->OnUpgradeButtonClicked();
    EXPECT_EQ(scout->GetCurrentUpgradeIndex(), 1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(scoutCard->powerText->text(), "10");
    // The step's colour is animated, so it is compared only after the animation has had time to
    // end.
    Seconds(0.4f);
    EXPECT_EQ(scoutCard->upgradesStatesImages[0]->color, engine::Color::green());
    // Entry 1 is owned now and the next one, entry 2, changes the stage, so the label differs from
    // that of a plain upgrade.
    EXPECT_EQ(scoutCard->upgradesText->text(), "EVOLVE");

    scoutCard->OnUpgradeButtonClicked();
    Seconds(0.4f);
    EXPECT_EQ(scout->GetCurrentUpgradeIndex(), 2);
    scoutCard->OnUpgradeButtonClicked();
    EXPECT_EQ(scout->GetCurrentUpgradeIndex(), 2) << "50 coins buy nothing";
    EXPECT_EQ(Coins(), 50);
    // 50 coins are below the price of 100 and the second character is still locked, so the page
    // has nothing to offer.
    EXPECT_FALSE(page->IsAnyActionAvailable());

    bruteCard->OnSelectButtonClicked();
    EXPECT_EQ(CharactersController::SelectedCharacter(), scout) << "a locked character cannot be chosen";
}

// Shows the page twice, with the level raised in between while it is hidden. The first show must
// not animate; the second must play the unlock, block clicks meanwhile, and only then reveal the
// name.
TEST_F(CharacterPagesTest, ANewlyUnlockedCharacterAnimatesOnTheNextShowWhileClicksAreIgnored) {
    UICharactersPanel* page = CharactersPage();
    StartPages();
    LayOut(page->Panels());
    CharacterPanelUI* bruteCard = page->GetPanel(brute);
    Corvane::UIController::ShowPage<UICharactersPanel>();
    Seconds(1.0f);
    EXPECT_FALSE(page->IsAnimationPlaying());
    EXPECT_FALSE(page->IsAnyActionAvailable());
    Corvane::UIController::HidePage<UICharactersPanel>();
    // Lets the hiding finish, so the level change reaches a closed page and the animation has to
    // wait for the next show.
    Seconds(0.4f);

    ExperienceController::SetLevelDev(3);
    EXPECT_TRUE(page->IsAnyActionAvailable()) << "the tab may show its badge";
    Corvane::UIController::ShowPage<UICharactersPanel>();
    Seconds(0.2f);
    EXPECT_TRUE(page->IsAnimationPlaying());
    EXPECT_TRUE(UICharactersPanel::IsControlBlocked());
    bruteCard->OnSelectButtonClicked();
    EXPECT_EQ(CharactersController::SelectedCharacter(), scout) << "clicks wait for the animations";
    // Still the hidden title at 0.2 s: the data is unlocked already, but the card keeps its old
    // look until its animation runs.
    EXPECT_EQ(bruteCard->titleText->text(), "???");

    Seconds(1.2f);
    EXPECT_FALSE(page->IsAnimationPlaying());
    EXPECT_FALSE(UICharactersPanel::IsControlBlocked());
    EXPECT_EQ(bruteCard->titleText->text(), "BRUTE");
    // The second card is at 500, and this page brings a card to 415 from the left, not 465 as the
    // weapon page does, so the content ends at -85.
    EXPECT_FLOAT_EQ(ContentX(page), -(500.0f - 415.0f)) << "the animated card was scrolled to";
    bruteCard->OnSelectButtonClicked();
    EXPECT_EQ(CharactersController::SelectedCharacter(), brute);
    EXPECT_TRUE(bruteCard->selectionImage->gameObject()->activeSelf());
    EXPECT_FALSE(page->GetPanel(scout)->selectionImage->gameObject()->activeSelf());
}

// Runs two fills on the same page, the second starting at 0.55 where the first ended. The bar is
// checked at the old share right after the show and at the new one after the animation.
TEST_F(CharacterPagesTest, TheSuggestionFillsToTheProgressAndAnnouncesAFullOne) {
    auto* page = Page<UICharacterSuggestion>("Suggestion");
    GameObject* go = page->gameObject();
    page->panelRectTransform = engine::ui::RectOf(Child("Panel", go));
    page->nextCharacterText = Child("Next", go);
    page->characterUnlockedText = Child("Unlocked", go);
    page->unlockedTextObject = Child("Unlocked label", go);
    page->fillbarObject = Child("Bar", go);
    page->fillbarImage = page->fillbarObject->AddComponent<engine::ui::Image>();
    page->characterFillImage = ChildWith<engine::ui::Image>("Fill", go);
    page->persentageText = ChildWith<engine::ui::Text>("Percent", go);
    page->continueText = ChildWith<engine::ui::Text>("Continue", go);
    StartPages();
    struct Case {
        float last, current;
        const char* percent;
        bool unlocked;
    };
    for (Case c : {Case{0.2f, 0.55f, "55%", false}, Case{0.55f, 1.0f, "100%", true}}) {
        SCOPED_TRACE(c.percent);
        // The data is static and is read by the show, so it has to be set first.
        UICharacterSuggestion::SetData(c.last, c.current, brute);
        Corvane::UIController::ShowPage<UICharacterSuggestion>();
        EXPECT_FLOAT_EQ(page->fillbarImage->fillAmount(), c.last);
        // The text gives the final share at once; only the bar moves towards it.
        EXPECT_EQ(page->persentageText->text(), c.percent);
        Seconds(1.4f);
        EXPECT_FLOAT_EQ(page->fillbarImage->fillAmount(), c.current);
        // The character's picture is filled the other way round: at 0.55 progress 0.45 of it is
        // still covered, and at 1.0 nothing is.
        EXPECT_FLOAT_EQ(page->characterFillImage->fillAmount(), 1.0f - c.current);
        EXPECT_EQ(page->characterUnlockedText->activeSelf(), c.unlocked);
        EXPECT_EQ(page->nextCharacterText->activeSelf(), !c.unlocked);
        EXPECT_TRUE(page->continueText->gameObject()->activeSelf());
        // The page stays open after the fill; it has to be hidden explicitly before the next case
        // can show it again.
        EXPECT_TRUE(page->IsPageDisplayed());
        Corvane::UIController::HidePage<UICharacterSuggestion>();
        Seconds(0.1f);
    }
}

// A tab that is not active but would ask for a highlight, so the test shows that being inactive
// decides and the tab is dropped regardless.
struct HiddenTab : MenuPanelButton {
    bool IsActive() override { return false; }
    bool IsHighlightRequired() override { return true; }
    void OnButtonClicked() override {}
};

// Follows a player's route: menu, weapon tab, weapon page, back button, menu. Clicks go through
// the buttons' own onClick events, so the test also covers the listeners the pages attach.
TEST_F(CharacterPagesTest, TheMenuTabsLeadToTheirPagesAndTheBackButtonsReturn) {
    WeaponData* pistol = FreeWeapon("pistol");
    Weapons({pistol});
    auto* weapons = UpgradePage<UIWeaponPage>("Weapons", WeaponCard());
    auto* menu = Page<UIMainMenu>("Main Menu");
    GameObject* panel = Child("Bottom", menu->gameObject());
    menu->bottomPanelRectTransform = engine::ui::RectOf(panel);
    // The argument is a typed null pointer used only to deduce the tab class; it is never
    // dereferenced.
    auto tab = [&](auto* button) {
        using T = std::remove_pointer_t<decltype(button)>;
        GameObject* go = Child("Tab", panel);
        go->AddComponent<engine::ui::Image>();
        auto* t = go->AddComponent<T>();
        t->button = go->AddComponent<engine::ui::Button>();
        t->tabImage = go->GetComponent<engine::ui::Image>();
        t->notificationObject = Child("Badge", go);
        return t;
    };
    auto* weaponTab = tab(static_cast<MenuWeaponButton*>(nullptr));
    // Kept as a Ref because the object is about to be destroyed: a Ref then reads as null, which a
    // raw pointer could not show.
    engine::Ref<GameObject> hidden(tab(static_cast<HiddenTab*>(nullptr))->gameObject());
    // 500 coins cover the pistol's upgrade of 200, which is what makes the weapon tab show its
    // badge.
    Coins(500);
    StartPages();
    EXPECT_EQ(menu->PanelButtons().size(), 1u);
    // Destruction takes effect at the end of a frame, so the reference is checked after one has
    // run, while the button list is already down to one entry.
    engine::Loop::RunFrames(1);
    EXPECT_FALSE(hidden.get()) << "a tab not offered is destroyed";

    Corvane::UIController::ShowPage<UIMainMenu>();
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(menu->bottomPanelRectTransform->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(weaponTab->notificationObject->activeSelf()) << "an upgrade can be bought";

    weaponTab->button->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(menu->IsPageDisplayed());
    EXPECT_TRUE(weapons->IsPageDisplayed());

    weapons->backButton->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_FALSE(weapons->IsPageDisplayed());
    EXPECT_TRUE(menu->IsPageDisplayed());
}

}  // namespace
