#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "grid/CharacterPlacement.h"

class CharacterPlacementPath;
class Choice;
class CurvedPath;
class GameManager;
class PathNodeGraphic;
class PlayerCharacter;

// A soldier's order for one turn. The battle controller builds it when an order kind is picked; its planning
// tool (`choice`) lays it on the grid and, once confirmed, fills the order's plan and calls assignAI, which
// builds the soldier's controller for the turn. When the action phase starts every confirmed order runs
// execute once.
//
// An order can also be laid from a finished plan without a tool (tests, the headless player's orders file):
// fill the plan (layPath, or the subclass's own targets) and confirm; with no tool, confirm builds the
// controller from what was laid.
//
// The soldier owns his orders (PlayerCharacter::adoptOrder); everything else holds them by Ref.
//
// Built with a `PlanningTool`, an order builds its planning tool too (the player lays it in the battle's
// planning phase); the copy of such an order builds its tool from the old one, so the last plan is offered
// again.
struct PlanningTool {
    explicit PlanningTool(GameManager& planningIn) : battle(&planningIn) {}
    GameManager* battle;
};

class Tactic : public engine::Trackable {
public:
    explicit Tactic(PlayerCharacter& person);
    // The copy form: the new order takes the old one's soldier; subclasses copy their plan.
    Tactic(const Tactic& old);
    Tactic& operator=(const Tactic&) = delete;
    ~Tactic() override;

    // Exactly one entry: the soldier who carries the order out.
    std::vector<engine::Ref<PlayerCharacter>> targetFriendlies;
    // Empty until a route is laid; then one entry, the route with a facing at each cell, and its spline.
    std::vector<std::shared_ptr<CharacterPlacementPath>> paths;
    std::vector<std::shared_ptr<CurvedPath>> curvedPaths;
    // The planning tool, none when the order was laid from a plan (and for orders without a tool).
    std::shared_ptr<Choice> choice;
    // The battle whose planning built the order with its tool (its copies keep it); the tool plans in it.
    engine::Ref<GameManager> battle;
    bool allChoicesMade = false;
    // Waypoint markers of the confirmed path; present for path and throw orders.
    bool hasGraphics = false;
    std::vector<engine::Ref<PathNodeGraphic>> graphics;

    PlayerCharacter* person() const;

    virtual void execute() {}
    virtual void executeLoop() {}
    virtual void cancel();
    virtual void confirm(bool confirmAudio);
    virtual void doneChoices() {}
    virtual void assignAI() {}
    // Hands back the markers the order still shows as it is dropped: a plan replaced by another before it
    // was carried out would keep them in the scene for good.
    virtual void releaseVisuals() {}

    void startChoices();
    void makeChoices();
    // Whether confirming now is legal: the tool's say, or, without a tool, true.
    bool legalToConfirm() const;

    // The breaching place of an order built for a soldier who stands outside the building: his route must
    // go there first, facing this way, before anything else is laid.
    std::optional<CharacterPlacement> secondWaypoint;

    // Lays a finished route as the order's plan (as a confirmed path tool would): the route, its spline,
    // and a claim on its last cell. With a breaching place the route is joined to it: from the soldier's
    // cell to the breaching place (facing as asked), then on to the laid route's cells.
    void layPath(std::shared_ptr<CharacterPlacementPath> path);

protected:
    // Makes the tool the order's own: it drives it and the tool writes back into it.
    template <class Tool>
    void adoptTool(std::shared_ptr<Tool>& field, std::shared_ptr<Tool> tool) {
        field = tool;
        choice = tool;
        attachTool(*choice);
    }
    template <class Tool>
    void adoptTool(std::shared_ptr<Tool>& field, std::shared_ptr<Tool> tool, PlanningTool planning) {
        plannedIn(planning);
        adoptTool(field, std::move(tool));
    }

private:
    void attachTool(Choice& tool);
    void plannedIn(PlanningTool planning);
    std::shared_ptr<CharacterPlacementPath> throughSecondWaypoint(const CharacterPlacementPath& laid) const;
};
