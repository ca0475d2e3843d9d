/*
 * Checks which graphic a screen point hits, by way of sibling order, canvas groups, canvas
 * sorting, masks, sprite alpha and cameras. A test lays out overlapping boxes, then changes one
 * property at a time and asks again with TopAt for the front object or with RaycastAll for the
 * whole list. Most queries follow a change with no frame between, so hits have to come from the
 * current state and not from a cache filled once per frame.
 */
#include "UITestSupport.hpp"

using namespace uitest;

class RaycastTest : public UITest {};

TEST_F(RaycastTest, LaterSiblingsAreOnTopAndTargetsCanOptOut) {
    Image* back = ImageBox("Back", {0, 0}, {200, 200});
    Image* front = ImageBox("Front", {50, 50}, {100, 100});
    // (75, 75) is inside both boxes, since Front covers 50..150. (10, 10) is in Back alone and
    // (300, 300) in neither.
    EXPECT_EQ(TopAt({75, 75}), front->gameObject());
    EXPECT_EQ(TopAt({10, 10}), back->gameObject());
    EXPECT_EQ(TopAt({300, 300}), nullptr);
    front->raycastTarget = false;
    EXPECT_EQ(TopAt({75, 75}), back->gameObject());
    front->raycastTarget = true;
    // Being first among its siblings puts Front behind Back, though it is a raycast target again.
    RectOf(front)->SetAsFirstSibling();
    EXPECT_EQ(TopAt({75, 75}), back->gameObject());
    front->gameObject()->SetActive(false);
    // Counts the hits because TopAt would name Back either way. One hit shows the inactive Front
    // has left the list, not just lost its place.
    EXPECT_EQ(events->RaycastAll({75, 75}).size(), 1u);
}

TEST_F(RaycastTest, CanvasGroupsStopHitsUnlessIgnoredBelow) {
    Image* back = ImageBox("Back", {0, 0}, {200, 200});
    GameObject* panel = Box("Panel", canvasObject->transform(), {0, 0}, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    Image* inPanel = ImageBox("InPanel", {0, 0}, {100, 100}, panel->transform());
    GameObject* island = Box("Island", panel->transform(), {100, 100}, {50, 50});
    auto* islandGroup = island->AddComponent<CanvasGroup>();
    // The image sits on the same object as the group, so a group governs its own object as well as
    // its children.
    Image* inIsland = island->AddComponent<Image>();

    // Turns off hits for the panel's subtree, the island's own group included, so both points fall
    // through to Back.
    group->blocksRaycasts = false;
    EXPECT_EQ(TopAt({50, 50}), back->gameObject());
    EXPECT_EQ(TopAt({120, 120}), back->gameObject());
    // Cuts the island off from the panel's group. Its own group still blocks raycasts, so it can
    // be hit inside a panel that cannot.
    islandGroup->ignoreParentGroups = true;
    EXPECT_EQ(TopAt({120, 120}), inIsland->gameObject());
    group->blocksRaycasts = true;
    EXPECT_EQ(TopAt({50, 50}), inPanel->gameObject());
    group->alpha = 0.5f;
    // Both groups are at 0.5, so an island that still followed the panel would come out at 0.25.
    islandGroup->alpha = 0.5f;
    EXPECT_FLOAT_EQ(inPanel->drawColor().a, 0.5f);
    EXPECT_FLOAT_EQ(inIsland->drawColor().a, 0.5f);  // ignores the panel's group
}

TEST_F(RaycastTest, SortOrderAcrossCanvasesAndNestedOverrides) {
    Image* low = ImageBox("Low", {0, 0}, {100, 100});
    GameObject* popupRoot = CreateUIObject("Popup");
    auto* popup = popupRoot->AddComponent<Canvas>();
    popupRoot->AddComponent<GraphicRaycaster>();
    // Order 5 puts the popup above the fixture's canvas and -1 later puts it below, with both
    // images covering the same point.
    popup->sortingOrder = 5;
    Loop::Frame();
    Image* high = ImageBox("High", {0, 0}, {100, 100}, popupRoot->transform());
    EXPECT_EQ(TopAt({10, 10}), high->gameObject());
    popup->sortingOrder = -1;
    EXPECT_EQ(TopAt({10, 10}), low->gameObject());

    // A nested canvas that overrides sorting draws above its root's later siblings.
    GameObject* nestedObj = Box("Nested", canvasObject->transform(), {0, 0}, {100, 100});
    auto* nested = nestedObj->AddComponent<Canvas>();
    nestedObj->AddComponent<GraphicRaycaster>();
    Image* inNested = nestedObj->AddComponent<Image>();
    // Placed behind Low first, so that without the override plain sibling order hides it. The
    // later win can then come from sorting alone.
    RectOf(nestedObj)->SetAsFirstSibling();
    EXPECT_EQ(TopAt({10, 10}), low->gameObject());
    nested->overrideSorting = true;
    // 3 is above both the root canvas and the popup, which is at -1 by now.
    nested->sortingOrder = 3;
    EXPECT_EQ(TopAt({10, 10}), inNested->gameObject());
    nested->SetEnabled(false);
    EXPECT_EQ(TopAt({10, 10}), low->gameObject());
    // Takes Low and the nested image out together, leaving the popup's image as the one to hit
    // despite its low order.
    canvas->SetEnabled(false);
    EXPECT_EQ(TopAt({10, 10}), high->gameObject());
}

TEST_F(RaycastTest, MasksClipAndAlphaThresholdsFilter) {
    GameObject* view = Box("View", canvasObject->transform(), {0, 0}, {100, 100});
    view->AddComponent<RectMask2D>();
    // The item spans y 50..150 but the mask ends at 100, so 75 hits and 125 misses although both
    // are inside the item.
    Image* item = ImageBox("Item", {0, 50}, {100, 100}, view->transform());
    EXPECT_EQ(TopAt({50, 75}), item->gameObject());
    EXPECT_EQ(TopAt({50, 125}), nullptr);  // scrolled out of view

    Sprite* s = Sprite::Create("round", {2, 2});
    s->alphaWidth = 2;
    s->alphaHeight = 2;
    s->alpha = {0, 255, 255, 0};  // bottom row: clear, solid; top row: solid, clear
    // The 2x2 alpha grid is stretched over 300..400, so one value covers 50 pixels. (325, 325)
    // reads the bottom-left 0, (375, 325) the bottom-right 255 and (325, 375) the top-left 255.
    Image* shaped = ImageBox("Shaped", {300, 300}, {100, 100});
    shaped->sprite = s;
    shaped->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(TopAt({325, 325}), nullptr);
    EXPECT_EQ(TopAt({375, 325}), shaped->gameObject());
    EXPECT_EQ(TopAt({325, 375}), shaped->gameObject());
    // At 0 even the fully clear corner counts as a hit, so the whole rectangle catches the pointer
    // again.
    shaped->alphaHitTestMinimumThreshold = 0;
    EXPECT_EQ(TopAt({325, 325}), shaped->gameObject());
}

TEST_F(RaycastTest, CameraCanvasHitsThroughItsCamera) {
    GameObject* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    // Lets the canvas take its place in front of the camera before anything is measured against
    // it.
    Loop::Frame();
    // A full-screen child and a centred box.
    GameObject* full = CreateUIObject("Full", canvasObject->transform());
    RectOf(full)->StretchToParent();
    full->AddComponent<Image>();
    GameObject* mid = CreateUIObject("Mid", canvasObject->transform());
    // Covers 350..450 by 250..350 around the screen centre (400, 300). As the later sibling it
    // lies over Full there, and (10, 10) reaches Full.
    RectOf(mid)->SetSizeDelta({100, 100});
    mid->AddComponent<Image>();
    EXPECT_EQ(TopAt({400, 300}), mid);
    EXPECT_EQ(TopAt({10, 10}), full);
    auto hits = events->RaycastAll({400, 300});
    // Stops the test here on a miss, so hits[0] is not read from an empty list.
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0].distance, 10.0f - cam->nearClipPlane, 1e-2f);  // from the near plane
    auto centre = RectTransformUtility::ScreenCenterOf(mid);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 400, 0.5f);
    EXPECT_NEAR(centre->y, 300, 0.5f);
}

TEST_F(RaycastTest, WorldCanvasNeedsTheCameraToSeeItsLayer) {
    GameObject* camObj = GameObject::Create("Camera");
    // The world canvas is given no camera of its own, so the hits below have to go through the one
    // with this tag.
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    GameObject* worldObj = CreateUIObject("World");
    auto* world = worldObj->AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    worldObj->AddComponent<GraphicRaycaster>();
    RectOf(worldObj)->SetSizeDelta({2, 2});
    worldObj->transform()->SetPosition({0, 0, 5});
    worldObj->AddComponent<Image>();
    // Takes the fixture's canvas out, leaving the world canvas as the one that can answer.
    canvas->SetEnabled(false);
    EXPECT_EQ(TopAt({400, 300}), worldObj);
    worldObj->SetLayer(5);
    // Clears bit 5, the layer the canvas was just moved to, so the camera no longer sees it.
    cam->cullingMask = ~(1u << 5);
    EXPECT_EQ(TopAt({400, 300}), nullptr);
    // Restores the full mask first, so the next miss is due to the rotation alone.
    cam->cullingMask = ~0u;
    worldObj->transform()->SetEulerAngles({0, 180, 0});  // facing away
    EXPECT_EQ(TopAt({400, 300}), nullptr);
}
