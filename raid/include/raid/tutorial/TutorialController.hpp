#pragma once
// The tutorial registry of a scene that shows tutorials, with the label pool and the ground arrows they
// use. It readies itself when created (nothing else initialises it). Without one in the scene, a
// tutorial still runs its steps, only without labels and arrows.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "raid/tutorial/ITutorial.hpp"
#include "raid/tutorial/NavigationArrowController.hpp"
#include "raid/tutorial/TutorialLabelBehaviour.hpp"

class TutorialController : public engine::Component {
public:
    // Init.
    void Awake() override;
    // The arrows' late-frame update.
    void LateUpdate() override;
    // Label pool and arrows gone; every registered tutorial unloaded; the registry emptied.
    void OnDestroy() override;

    // Becomes the live controller, makes the label pool (named after its template) and the arrow pool.
    void Init();

    // Once per tutorial object.
    static void RegisterTutorial(ITutorial* tutorial);
    static void RemoveTutorial(ITutorial* tutorial);
    // The first registered tutorial with that id, initialised (and finished when skipping); null when none.
    static ITutorial* GetTutorial(TutorialID id);
    // Initialises the tutorial when it is not yet (and finishes it when skipping).
    static void ActivateTutorial(ITutorial* tutorial);
    // A label from the pool over `parentTransform` + `offset`; null without a live controller.
    static TutorialLabelBehaviour* CreateTutorialLabel(const std::string& text, engine::Transform* parentTransform,
                                                       engine::Vector3 offset);
    // Forgets the registry, the pool and the skip flag.
    static void UnloadStatic();

    static TutorialController* Instance();
    static bool IsTutorialSkipped();
    static size_t RegisteredCount();

    // Editor fields.
    NavigationArrowController navigationArrowController;
    engine::ObjectTemplate labelPrefab;  // its root carries a TutorialLabelBehaviour
};

class TutorialHelper {
public:
    static bool IsTutorialSkipped() { return false; }
};
