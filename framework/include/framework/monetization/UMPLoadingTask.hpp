#pragma once
// The consent step of the loading pipeline. There is no consent SDK here, so it is always skipped.
#include "framework/loading/LoadingTask.hpp"
#include "framework/monetization/AdsSettings.hpp"

namespace Corvane {

class UMPLoadingTask final : public LoadingTask {
public:
    explicit UMPLoadingTask(const AdsSettings* settings) : settings_(settings) {}

protected:
    void OnTaskActivated() override;

private:
    const AdsSettings* settings_;
};

}  // namespace Corvane
