"""The addresses by which the game asks for sounds, and the sound that answers each."""

ROOT = "Assets/_SFX/"
SOURCE = "ZARN_Soundsource_20200623/"

FOLDERS = {
    "": {"Intro_Eng.mp3": "voice/intro_english", "Intro_Ger.mp3": "voice/intro_german", "Intro_Kor.wav": "voice/intro_korean"},
    "BGMS/": {
        "Lobby.mp3": "music/lobby",
        "TwinCity.mp3": "music/twin_city",
        "Rome.wav": "music/rome",
        "Ruhrgebiet.wav": "music/ruhrgebiet",
        "Tokyo.wav": "music/tokyo",
        "Win.mp3": "music/win",
        "Defeat.mp3": "music/defeat",
    },
    "EmoticonSound/": {
        "Joy.wav": "emoticons/joy",
        "SurpriseHappinessThumbsUp.wav": "emoticons/surprise",
        "SadSurrender.wav": "emoticons/sad",
        "MakeFunOfBoo.wav": "emoticons/taunt",
        "QuestionHi.wav": "emoticons/question",
        "Laugh.wav": "emoticons/laugh",
        "Angry.wav": "emoticons/angry",
    },
    "Field/": {
        "Get_Repair.wav": "effects/repair",
        "powerdown_Tokyowall.wav": "effects/wall_down",
        "powerup_Tokyowall.wav": "effects/wall_up",
    },
    "Module_Sound/": {
        "Anchor.wav": "effects/anchor",
        "ElectricTrapShock.wav": "effects/electric_shock",
        "Grenade.wav": "effects/grenade",
    },
    "SFx_200703/": {
        "Amargeddon.wav": "effects/armageddon",
        "PernerateHit.wav": "effects/pierce",
        "RobotLose.wav": "effects/robot_defeat",
        "RobotVictory.wav": "effects/robot_victory",
    },
    "ZARN_Robot_Attack_Effects/": {"Rorev_ImpactSE.wav": "effects/explosion"},
    "ZARN_SE/": {"01Victory.wav": "effects/victory", "02Lose.wav": "effects/defeat"},
    "etc/": {"RoundOverSound.wav": "effects/round_over"},
    SOURCE: {
        "GetPoint.wav": "effects/coin",
        "character_SPAWN.wav": "effects/spawn",
        "roma_FalingWater.wav": "effects/splash",
        "suddendeath_Balista_Sound.wav": "effects/ballista",
        "suddendeath_Satlite.wav": "effects/satellite",
        "suddendeath_alram.mp3": "effects/sudden_death",
        "suddendeath_factory.mp3": "effects/floor_collapse",
    },
    SOURCE + "BackgroundSound/": {
        "twincity_Background.mp3": "ambience/twin_city",
        "roma_Background.mp3": "ambience/rome",
        "factory_Background.mp3": "ambience/ruhrgebiet",
    },
    SOURCE + "Module/": {
        "module_DODGE.wav": "effects/dodge",
        "module_DUMMY.mp3": "effects/dummy",
        "module_GET_MODULEBOX.wav": "effects/module_box",
        "module_HACKING.mp3": "effects/hacking",
        "module_POWERBEAM.wav": "effects/power_beam",
        "module_REPULSIONBLAST.wav": "effects/repulsion_blast",
        "module_SAWBLADE.mp3": "effects/saw_blade",
        "module_SHIELD HIT.wav": "effects/shield_hit",
        "module_SHOCKWAVE.wav": "effects/shockwave",
        "module_TELEPORT.wav": "effects/teleport",
        "module_TIMEBOMB.mp3": "effects/time_bomb",
    },
}

ADDRESSES = {ROOT + folder + file: sound for folder, files in FOLDERS.items() for file, sound in files.items()}
ADDRESSES["BGMS/Lobby"] = "music/lobby"
