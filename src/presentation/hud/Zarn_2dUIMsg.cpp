/*
 * Runs the feed as a queue. SetMsg fills a line, makes it invisible and hands it to the handler,
 * whose Renew routine takes one waiting line at a time, pushes the shown ones up, waits until they
 * stand still and then shows the new one. Each line times its own fade and at its end has the
 * handler remove the oldest.
 */
#include "presentation/hud/Zarn_2dUIMsg.h"

#include <algorithm>

#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/managers/Managers.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/Zarn_GMUI.h"

REGISTER_TYPE(Zarn_2dUIMsg, Component);

void Zarn_2dUIMsg::Describe(Description<Zarn_2dUIMsg>& type) {
    type.Field("moveRange", &Zarn_2dUIMsg::moveRange).Field("showTime", &Zarn_2dUIMsg::showTime);
}

void Zarn_2dUIMsg::SetMsg(MSG2DEventType msgType, int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    if (!player) {
        // The line was already taken from its pool, so it goes back when nobody has this number.
        Zarn_PrefabFactory::S->PushObject(sceneObject->Get<Poolable>());
        return;
    }
    const Ref<Label> label = sceneObject->Get<Label>();
    // Kill, for example, looks up "Feed_Kill". The pattern is known only at run time, which fmt
    // accepts through fmt::runtime.
    label->SetText(fmt::format(fmt::runtime(Localized("Feed_" + EnumName(msgType))), Label::Escape(player->nickName)));
    FitBacking();
    SetColor(kClear);
    Zarn_GMUI::S->msg2dHandler->EntryMsg(this);
}

// The band behind the line keeps red names readable over bright boards. It is the object's first widget, so the text
// is drawn in its rectangle, in the middle, where the band is darkest.
void Zarn_2dUIMsg::FitBacking() {
    // The band fades out towards both ends.
    constexpr float kWidthPerText = 1.4F;
    constexpr float kMargin = 48;
    const Ref<Label> label = sceneObject->Get<Label>();
    // A text 200 wide gets a band of 200 * 1.4 + 48 = 328, unless the label's requested width is
    // smaller.
    sceneObject->Get<Sprite>()->SetWidth(
        std::min(label->NaturalSize(0).x * kWidthPerText + kMargin, label->RequestedSize().x));
}

void Zarn_2dUIMsg::SetColor(const Color& color) {
    sceneObject->Get<Label>()->SetColor(color);
    sceneObject->Get<Sprite>()->SetAlpha(color.a);
}

void Zarn_2dUIMsg::Show() {
    SetColor(kWhite);
    StartDisappear();
}

void Zarn_2dUIMsg::MoveUpStart() {
    // Raised before the routine starts, so that the handler's wait cannot take this line for one
    // at rest.
    isMoving = true;
    StartRoutine(MoveUp());
}

Routine Zarn_2dUIMsg::MoveUp() {
    constexpr float kSpeed = 50;
    const Vector3 target = sceneObject->LocalPosition() + kUp * moveRange;
    // The exact comparison relies on MoveTowards landing on the target. At the default range of 50
    // the way takes about a second.
    while (sceneObject->LocalPosition() != target) {
        sceneObject->SetLocalPosition(MoveTowards(sceneObject->LocalPosition(), target, Time::kStep * kSpeed));
        co_await NextFrame();
    }
    isMoving = false;
}

Routine Zarn_2dUIMsg::Disappear() {
    co_await WaitSeconds(showTime);
    const Color shown = sceneObject->Get<Label>()->GetColor();
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < 1;) {
        SetColor(Lerp(shown, kClear, Time::Since(start)));
        co_await NextFrame();
    }
    // Lines live equally long, so the oldest is this one.
    Zarn_GMUI::S->msg2dHandler->RemoveMsg();
}

REGISTER_TYPE(Zarn_2dUIMsgHandler, Component);

void Zarn_2dUIMsgHandler::Describe(Description<Zarn_2dUIMsgHandler>& type) {
    type.Field("msgInterval", &Zarn_2dUIMsgHandler::msgInterval);
}

void Zarn_2dUIMsgHandler::EntryMsg(Ref<Zarn_2dUIMsg> msg) {
    msgWaitingQueue.push_back(msg);
    // A running Renew finds the new line by itself; a second one beside it would push the shown
    // lines twice.
    if (!isRenewing) RenewMsgStart();
}

void Zarn_2dUIMsgHandler::RemoveMsg() {
    if (msgShowingQueue.empty()) return;
    Zarn_PrefabFactory::S->PushObject(msgShowingQueue.front()->sceneObject->Get<Poolable>());
    msgShowingQueue.pop_front();
}

// True for an empty feed as well, so the first line appears without waiting.
bool Zarn_2dUIMsgHandler::IsAllMsgStopped() const {
    return std::none_of(msgShowingQueue.begin(), msgShowingQueue.end(), [](auto line) { return line->isMoving; });
}

Routine Zarn_2dUIMsgHandler::Renew() {
    isRenewing = true;
    while (!msgWaitingQueue.empty()) {
        for (const Ref<Zarn_2dUIMsg>& line : msgShowingQueue) line->MoveUpStart();
        co_await WaitUntil([this] { return IsAllMsgStopped(); });
        // Added only after the push, so the new line starts at the bottom and is not moved along
        // with the older ones.
        msgShowingQueue.push_back(msgWaitingQueue.front());
        msgWaitingQueue.pop_front();
        msgShowingQueue.back()->Show();
        co_await WaitSeconds(msgInterval);
    }
    isRenewing = false;
}
