/*
 * Finishes as Skipped as soon as it is activated, whatever the settings say. They only decide
 * whether a line is logged and which one.
 */
#include "framework/monetization/UMPLoadingTask.hpp"

#include "engine/core/Log.hpp"

namespace Corvane {

void UMPLoadingTask::OnTaskActivated() {
    if (settings_ && settings_->systemLogs)
        engine::Log::Info(settings_->isUMPEnabled ? "[AdsManager]: AdMob package can't be found. UMP task is skipped."
                                                  : "[AdsManager]: UMP is disabled. Task is skipped.");
    CompleteTask(CompleteStatus::Skipped);
}

}  // namespace Corvane
