// Board directions, product IDs, count labels and the maps' tile tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Common.h"
#include "foundation/Define.h"

namespace Zarn_Utils {

// A direction counts as a board direction when it is less than this many degrees off. A zero vector counts as all.
constexpr float offset = 10;

// A direction, or the one that an object faces.
struct Heading {
    Heading(const Vector3& direction) : direction(direction) {}
    Heading(Ref<SceneObject> object) : direction(object->Forward()) {}

    Vector3 direction;
};

bool IsForward(Heading dir);
bool IsBackward(Heading dir);
bool IsRight(Heading dir);
bool IsLeft(Heading dir);
bool IsForwardRight(Heading dir);
bool IsForwardLeft(Heading dir);
bool IsBackRight(Heading dir);
bool IsBackLeft(Heading dir);

// "(0.7, 0.0, -0.7)", with a point in every locale.
std::string Vector3ToString(const Vector3& vector);
// The parentheses are optional. Throws FrameError unless the text begins with three finite numbers.
Vector3 StringToVector3(std::string_view sVector);

EShopPurchase GetEShopPurchaseWithId(int id);
std::string GetItemNameByIDType(int id);

// Nothing for -1, "a" for 0, and so on.
std::string GetUnitString(int unit);
// One unit letter for each division by 100000: 250000 is "2.5a".
std::string GetGoldCountLabel(double count);
std::string GetDiamondCountLabel(double count);

std::string GetRandomKillbotName(RobotType robotType);

// The tiles that an armageddon strike never aims at.
const std::vector<int>& GetAmargeddonExceptionTile(int round, Define::MapType mapType);
int GetAmargeddonTile(int roundNumber, Define::MapType mapType);
// For a surface from 1 to 6; -1 otherwise.
int GetVPTileNumberBySurfaceNumber(Define::MapType mapType, int number);

}  // namespace Zarn_Utils
