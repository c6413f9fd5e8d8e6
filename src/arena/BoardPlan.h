// A map's board, drawn in characters. Squares and the edges between them alternate in both directions, and the top line
// is the row furthest from player 1:
//
//     ". .|$"     a wall between the second and third square
//     "-    "     and one below the first
//
// The legend says which piece each character stands for. docs/content.md has the whole story.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arena/Zarn_Tile.h"

namespace engine {
class Template;
}

class TokyoHologramWall;

struct BoardPiece {
    static void Describe(Description<BoardPiece>& type);

    Ref<Template> base;
    // Added to the copy of the template, from the plan's folder of models.
    std::string model;
    // For squares.
    TileType tileType = TileType::normal;
    float turn = 0;
};

struct BoardPlan {
    struct Pieces {
        // In the order of their board indices.
        TileList tiles;
        // In reading order.
        std::vector<Ref<TokyoHologramWall>> hologramWalls;
    };

    static void Describe(Description<BoardPlan>& type);

    std::vector<std::string> lines;
    std::map<std::string, BoardPiece> legend;
    std::string models;
    // Multiplies the colour of every other plain square, which helps to count along diagonals.
    Color checkerTint;

    // Centred on the parent. Throws ContentError.
    Pieces Build(Ref<SceneObject> parent, float pitch) const;

private:
    const BoardPiece& PieceAt(int line, int column) const;
    Ref<SceneObject> Make(const BoardPiece& piece, Ref<SceneObject> parent) const;
    Ref<Zarn_Tile> DressTile(Ref<SceneObject> object, const BoardPiece& piece, int index) const;
};
