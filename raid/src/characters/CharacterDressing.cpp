/*
 * Turns the equipment lists into the parts of a dressed figure. ReadWorn takes a snapshot of typed
 * item pointers together with the reason, if there is one, why no body can be built. BuildBody
 * instantiates the costume's body from that snapshot, while HeadModel and BackpackModel only
 * choose template names, which Attach can then place at a point. The snapshot owns none of the
 * items it points to, so it should be used soon after it is read.
 */
#include "CharacterDressing.hpp"

#include <vector>

#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/Ragdoll.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace dressing {
namespace {

// An index past the end, a null cell and an item of another type all come back as null, so one
// check covers every case.
template <class T>
const T* WornAt(const InventoryList& list, size_t index) {
    return index < list.size() && list[index] ? dynamic_cast<const T*>(list[index]->ItemData) : nullptr;
}

}  // namespace

Worn ReadWorn() {
    Worn worn;
    const InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) {
        worn.costumeProblem = "there is no inventory";
        return worn;
    }
    const InventoryList& costume = inventory->CostumeItems;
    worn.head = WornAt<InventoryItem_Head>(costume, 0);
    worn.costume = WornAt<InventoryItem_Costume>(costume, 1);
    worn.backpack = WornAt<InventoryItem_Backpack>(costume, 2);
    worn.guns[0] = WornAt<InventoryItem_Weapon>(inventory->WeaponItems, 0);
    worn.guns[1] = WornAt<InventoryItem_Weapon>(inventory->WeaponItems, 1);
    // Each check leans on the one before it. BuildBody dereferences the costume and its template
    // without testing them again, so an empty costumeProblem has to mean that both exist.
    if (!worn.costume) {
        // WornAt gives null for an empty cell and for a wrong item alike, so the cell is read
        // again to tell the two apart in the log.
        const Inventory_Item* cell = costume.size() > 1 ? costume[1].get() : nullptr;
        worn.costumeProblem =
            !cell || cell->IsEmpty() ? "no costume is worn" : "\"" + cell->ItemData->title() + "\" is not a costume";
    } else if (worn.costume->CostumePrefab.empty()) {
        worn.costumeProblem = "the costume \"" + worn.costume->title() + "\" names no body";
    } else if (!engine::Templates::Has(worn.costume->CostumePrefab)) {
        worn.costumeProblem = "the body \"" + worn.costume->CostumePrefab + "\" of the costume \"" +
                              worn.costume->title() + "\" does not exist";
    }
    return worn;
}

BaseCharacterGraphics* BuildBody(const Worn& worn, engine::Transform* parent,
                                 const engine::AnimatorController* controller, const char* who) {
    std::string problem = worn.costumeProblem;
    BaseCharacterGraphics* graphics = nullptr;
    if (problem.empty()) {
        engine::GameObject* body = engine::Instantiate(*engine::Templates::Find(worn.costume->CostumePrefab), parent);
        graphics = body ? body->GetComponent<BaseCharacterGraphics>() : nullptr;
        if (body && !graphics) {
            problem = "the body \"" + worn.costume->CostumePrefab + "\" carries no character graphics";
            // The rejected copy is already parented, so it is removed here to leave no stray
            // figure behind.
            engine::Destroy(body);
        }
    }
    if (!graphics) {
        engine::Log::Warning(std::string("[") + who + "] No body: " + problem + ".");
        return nullptr;
    }
    // The body's ragdoll bones come simulated; only the raid's character rests them (when it takes the
    // body), so a figure on display would fall through the floor.
    engine::Ragdoll().Init(graphics->transform(), engine::LayerMask::NameToLayer("Ragdoll"));
    for (engine::TwoBoneIKConstraint* hand : {graphics->leftHandRig.get(), graphics->rightHandRig.get()})
        if (hand) hand->weight = 0.0f;
    if (engine::Animator* animator = graphics->characterAnimator.get()) animator->SetController(controller);
    return graphics;
}

void Empty(engine::Transform* point) {
    if (!point) return;
    std::vector<engine::GameObject*> children;
    // The children are copied out first, so hiding and destroying them cannot disturb the indices
    // of this loop.
    for (int i = 0; i < point->childCount(); ++i) children.push_back(point->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) {
        // Destruction waits for the end of the frame. Without this the old model would be drawn
        // together with the one Attach puts in its place.
        child->SetActive(false);
        engine::Destroy(child);
    }
}

void Attach(engine::Transform* point, const std::string& model) {
    if (!point) return;
    Empty(point);
    if (model.empty()) return;
    if (const engine::ObjectTemplate* tmpl = engine::Templates::Find(model)) engine::Instantiate(*tmpl, point);
}

// Without a costume there is no head model, even when a head item is worn. HideHand matters only
// for a worn head item; the costume's own decoration ignores it.
std::string HeadModel(const Worn& worn) {
    if (!worn.costume) return {};
    if (worn.head) return worn.costume->HideHand ? std::string() : worn.head->HandPrefab;
    return worn.costume->DefaultHandPrefab;
}

// Unlike the head, a backpack still shows when no costume is worn.
std::string BackpackModel(const Worn& worn, bool camp) {
    if (!worn.backpack || (worn.costume && worn.costume->HideBackpack)) return {};
    return camp ? worn.backpack->Main_BackpackPrefab : worn.backpack->BackpackPrefab;
}

}  // namespace dressing
