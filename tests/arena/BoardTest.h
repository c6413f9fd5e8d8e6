// A map's scene by itself, with no match around it.
#pragma once

#include <vector>

#include "arena/Zarn_ArenaSetter.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

// Loads a map's scene by the name of its MapType member and lets tests address the board by tile
// index. Call Load first: the other helpers reach the board through its static S.
class BoardTest : public EngineTest {
protected:
    static constexpr float kStandingHeight = 2.22F;

    void Load(MapType map) {
        const SceneLoad load = Scenes::Load("Assets/_Scenes/" + EnumName(map));
        // A failed ASSERT leaves only Load; the test that called it goes on.
        ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
        Step();
    }

    static Zarn_ArenaSetter& Board() { return *Zarn_ArenaSetter::S; }
    static Ref<Zarn_Tile> Tile(int index) { return Board().GetTileByIdx(index); }
    // Where a robot on this tile has its feet.
    static Vector3 On(int index) { return WithY(Tile(index)->Position(), kStandingHeight); }

    // The inverse of Tile: on a side of 9, x 7 and y 3 give 66.
    static int IndexOf(Ref<Zarn_Tile> tile) {
        const Zarn_Tile::TilePosInArena square = Board().GetTilePos(tile);
        return square.x * Zarn_ArenaSetter::kSide + square.y;
    }

    // Keeps the order of the list.
    static std::vector<int> Indices(const TileList& tiles) {
        std::vector<int> indices;
        for (const Ref<Zarn_Tile>& tile : tiles) indices.push_back(IndexOf(tile));
        return indices;
    }
};
