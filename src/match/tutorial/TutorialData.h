// STUB
#pragma once

#include "foundation/Common.h"

class TutorialData : public Component {
public:
    static inline Ref<TutorialData> S;

    // Shows the explanations one by one while curTutorialIdx is at most lastIndex.
    Routine ExplainThrough(int /*lastIndex*/) { co_return; }
};
