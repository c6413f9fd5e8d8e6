/*
 * Builds the settings keys that depend on a number or a robot, and reads stored values with a
 * fallback for those that are missing or out of range.
 */
#include "foundation/options/LocalSettings.h"

#include "engine/storage/SecureStore.h"
#include "foundation/Common.h"

std::string SettingKey::EmoticonSlot(int slotNumber) {
    return fmt::format("Zarn_EmoticonSetupSlot{}", slotNumber);
}

std::string SettingKey::Skin(RobotType type) {
    // The robot's enum name is part of the key, so renaming it loses the skin index stored under
    // the old name.
    return fmt::format("{}_skin", EnumName(type));
}

namespace LocalSettings {

RobotType SelectedRobot() {
    const int stored = Settings::GetInt(SettingKey::kSelectedRobot);
    // Checked before the cast, since callers may use the result as an index; Max itself is
    // refused.
    return stored >= 0 && stored < static_cast<int>(RobotType::Max) ? static_cast<RobotType>(stored) : RobotType::Zarn;
}

Define::MapType SelectedMap() {
    return EnumFromNumber<MapType>(Settings::GetInt(SettingKey::kSelectedMap)).value_or(MapType::TwinCity);
}

int SkinIndex(RobotType type) {
    return Settings::GetInt(SettingKey::Skin(type));
}

int CustomRoomID() {
    return Settings::GetInt(SettingKey::kCustomRoomID, kNoRoom);
}

int CustomRoomMySlotNumber() {
    return Settings::GetInt(SettingKey::kCustomRoomMySlotNumber, kNoRoom);
}

float SoundVolume() {
    return Settings::GetFloat(SettingKey::kSoundVolume, 1);
}

float MusicVolume() {
    return Settings::GetFloat(SettingKey::kMusicVolume, 1);
}

void DeleteAll() {
    Settings::DeleteAll();
    // The credential lives in a separate store, which clearing the settings does not reach.
    SecureStore::Delete(SettingKey::kAppleSignIn);
}

}  // namespace LocalSettings
