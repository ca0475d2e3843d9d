#pragma once
// The raid-end screen and the quit dialog on a canvas of their own above the bag screen.
class ExitUI;

namespace content {

// Builds both; the quit dialog is returned for the HUD's quit control.
ExitUI* BuildRaidEndScreens();

}  // namespace content
