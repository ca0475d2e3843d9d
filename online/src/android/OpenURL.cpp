/*
 * A click on the object opens its URL through the engine.
 */
#include "online/android/OpenURL.hpp"

#include "engine/device/Links.hpp"

void OpenURL::OnPointerClick(engine::ui::PointerEventData&) { engine::Links::Open(URL); }
