// The cells of a list of players. A Cell has a `nickName` and SetInfo(ProfileData).
#pragma once

#include <vector>

#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"

template <class Cell>
class ProfileRows {
public:
    // `emptyNote` is shown in place of a list with nobody in it.
    void Init(Ref<Component> window, Ref<SceneObject> root, Ref<SceneObject> emptyNote) {
        window_ = window;
        root_ = root;
        emptyNote_ = emptyNote;
    }

    // Takes over from a rebuild that is still under way.
    void Rebuild(Zarn_PlayerData::Profiles profiles) {
        rebuild_.Stop();
        emptyNote_->SetActive(profiles.empty());
        rebuild_ = window_->StartRoutine(Fill(std::move(profiles)));
    }

    bool IsPending() const { return rebuild_.IsPending(); }
    const std::vector<Ref<Cell>>& Cells() const { return cells_; }

private:
    Routine Fill(Zarn_PlayerData::Profiles profiles) {
        co_await arriving_;
        TakeArrival();
        // A cell that is still right stays, so that a refresh neither flickers nor swallows a touch.
        std::size_t filled = 0;
        for (const auto& [nickname, profile] : profiles) {
            if (filled < cells_.size() && cells_[filled]->nickName != nickname) DropFrom(filled);
            if (filled == cells_.size()) {
                arriving_ = Managers::UI().MakeSubItemAsync<Cell>(root_);
                co_await arriving_;
                // The list goes on without a player whose cell fails to load.
                if (!TakeArrival()) {
                    Log::Error("The cell of {} could not be loaded", nickname);
                    continue;
                }
            }
            cells_.at(filled++)->SetInfo(profile);
        }
        DropFrom(filled);
    }

    // False when no cell has come.
    bool TakeArrival() {
        const Ref<Cell> cell = std::exchange(arriving_, {}).Get();
        if (!cell) return false;
        if (!cell->isInit) cell->Init();
        cells_.push_back(cell);
        return true;
    }

    void DropFrom(std::size_t first) {
        for (; cells_.size() > first; cells_.pop_back()) {
            Managers::Resource().DestoryAndRelease(cells_.back()->sceneObject);
        }
    }

    Ref<Component> window_;
    Ref<SceneObject> root_, emptyNote_;
    std::vector<Ref<Cell>> cells_;
    Loading<Cell> arriving_;
    RoutineHandle rebuild_;
};
