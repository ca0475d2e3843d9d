#pragma once
// The loading screen of scene 0. It survives the switch to the next scene, shows the pipeline's messages
// and, once loading has finished, fades out over the new scene and destroys itself. With `IsVossik` set
// the platform login comes first: the online layer installs it (`SetPlatformLogin`) and calls `OnLoad`
// once the platform reports a successful compliance start-up; otherwise loading begins at once.
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Text.hpp"

namespace Corvane {

class LoadingGraphics final : public engine::Component {
public:
    using PlatformLogin = std::function<void(LoadingGraphics& screen)>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The platform is ready: hide the login buttons and begin loading.
    void OnLoad();
    void OnLoading(float state, const std::string& message);
    void OnLoadingFinished();

    // Editor references.
    engine::Ref<engine::ui::Button> VossikButton;
    engine::Ref<engine::ui::Button> QQButton;  // shown with the first; nothing is bound to it
    engine::Ref<engine::ui::Button> LoginOutButton;
    engine::Ref<engine::ui::Text> loadingText;
    engine::Ref<engine::ui::CanvasGroup> backgroundImage;
    engine::Ref<engine::ui::CanvasScaler> canvasScaler;
    bool IsVossik = false;

    // What starts the platform login in front of loading; none until the online layer provides it.
    static void SetPlatformLogin(PlatformLogin login);

private:
    void BeginLoading();
    static void SetShown(const engine::Component* c, bool shown);

    engine::ListenerId loadingListener_ = 0;
    engine::ListenerId finishedListener_ = 0;
};

}  // namespace Corvane
