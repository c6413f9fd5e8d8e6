/*
 * Reads the two stored flags behind the kind of match; only exactly 1 counts as set.
 */
#include "foundation/options/MatchMode.h"

#include "foundation/options/LocalSettings.h"

bool MatchMode::IsTutorialDone() {
    return engine::Settings::GetInt(SettingKey::kTutorialDone) == 1;
}

bool MatchMode::IsTraining() {
    return engine::Settings::GetInt(SettingKey::kTrainingMode) == 1;
}
