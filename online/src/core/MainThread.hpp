#pragma once
// Hands a call over to the main thread. SDKs may answer on threads of their own; nothing they say may
// touch the game before it is back on the main thread.
#include <functional>

namespace online {

// Runs `fn` at once when called on the main thread, else in the Input phase of the next frame.
void OnMainThread(std::function<void()> fn);
// Puts the hand-over into the frame loop; the services that may hear foreign threads call it on the
// main thread when they wake.
void InstallMainThreadQueue();

}  // namespace online
