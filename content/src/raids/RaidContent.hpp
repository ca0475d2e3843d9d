#pragma once
// The raid's data: its asset types (the level data, the services' databases and the settings asset).

namespace content {

void RegisterRaidAssetTypes();

}  // namespace content
