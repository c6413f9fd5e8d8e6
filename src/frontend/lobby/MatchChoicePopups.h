// The popups in which the player picks a match.
#pragma once

#include "foundation/Define.h"
#include "foundation/ui/UIBase.h"

// The first tap on a map marks it, and a second starts a training match there.
class TrainingMap_Popup : public UI_Popup {
public:
    // Which map is marked; at most one.
    bool isSelectTwincity = false, isSelectRome = false, isSelectRuhrgebiet = false, isSelectTokyo = false;

    void Init() override;
    // The button is named after its map.
    void OnClickMapButton(Ref<Button> button);

private:
    bool& IsSelected(Define::MapType map);
    void StartTraining(Define::MapType map);
};

class SelectMatch_Popup : public UI_Popup {
public:
    void Init() override;
};
