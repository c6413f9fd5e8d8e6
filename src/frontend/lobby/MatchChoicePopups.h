// The popups in which the player picks a match.
#pragma once

#include <optional>

#include "foundation/Define.h"
#include "foundation/ui/UIBase.h"

// The first tap on a map marks it, and a second starts a training match there.
class TrainingMap_Popup : public UI_Popup {
public:
    void Init() override;
    // The button is named after its map.
    void OnClickMapButton(Ref<Button> button);

private:
    void StartTraining(Define::MapType map);

    std::optional<Define::MapType> marked_;
};

class SelectMatch_Popup : public UI_Popup {
public:
    void Init() override;
};
