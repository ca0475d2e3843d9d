#pragma once
// Registers the control module and the control data (gamepad icons, joystick feel) with the asset
// database.
void RegisterControlAssetTypes();
