// What match logic can ask the HUD to say.
#pragma once

// Lines of the feed. The members' names are part of the translation keys.
enum class MSG2DEventType {
    Kill,
    KillSelf,
    FallSelf,
    DeadToPlayer,
    DeadToTrap,
    UseDodge,
    UseSteeringNozzle,
    UseRepulsionBlast,
    UseTeleport,
    UseCrossFire,
    UseGrenade,
    UseTimeBomb,
    UsePowerBeam,
    UseSawBlade,
    UseShockWave,
    UseDoubleAttack,
    UsePernerate,
    UseAnchor,
    UseBomb,
    UseShield,
    UseHacking,
    UseEMP,
    UseDummy,
    UseAmargeddon,
};

// Messages that float up from a robot.
enum class MSG3DEventType { PointUp, PointDown, hpUp, hpDown, Miss, NoPoint };

// Guide texts and, from Victory on, banners.
enum class GuideMSGType {
    RobotSetup,
    WaitPlaceOtherPlayerRobot,
    BehaviourSelect,
    RangeSelect,
    Synchronization,
    SynchronizationWait,
    Victory,
    Defeat,
    RoundEnd,
    SuddenDeath,
};
