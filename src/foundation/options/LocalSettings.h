// Every key that the game keeps in the settings store, and the values that are read all over.
#pragma once

#include <string>

#include "engine/storage/Settings.h"
#include "foundation/Define.h"

namespace SettingKey {

constexpr const char* kSoundVolume = "Zarn_SoundVolume";
constexpr const char* kMusicVolume = "Zarn_MusicVolume";
constexpr const char* kLoginType = "Zarn_LoginType";
constexpr const char* kTutorialDone = "Zarn_TutorialDone";
constexpr const char* kTrainingMode = "Zarn_TrainingMode";
constexpr const char* kShopEnterKey = "Zarn_ShopEnterKey";
constexpr const char* kTosAgreement = "TOS_Agreement";
constexpr const char* kSelectedRobot = "SELECTED_ROBOT";
constexpr const char* kSelectedMap = "SELECTED_MAP";
constexpr const char* kCustomRoomID = "CustomRoomID";
constexpr const char* kCustomRoomMySlotNumber = "CustomRoomMySlotNumber";
constexpr const char* kCurInvitedRoomID = "CurInvitedRoomID";
constexpr const char* kCurInvitedRoomHost = "CurInvitedRoomHost";
constexpr const char* kCurInvitedRoomSeatIdx = "CurInvitedRoomSeatIdx";
constexpr const char* kProfilePictureInfo = "ProfilePictureInfo";
constexpr const char* kIsCustomGame = "isCustomGame";
// A credential: it is kept in the SecureStore, never in the settings.
constexpr const char* kAppleSignIn = "APPLE_SIGNIN";

std::string EmoticonSlot(int slotNumber);
// Holds an index into that robot's skin list.
std::string Skin(RobotType type);

}  // namespace SettingKey

namespace LocalSettings {

// The room and the seat when there is no custom room.
constexpr int kNoRoom = -1;

// A stored value that names no robot or map counts as the first.
RobotType SelectedRobot();
Define::MapType SelectedMap();
int SkinIndex(RobotType type);

int CustomRoomID();
int CustomRoomMySlotNumber();
float SoundVolume();
float MusicVolume();

// Also the credential in the SecureStore.
void DeleteAll();

}  // namespace LocalSettings
