#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ai/OrderFixture.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "grid/GridGround.h"
#include "mission/GameManager.h"
#include "planning/ChooseWaypointPath.h"
#include "presentation/cameras/GameCamera.h"
#include "shell/VykInput.h"

// The cells of a path tool's waypoints, in order, as (x, z).
using Cells = std::vector<std::pair<int, int>>;
inline Cells waypointCells(const ChooseWaypointPath& tool) {
    Cells out;
    for (const auto& wp : *tool.waypointPath->waypoints)
        out.emplace_back(wp->placement->cell->xCoordinate, wp->placement->cell->zCoordinate);
    return out;
}

// A small battle in its planning phase, played by the pointer: the tactical camera looks straight down on
// the grid (screen up is +z), the ground takes the pointer's ray, and the battle controller drives the open
// order's tool every frame.
class PlanningTest : public OrderTest {
protected:
    void planningGrid(const std::vector<std::string>& rows) {
        grid(rows);
        grid_->addRoom({{0, 0, grid_->width() - 1, grid_->length() - 1}});
        GridGround::Fit(grid_->manager());
        engine::Object* cameraObject = engine::Object::Create("Battle Camera");
        cameraObject->transform().setPosition(
            {float(grid_->width() - 1) / 2, 14, float(grid_->length() - 1) / 2});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        camera_ = cameraObject->AddComponent<engine::Camera>();
        battle().gameCamera = cameraObject->AddComponent<GameCamera>();
        battle().isFirstTurn = false;
        battle().state = GameManager::GameState::SelectingSoldier;
        RunFrames(2);  // the controller's set-up runs on its first frame
    }

    engine::Vector2 screenOf(engine::Vector3 world) const {
        engine::Vector3 p = camera_->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 screenOf(const GridCell& cell) const { return screenOf(cell.position()); }

    // A quick tap: down and up before the press counts as held.
    void tap(engine::Vector2 screen) {
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, screen});
        RunFrames(2);
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, screen});
        RunFrames(3);
    }
    void tap(const GridCell& cell) { tap(screenOf(cell)); }
    // A press held until it counts (0.15 s), without moving.
    void hold(engine::Vector2 screen) {
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, screen});
        RunFrames(14);
    }
    void hold(const GridCell& cell) { hold(screenOf(cell)); }
    void dragTo(const GridCell& cell) {
        engine::Input::Inject({engine::InputEvent::Type::PointerMove, screenOf(cell)});
        RunFrames(3);
    }
    void release() {
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, {}});
        RunFrames(3);
    }
    // Turns the facing being chosen toward the cell with a held finger, then lets go.
    void turnToward(const GridCell& cell) {
        hold(cell);
        release();
    }

    engine::Camera* camera_ = nullptr;
};
