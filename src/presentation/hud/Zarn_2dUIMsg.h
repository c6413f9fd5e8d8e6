// The feed: lines about kills and cards that come one after another, push the older ones up, and fade.
#pragma once

#include <deque>

#include "foundation/Common.h"
#include "presentation/hud/MessageTypes.h"

// A pooled line, on the object of its label and of the band behind it.
class Zarn_2dUIMsg : public Component {
public:
    static void Describe(Description<Zarn_2dUIMsg>& type);

    bool isMoving = false;
    // How far each newer line pushes this one up.
    float moveRange = 50;
    float showTime = 3;

    // Writes the text and joins the feed's queue, unseen until its turn.
    void SetMsg(MSG2DEventType msgType, int playerNumber);
    void Show();
    void StartDisappear() { StartRoutine(Disappear()); }
    void MoveUpStart();

private:
    void OnEnable() override { isMoving = false; }
    void FitBacking();
    // Of the text and, in its alpha, of the band behind it.
    void SetColor(const Color& color);
    Routine MoveUp();
    Routine Disappear();
};

class Zarn_2dUIMsgHandler : public Component {
public:
    static void Describe(Description<Zarn_2dUIMsgHandler>& type);

    std::deque<Ref<Zarn_2dUIMsg>> msgWaitingQueue;
    // Oldest first.
    std::deque<Ref<Zarn_2dUIMsg>> msgShowingQueue;
    float msgInterval = 0.5F;
    bool isRenewing = false;

    void EntryMsg(Ref<Zarn_2dUIMsg> msg);
    // Gives the oldest line back to its pool.
    void RemoveMsg();
    void RenewMsgStart() { StartRoutine(Renew()); }
    bool IsAllMsgStopped() const;

private:
    Routine Renew();
};
