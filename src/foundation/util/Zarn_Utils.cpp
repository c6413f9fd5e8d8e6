/*
 * Tests directions against the board's eight, converts vectors to text and back, sorts product IDs
 * into shop kinds, shortens counts and picks names and tiles. The direction tests share the angle
 * limit in IsAlong, and the gold and diamond labels share CountLabel. Both random picks draw from
 * Random::Rules.
 */
#include "foundation/util/Zarn_Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "foundation/managers/Managers.h"
#include "wire/ItemIds.h"
#include "wire/MapTiles.h"
#include "wire/Protocol.h"

namespace Zarn_Utils {
namespace {

class KillbotNames : public DataAsset {
public:
    static void Describe(Description<KillbotNames>& type) { type.Field("candidates", &KillbotNames::candidates); }

    std::map<RobotType, std::vector<std::string>> candidates;
};
REGISTER_TYPE(KillbotNames, DataAsset);

bool IsAlong(Heading dir, const Vector3& reference) {
    // Neighbouring board directions are 45 degrees apart, so there are gaps between them: a
    // heading 20 degrees off forward matches none.
    return Angle(dir.direction, reference) < offset;
}

std::string OneDecimal(float value) {
    const std::string text = fmt::format("{:.1f}", value);
    // A small negative such as -0.04 rounds to "-0.0", and the sign is dropped here.
    return text == "-0.0" ? "0.0" : text;
}

// Takes one number, and the comma after it, off the front.
float TakeNumber(std::string_view& text) {
    std::string_view piece = text.substr(0, text.find(','));
    // The last number has no comma after it, so the minimum keeps the cut within the text. Once
    // the text is used up the piece is empty and fails to parse, which is how a text with two
    // numbers gets refused.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    while (piece.ends_with(' ')) piece.remove_suffix(1);

    float number = 0;
    const char* end = piece.data() + piece.size();
    const std::from_chars_result read = std::from_chars(piece.data(), end, number);
    // Parsing must reach the end of the piece, so "1.5x" is refused. from_chars also accepts "inf"
    // and "nan", which the last test turns away.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) {
        throw FrameError("a direction is not three numbers");
    }
    return number;
}

std::string CountLabel(double count) {
    constexpr double kUnitStep = 100000;
    int unit = -1;
    // The count in steps of the label's fifth decimal. Cutting this, and not the quotient, keeps the digits exact.
    double steps = std::trunc(count * kUnitStep);
    // Each pass divides by 100000 and moves on one letter: 250000 starts as 25000000000 steps,
    // becomes 250000 after one pass and prints as "2.5a". Without the isfinite test an infinite
    // count would loop forever. A negative count never enters the loop and gets no letter.
    for (; std::isfinite(steps) && steps >= kUnitStep * kUnitStep; ++unit) steps = std::trunc(steps / kUnitStep);
    return fmt::format("{:.7g}{}", steps / kUnitStep, GetUnitString(unit));
}

}  // namespace

bool IsForward(Heading dir) {
    return IsAlong(dir, kForward);
}
bool IsBackward(Heading dir) {
    return IsAlong(dir, kBack);
}
bool IsRight(Heading dir) {
    return IsAlong(dir, kRight);
}
bool IsLeft(Heading dir) {
    return IsAlong(dir, kLeft);
}
bool IsForwardRight(Heading dir) {
    return IsAlong(dir, kForward + kRight);
}
bool IsForwardLeft(Heading dir) {
    return IsAlong(dir, kForward + kLeft);
}
bool IsBackRight(Heading dir) {
    return IsAlong(dir, kBack + kRight);
}
bool IsBackLeft(Heading dir) {
    return IsAlong(dir, kBack + kLeft);
}

std::string Vector3ToString(const Vector3& vector) {
    return fmt::format("({}, {}, {})", OneDecimal(vector.x), OneDecimal(vector.y), OneDecimal(vector.z));
}

Vector3 StringToVector3(std::string_view sVector) {
    if (sVector.starts_with('(') && sVector.ends_with(')')) sVector = sVector.substr(1, sVector.size() - 2);
    // Braces evaluate from left to right, so the calls, each of which shortens sVector, fill x, y
    // and z in turn. Parentheses would not promise that order. A fourth number would stay unread.
    return {TakeNumber(sVector), TakeNumber(sVector), TakeNumber(sVector)};
}

EShopPurchase GetEShopPurchaseWithId(int id) {
    constexpr int kRangeSize = 1000000;
    // It would be the last of the packages.
    constexpr int kNoEmoticon = static_cast<int>(EmoticonType::None);
    constexpr std::pair<int, EShopPurchase> kRanges[] = {
        {ItemId::kFirstBattery, EShopPurchase::Battery},   {ItemId::kFirstDiamond, EShopPurchase::Diamond},
        {ItemId::kFirstSkins[0], EShopPurchase::Skin},     {ItemId::kFirstGold, EShopPurchase::Gold},
        {ItemId::kBatteryPackage, EShopPurchase::Package},
    };
    // Emoticons are taken first and have no upper limit, unlike the ranges below.
    if (id >= ItemId::kFirstEmoticon) return EShopPurchase::Emoticon;
    for (const auto& [first, kind] : kRanges) {
        if (id >= first && id < first + kRangeSize && id != kNoEmoticon) return kind;
    }
    Log::Info("EShopPurchase Type Error!");
    return EShopPurchase::EShopPurchase;
}

std::string GetItemNameByIDType(int id) {
    return Localized(std::to_string(id));
}

std::string GetUnitString(int unit) {
    constexpr std::string_view kUnitString = "abcdefghijklmnopqrstuvwxyz";
    // A unit above 25 or below -1 makes at throw std::out_of_range.
    return unit == -1 ? std::string() : std::string(1, kUnitString.at(unit));
}

std::string GetGoldCountLabel(double count) {
    return CountLabel(count);
}

std::string GetDiamondCountLabel(double count) {
    return CountLabel(count);
}

std::string GetRandomKillbotName(RobotType robotType) {
    // A robot type without an entry in the asset makes at throw std::out_of_range.
    return Random::Rules().Pick(Content::Load<KillbotNames>("data/KillbotNames")->candidates.at(robotType));
}

const std::vector<int>& GetAmargeddonExceptionTile(int round, Define::MapType mapType) {
    return MapTiles::ArmageddonExceptions(round, mapType);
}

int GetAmargeddonTile(int roundNumber, Define::MapType mapType) {
    return Random::Rules().Pick(MapTiles::ArmageddonTargets(roundNumber, mapType));
}

int GetVPTileNumberBySurfaceNumber(Define::MapType mapType, int number) {
    const auto tiles = MapTiles::CoinTiles(mapType);
    // Surfaces count from 1 and the array from 0, so surface 1 reads element 0. A map without coin
    // tiles takes the error path too.
    if (tiles && number >= 1 && number <= MapTiles::kCoinTileCount) return (*tiles)[number - 1];
    Log::Error("GetVPTileNumberBySurfaceNumber Error");
    return -1;
}

}  // namespace Zarn_Utils
