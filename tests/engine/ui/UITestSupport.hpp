/*
 * Builds the small UI scene that UI tests run against and drives it through injected input. SetUp
 * sizes the screen, creates the event system and the canvas with its raycaster, then runs a frame;
 * tests add rects with Box or ImageBox under that canvas. Click and Tap queue input and run frames
 * so that the event system can deliver it, while TopAt asks the event system directly. A Recorder
 * added to an object keeps the delivered events as words that a test can compare.
 */
#pragma once
// An 800x600 overlay canvas with a raycaster and an event system, and helpers to place rects on it.
#include "EngineTest.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UI.hpp"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(800, 600);
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        canvasObject = CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        raycaster = canvasObject->AddComponent<GraphicRaycaster>();
        // Takes the new objects through the loop once, so the test body does not start on a canvas
        // that has yet to see a frame.
        Loop::Frame();
    }
    // A rect anchored at the parent's bottom-left corner, `min` to `min + size` in parent units.
    static GameObject* Box(const char* name, Transform* parent, Vector2 min, Vector2 size) {
        GameObject* go = CreateUIObject(name, parent);
        RectTransform* rt = RectOf(go);
        // With both anchors on one point the size delta is the size itself, and with the pivot at
        // zero the anchored position is the lower-left corner. A min of (100, 50) and a size of
        // (200, 100) cover 100 to 300 across and 50 to 150 up.
        rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rt->SetPivot(Vector2(0.0f));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(min);
        return go;
    }
    Image* ImageBox(const char* name, Vector2 min, Vector2 size, Transform* parent = nullptr) {
        // A null parent means the canvas, so SetUp must have run first.
        return Box(name, parent ? parent : canvasObject->transform(), min, size)->AddComponent<Image>();
    }
    static void Click(Vector2 p) {
        Input::InjectMouseMove(p);
        Input::InjectMouseDown(MouseButton::Left, p);
        // Press and release go into separate frames, so the press is handled before the release
        // arrives.
        Loop::Frame();
        Input::InjectMouseUp(MouseButton::Left, p);
        Loop::Frame();
    }
    static void Tap(int finger, Vector2 p) {
        Input::InjectTouchDown(finger, p);
        Loop::Frame();
        Input::InjectTouchUp(finger, p);
        Loop::Frame();
    }
    GameObject* TopAt(Vector2 p) const {
        auto hits = events->RaycastAll(p);
        // Takes the first hit as the topmost one; an empty hit list gives null.
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }

    EventSystem* events = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
};

// Records the pointer events an object receives, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    void OnScroll(PointerEventData&) override { log.push_back("scroll"); }
    std::string Joined() const {
        std::string s;
        // The separator is left out while the result is empty, so "down", "up" and "click" become
        // "down up click" with no leading space.
        for (auto& e : log) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace uitest
