// The tutorial's explanations and how far the player has read. It lives from the intro until the lobby has shown the
// last one; nothing of it is stored.
#pragma once

#include <vector>

#include "foundation/Common.h"

class TutorialExplainPopupSetupData;

class TutorialData : public Component {
public:
    static void Describe(Description<TutorialData>& type);

    static inline Ref<TutorialData> S;

    std::vector<Ref<TutorialExplainPopupSetupData>> datas;
    bool isOnTutorialPopup = false;
    // The next to show. Only the tap that closes an explanation raises it.
    int curTutorialIdx = 0;

    // Shows the explanations one by one while curTutorialIdx is at most lastIndex, each once no banner is up.
    Routine ExplainThrough(int lastIndex);

private:
    void OnWake() override;
};
