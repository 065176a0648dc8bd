#pragma once
// Values the whole game shares, fixed at compile time: identifier counts, parking points, the
// player levels at which features open, colours, tags, and every fixed text the data tables and
// resource names depend on. The tables under data/tables are written for these texts; change one
// here and the tables (and docs/data.md) must change with it.

#include <array>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Vector3.h"
#include "game/state/BodyPartType.h"
#include "game/state/BossExpression.h"
#include "game/state/BossID.h"
#include "game/state/BossSound.h"
#include "game/state/FreeCoinsTaskType.h"
#include "game/state/Language.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/NarratorMessageType.h"
#include "game/state/ObjectiveID.h"
#include "game/state/PowerUpID.h"
#include "game/state/Sound.h"
#include "game/state/StageID.h"
#include "game/state/WeaponCategory.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"
#include "game/state/WoundID.h"

namespace game {

class OrloConst {
public:
    OrloConst() = delete;

    // Member counts; every per-identifier array is sized by one of these.
    static constexpr int powerUpIDCount = engine::EnumCount<PowerUpID>();
    static constexpr int weaponIDCount = engine::EnumCount<WeaponID>();
    static constexpr int weaponPartIDCount = engine::EnumCount<WeaponPartID>();
    static constexpr int weaponCategoryCount = engine::EnumCount<WeaponCategory>();
    static constexpr int stageIDCount = engine::EnumCount<StageID>();
    static constexpr int objectiveIDCount = engine::EnumCount<ObjectiveID>();
    static constexpr int languageCount = engine::EnumCount<Language>();
    static constexpr int bossIDCount = engine::EnumCount<BossID>();
    static constexpr int woundIDCount = engine::EnumCount<WoundID>();
    static constexpr int bodyPartTypeCount = engine::EnumCount<BodyPartType>();
    static constexpr int narratorMessageIDCount = engine::EnumCount<NarratorMessageID>();
    /// Length of the narrator arrays of a new save record; the first save replaces them by
    /// arrays of narratorMessageIDCount entries.
    static constexpr int narratorDefaultCount = engine::EnumCount<NarratorMessageType>();
    static constexpr int freeCoinsTaskTypeCount = engine::EnumCount<FreeCoinsTaskType>();

    /// Where objects are parked out of sight.
    static constexpr engine::Vector3 offScreenPosition{1000.0f, 1000.0f, 0.0f};
    /// Where objects are sent to be gone for good.
    static constexpr engine::Vector3 farAwayPosition{999999.0f, 999999.0f, 999999.0f};

    // Player levels at which features open (each user compares in its own way).
    static constexpr int mapUnlockLevel = 4;
    static constexpr int workshopUnlockLevel = 5;
    static constexpr int objectivesUnlockLevel = 6;
    static constexpr int chestGameUnlockLevel = 7;
    static constexpr int bossDeathAdLevel = 8;
    static constexpr int inGameFreeRewardLevel = 9;
    static constexpr int multiplierUnlockLevel = 11;
    static constexpr int randomWeaponUnlockLevel = 30;

    static constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color halfTransparentWhite{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr engine::Color transparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color coinRewardColor{0.93f, 0.67f, 0.13f, 1.0f};
    static constexpr engine::Color diamondRewardColor{0.33f, 0.65f, 0.77f, 1.0f};
    static constexpr engine::Color heartRewardColor{0.66f, 0.0f, 0.17f, 1.0f};
    static constexpr engine::Color xpRewardColor{0.27f, 0.64f, 0.33f, 1.0f};

    // Collision tags.
    static constexpr std::string_view bossTag = "BossPart";
    static constexpr std::string_view wallTag = "Wall";

    // Row grammar of every data table. The join text puts back the comma that split a quoted
    // field, so a comma inside a quoted text survives.
    static constexpr char quoteCharacter = '"';
    static constexpr char fieldSeparator = ',';
    static constexpr std::string_view rowJoinText = ",";
    /// Slots of a parsed row; a row may hold at most this many fields.
    static constexpr int rowSlotCount = 100;

    // Countdown text: "1d 02:03:04", "00:05:09".
    static constexpr std::string_view timeSeparatorText = ":";
    static constexpr std::string_view zeroPadText = "0";
    static constexpr std::string_view dayWordOneOrTwo = "d ";
    static constexpr std::string_view dayWordThreeOrMore = "d ";
    static constexpr std::string_view negativeSpanText = "--:--:--";

    // Version text. The join text must be "." because the save migration parses the joined
    // text as a number.
    static constexpr std::string_view versionJoinText = ".";
    static constexpr std::string_view versionLogText = "Version text parts: ";
    /// The running game's version text (dot-separated numbers): written into every save and
    /// compared with the saved one, shown in the what's-new title.
    static constexpr std::string_view gameVersion = "2.8";
    /// Replaced by gameVersion in the what's-new title (text 146).
    static constexpr std::string_view whatsNewVersionPlaceholder = "{version}";
    /// Between the what's-new description (text 147) and the new stage's title.
    static constexpr std::string_view whatsNewStageSeparator = " ";

    // Table texts.
    /// A row whose first cell, trimmed, is this text is a comment (every table).
    static constexpr std::string_view tableCommentMarker = "#";
    /// Objective table row that starts the weapon objectives.
    static constexpr std::string_view objectiveSplitMarker = "WEAPON_OBJECTIVES";
    /// Weapon part table: a rare or pirate-only cell equal to this (trimmed) sets the flag.
    static constexpr std::string_view partFlagText = "TRUE";
    /// Stage table: separator of the required-weapon and findable-part lists.
    static constexpr char listSeparator = ';';
    /// Stage table: removed from every list entry, so "Plank; Machete" reads as two names.
    static constexpr std::string_view stageFillerText = " ";
    /// Boss line keys: BossTextID name + this + Language name ("StartUp/English").
    static constexpr std::string_view bossTextKeySeparator = "/";

    // Table resources (names below the data folder, without the file suffix).
    static constexpr std::string_view textTableResource = "tables/texts";
    static constexpr std::string_view weaponTableResource = "tables/weapons";
    static constexpr std::string_view weaponPartTableResource = "tables/weapon_parts";
    static constexpr std::string_view stageTableResource = "tables/stages";
    static constexpr std::string_view bossTableResource = "tables/bosses";
    static constexpr std::string_view bossTextTableResource = "tables/boss_lines";
    static constexpr std::string_view powerUpTableResource = "tables/power_ups";
    static constexpr std::string_view objectiveTableResource = "tables/objectives";
    static constexpr std::string_view rankTableResource = "tables/ranks";
    static constexpr std::string_view narratorTableResource = "tables/narrator_lines";

    // Resource names built from identifier member names.
    static constexpr std::string_view weaponManagerPrefix = "weapons/";
    static constexpr std::string_view weaponManagerSuffix = "Manager";
    static constexpr std::string_view bossPrefabPrefix = "bosses/";
    static constexpr std::string_view stagePrefabPrefix = "stages/";
    static constexpr std::string_view stageInstancePrefix = "Stage";
    static constexpr std::string_view woundPrefabPrefix = "wounds/Wound";
    static constexpr std::string_view soundPathPrefix = "sounds/";
    static constexpr std::string_view bossVoiceSharedPath = "voices/shared/";
    static constexpr std::string_view bossVoiceRoot = "voices/";
    static constexpr std::string_view bossVoiceDefaultSet = "default";
    static constexpr std::string_view bossVoiceSetA = "setA";
    static constexpr std::string_view bossVoiceSetB = "setB";
    static constexpr std::string_view bossVoiceSetSeparator = "/";
    /// BossSound name + this names the cartoon variant of a voice clip.
    static constexpr std::string_view cartoonSoundSuffix = "Toon";

    // Sprite names built from member names: prefix + name + separator + level.
    static constexpr std::string_view spriteNameSeparator = "_";
    static constexpr std::string_view woundSpritePrefix = "wound_";
    static constexpr std::string_view expressionSpritePrefix = "face_";
    static constexpr std::string_view iceBlockSpritePrefix = "iceblock_";

    // Text pieces for assembled interface texts.
    static constexpr std::string_view descriptionPrefix = "";
    static constexpr std::string_view chestTextPieceA = " ";
    static constexpr std::string_view chestTextPieceB = "\n";
    static constexpr std::string_view workshopTextPiece = " ";
    /// Put before every speech-bubble text.
    static constexpr std::string_view bossTextPrefix = "";
    /// The rank speech: text 28 + A + text 29 + B + rank title + prefix + text 119.
    static constexpr std::string_view rankSpeechTextA = ", ";
    static constexpr std::string_view rankSpeechTextB = " ";
    static constexpr std::string_view narratorTextPiece = "";
    static constexpr std::string_view bundleTextPiece = "Stage bundle: ";
    static constexpr std::string_view makerSiteAddress = "https://brakkel.example.com/";

    /// Advertising locations, by where the interstitial is shown.
    static constexpr std::array<std::string_view, 8> adLocationNames{
        "StartUp", "NewServerVersion", "BossKnockOut", "FreeCoins",
        "FreeDiamonds", "ChestGame", "LevelUp", "WorldMap"};
};

}  // namespace game
