/*
 * Finds a robot's sound clips by name and plays them at the player's stored sound volume times a
 * factor. One table of names and members serves both Describe and ClipNamed, so a clip added there
 * can be set in content and found by name alike.
 */
#include "presentation/sound/Zarn_RobotAudioController.h"

#include "engine/content/Description.h"
#include "foundation/options/LocalSettings.h"

namespace {

struct NamedClip {
    const char* name;
    // A pointer to member, not to a clip, so one constant table serves every robot's controller.
    Ref<AudioClip> Zarn_RobotAudioController::*clip;
};

constexpr NamedClip kClips[] = {
    {"attack", &Zarn_RobotAudioController::attack},
    {"movement", &Zarn_RobotAudioController::movement},
    {"dodge", &Zarn_RobotAudioController::dodge},
    {"death", &Zarn_RobotAudioController::death},
    {"victory", &Zarn_RobotAudioController::victory},
    {"lose", &Zarn_RobotAudioController::lose},
    {"hit", &Zarn_RobotAudioController::hit},
    {"stun", &Zarn_RobotAudioController::stun},
    {"select", &Zarn_RobotAudioController::select},
    {"guard", &Zarn_RobotAudioController::guard},
    {"doubleAttack", &Zarn_RobotAudioController::doubleAttack},
};

}  // namespace

REGISTER_TYPE(Zarn_RobotAudioController, Component);

void Zarn_RobotAudioController::Describe(Description<Zarn_RobotAudioController>& type) {
    for (const NamedClip& named : kClips) type.Field(named.name, named.clip);
    type.Operation("ModelSoundPlay", &Zarn_RobotAudioController::ModelSoundPlay);
}

void Zarn_RobotAudioController::SetVolumeMult(float mult) const {
    // Reads the stored volume at each call, so a changed setting takes effect from the next sound.
    // The source keeps the result until the next call.
    audio->SetVolume(LocalSettings::SoundVolume() * mult);
}

void Zarn_RobotAudioController::PlayOneShot(Ref<AudioClip> clip, float VolumeMult) const {
    SetVolumeMult(VolumeMult);
    audio->PlayOneShot(clip);
}

Ref<AudioClip> Zarn_RobotAudioController::ClipNamed(std::string_view clipName) const {
    // "win" is a second name for the victory clip, which the table lists as "victory".
    if (clipName == "win") return victory;
    for (const NamedClip& named : kClips) {
        if (clipName == named.name) return this->*named.clip;
    }
    return nullptr;
}
