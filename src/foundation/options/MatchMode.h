// The kind of match, as the local settings select it.
#pragma once

namespace MatchMode {

bool IsTutorialDone();
bool IsTraining();
inline bool IsOnline() {
    return IsTutorialDone() && !IsTraining();
}
inline bool IsTutorial() {
    return !IsTutorialDone() && !IsTraining();
}

}  // namespace MatchMode
