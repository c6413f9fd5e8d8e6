/*
 * Turns a map's character plan into scene objects. Build checks the size of the plan, then looks
 * up each character in the legend, makes a sleeping copy of its piece, places it, dresses it if it
 * is a square, and wakes it. It returns the tiles by board index together with the hologram walls,
 * while the other walls only exist in the scene. A wrong size, an unknown character or a square
 * without a tile throws ContentError, possibly after some objects were made.
 */
#include "arena/BoardPlan.h"

#include <algorithm>

#include "arena/Walls.h"
#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"

namespace {

constexpr int kSide = Zarn_ArenaSetter::kSide;
// Squares plus the edges between them. Were kSide 3, a line would have 5 characters, with its
// middle at index 2.
constexpr int kPlanSide = 2 * kSide - 1;
constexpr int kPlanMiddle = kPlanSide / 2;

}  // namespace

void BoardPiece::Describe(Description<BoardPiece>& type) {
    type.Field("template", &BoardPiece::base)
        .Field("model", &BoardPiece::model)
        .Field("tileType", &BoardPiece::tileType)
        .Field("turn", &BoardPiece::turn);
}

void BoardPlan::Describe(Description<BoardPlan>& type) {
    type.Field("lines", &BoardPlan::lines)
        .Field("legend", &BoardPlan::legend)
        .Field("models", &BoardPlan::models)
        .Field("checkerTint", &BoardPlan::checkerTint);
}

BoardPlan::Pieces BoardPlan::Build(Ref<SceneObject> parent, float pitch) const {
    // Used for the list of lines and for each line in it, so every index used below is in range.
    const auto isWhole = [](const auto& sequence) { return sequence.size() == kPlanSide; };
    if (!isWhole(lines) || !std::ranges::all_of(lines, isWhole)) {
        throw ContentError(fmt::format("a board's plan needs {0} lines of {0} characters", kPlanSide));
    }

    Pieces pieces;
    pieces.tiles.resize(Zarn_ArenaSetter::kTileCount);
    // Squares are made in the order of their board indices, which is then the order that physics queries report.
    for (int line = kPlanSide - 1; line >= 0; --line) {
        // Lines are built from the bottom up, but the walls are wanted in reading order. Each line
        // therefore inserts at the front, pushing the walls of lower lines back, and moves on
        // within its own line from left to right.
        auto nextWall = pieces.hologramWalls.begin();
        for (int column = 0; column < kPlanSide; ++column) {
            const bool isSquare = line % 2 == 0 && column % 2 == 0;
            // A space means no wall on an edge. On a square it is looked up like any other
            // character, so every board index gets a tile or an error.
            if (!isSquare && lines[line][column] == ' ') continue;

            const BoardPiece& piece = PieceAt(line, column);
            const Ref<SceneObject> object = Make(piece, parent);
            const Vector3 halfSteps(column - kPlanMiddle, 0, kPlanMiddle - line);
            object->SetLocalPosition(object->LocalPosition() + halfSteps * (pitch / 2));
            if (isSquare) {
                const int index = (kSide - 1 - line / 2) * kSide + column / 2;
                pieces.tiles[index] = DressTile(object, piece, index);
            } else if (const Ref<TokyoHologramWall> wall = object->Get<TokyoHologramWall>()) {
                // Inserting can invalidate the old iterator, so it is replaced by the one
                // returned, moved past the new wall.
                nextWall = pieces.hologramWalls.insert(nextWall, wall) + 1;
            }
            // Woken only now, so that the piece's components start with their place, model and
            // tile type already set.
            object->SetActive(true);
        }
    }
    return pieces;
}

const BoardPiece& BoardPlan::PieceAt(int line, int column) const {
    const std::string mark(1, lines[line][column]);
    const auto entry = legend.find(mark);
    if (entry == legend.end()) {
        throw ContentError(fmt::format("line {} of the board's plan: '{}' is not in the legend", line + 1, mark));
    }
    return entry->second;
}

Ref<SceneObject> BoardPlan::Make(const BoardPiece& piece, Ref<SceneObject> parent) const {
    const Ref<SceneObject> object = piece.base->InstantiateAsleep(parent);
    if (!piece.model.empty()) BuildModel(*object, models + piece.model);
    object->SetLocalRotation(Euler(0, piece.turn, 0));
    return object;
}

Ref<Zarn_Tile> BoardPlan::DressTile(Ref<SceneObject> object, const BoardPiece& piece, int index) const {
    const Ref<Zarn_Tile> tile = object->Get<Zarn_Tile>();
    if (!tile) throw ContentError(fmt::format("square {} of the board's plan is not a tile", index));
    object->name = fmt::format("Tile {}", index);
    tile->tileType = piece.tileType;
    // Special squares keep the turn from the legend and their own colours.
    if (piece.tileType != TileType::normal) return tile;

    // Uneven quarter turns keep the wear on the floor from forming a pattern.
    object->SetLocalRotation(Euler(0, 90.0F * static_cast<float>((index * 7 + index / 5) % 4), 0));
    if (index % 2 == 1) {
        for (const Ref<MeshRenderer>& renderer : object->GetAllInChildren<MeshRenderer>()) {
            renderer->MainMaterial().color = checkerTint;
        }
    }
    return tile;
}
