// A board of nicknames and scores that slides in and out at the side of the screen.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Zarn_ScoreBoard : public Component {
public:
    static void Describe(Description<Zarn_ScoreBoard>& type);

    // Interface units per second.
    static constexpr float popUpSpeed = 1000;

    std::vector<Ref<Label>> playerNicknames;
    std::vector<Ref<Label>> playerScores;
    Ref<Sprite> bg;
    bool isPopup = false;
    bool isPlaying = false;
    // This board has already moved the step tutorial on.
    bool isTutorialDone = false;

    void OnClicked();
    void SetScore(int playerNumber, int score) const;
    void SetNickname(int playerNumber, const std::string& nickName) const;

private:
    void OnStart() override;
    Routine Slide();
};
