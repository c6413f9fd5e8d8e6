// STUB
#pragma once

#include "foundation/Common.h"

class Zarn_TutorialManager : public Component {
public:
    static inline Ref<Zarn_TutorialManager> S;
    void DoNextTutorial() {}
};
