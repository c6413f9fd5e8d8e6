/*
 * Works out where the objects of the interface lie on the screen, from the top down. A Node sorts
 * one object's components, Place fits it into the placement it is given, and HandedDown turns the
 * result into what one child starts from. The Collector walks the panels this way and returns what
 * is shown, sorted by depth; the other functions follow one chain or one subtree with the same
 * steps, but without the looks of controls. Placements are worked out anew at each call, and only
 * the roles of component classes are kept.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/graphics/Camera.h"
#include "engine/platform/Application.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

namespace engine::Layout {
namespace {

// What a kind of component is to layout. Worked out once for each class: a layout looks at every component of every
// object it places, often many times a frame, and a dynamic_cast costs much more than a look-up.
struct Roles {
    bool widget = false;
    bool control = false;
    bool blocker = false;
    bool scrollView = false;
    bool anchor = false;
    bool panel = false;
    bool grid = false;
};

const Roles& RolesOf(Component& component) {
    // Elements of an unordered_map stay where they are when it grows. Node::Sort relies on that:
    // it holds one class's roles while it asks for another's.
    static std::unordered_map<const std::type_info*, Roles> known;
    const auto [found, isNew] = known.try_emplace(&typeid(component));
    if (isNew) {
        found->second = {
            .widget = dynamic_cast<Widget*>(&component) != nullptr,
            .control = dynamic_cast<Control*>(&component) != nullptr,
            .blocker = dynamic_cast<Blocker*>(&component) != nullptr,
            .scrollView = dynamic_cast<ScrollView*>(&component) != nullptr,
            .anchor = dynamic_cast<Anchor*>(&component) != nullptr,
            .panel = dynamic_cast<Panel*>(&component) != nullptr,
            .grid = dynamic_cast<Grid*>(&component) != nullptr,
        };
    }
    return found->second;
}

// Does not ask whether the panel is enabled; a disabled one makes its subtree invisible in Place
// instead.
bool HoldsPanel(const SceneObject& object) {
    bool holds = false;
    object.ForEachComponent([&holds](Component& component) { holds = holds || RolesOf(component).panel; });
    return holds;
}

// An object's components, as far as layout cares.
struct Node {
    explicit Node(SceneObject& sceneObject) : object(&sceneObject) {
        sceneObject.ForEachComponent([this](Component& component) { Sort(&component); });
    }

    void Sort(Component* component) {
        const Roles& roles = RolesOf(*component);
        if (roles.widget) {
            widgets.push_back(static_cast<Widget*>(component));
        } else if (roles.control) {
            auto* control = static_cast<Control*>(component);
            // A blocker leaves touches to any other control of its object.
            const bool followsBlocker = !controls.empty() && RolesOf(*controls.back()).blocker;
            // A blocker followed by controls A and B is stored as A, B, blocker, and the Collector
            // picks the first that takes touches.
            controls.insert(controls.end() - (followsBlocker ? 1 : 0), control);
            if (!scrollView && roles.scrollView) scrollView = static_cast<ScrollView*>(control);
        } else {
            if (!anchor && roles.anchor) anchor = static_cast<Anchor*>(component);
            if (!panel && roles.panel) panel = static_cast<Panel*>(component);
            if (!grid && roles.grid) grid = static_cast<Grid*>(component);
        }
    }

    // Further widgets on one object are drawn in this one's rectangle.
    Widget* FirstWidget() const { return widgets.empty() ? nullptr : widgets.front(); }
    int SiblingDepth() const { return widgets.empty() ? 0 : widgets.front()->depth; }
    bool Clips() const { return scrollView || (panel && panel->clip); }

    SceneObject* object;
    std::vector<Widget*> widgets;
    std::vector<Control*> controls;
    Anchor* anchor = nullptr;
    Panel* panel = nullptr;
    Grid* grid = nullptr;
    ScrollView* scrollView = nullptr;
    // Given by the parent's grid.
    std::optional<Rect> cell;
};

bool IsPresent(const SceneObject& object) {
    return object.IsActiveSelf() && !object.IsDoomed();
}

Placement Screen() {
    const Vector2 pixels = Application::ScreenSize();
    const Rect view{Ui::ViewSize() * -0.5F, Ui::ViewSize() * 0.5F};
    return {Affine::Scaling(Vector2(Ui::PixelsPerUnit()), pixels * 0.5F), view, view, {{}, pixels}};
}

// Sides come from the requested size, then from an anchor that holds both opposite edges, and a
// widget's side that is still 0 from its natural size. Anchored 20 from the left and 30 from the
// right of an area 300 wide, it is 250 wide.
Vector2 SizeOf(const Node& node, const Rect& area) {
    const Widget* widget = node.FirstWidget();
    Vector2 size = widget ? widget->RequestedSize() : Vector2();
    if (const Anchor* anchor = node.anchor) {
        if (anchor->left && anchor->right) size.x = std::max(0.0F, area.Size().x - *anchor->left - *anchor->right);
        if (anchor->top && anchor->bottom) size.y = std::max(0.0F, area.Size().y - *anchor->top - *anchor->bottom);
    }
    if (widget && (size.x == 0 || size.y == 0)) {
        const Vector2 natural = widget->NaturalSize(size.x);
        size = {size.x == 0 ? natural.x : size.x, size.y == 0 ? natural.y : size.y};
    }
    return size;
}

// Only x and y of the turned axes are kept, so a turn out of the plane flattens the object: 60
// degrees about the y axis halve its width.
Affine PoseOf(const SceneObject& object, Vector2 origin) {
    const Quaternion& rotation = object.LocalRotation();
    const Vector3& scale = object.LocalScale();
    return {Vector2(rotation * kRight) * scale.x, Vector2(rotation * kUp) * scale.y, origin};
}

// Replaces toScreen altogether, so of the object's pose only position and scale count, and its
// rotation does not show. The node must have a panel.
void PlaceInWorld(const Node& node, Placement& placement) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 position = node.object->Position();
    const Vector3 seen = camera ? camera->WorldToScreen(position) : kZero;
    // Behind the camera, or without one. Past this check the camera is known to exist.
    if (seen.z <= 0) {
        placement.alpha = 0;
        return;
    }
    // The same size at every distance; in PanelSpace::World the panel instead takes the pixels
    // that one unit of the world covers at its position.
    Vector2 scale = Vector2(node.object->LocalScale()) * Ui::PixelsPerUnit();
    if (node.panel->space == PanelSpace::World) {
        const Vector2 oneUp = camera->WorldToScreen(position + camera->sceneObject->Up());
        scale = Vector2(node.object->WorldScale()) * glm::distance(oneUp, Vector2(seen));
    }
    placement.toScreen = Affine::Scaling(scale, seen);
    placement.distance = seen.z;
}

// `outer` is what the parent hands down.
Placement Place(const Node& node, const Placement& outer) {
    Rect area = node.cell.value_or(outer.area);
    if (node.anchor && node.anchor->screen) area = outer.toScreen.Inverse().Around(Screen().clip);

    const Widget* widget = node.FirstWidget();
    const Vector2 pivot = ShareOf(widget ? widget->pivot : Align::Center);
    Vector2 size = SizeOf(node, area);
    Vector2 origin = node.cell ? Vector2() : Vector2(node.object->LocalPosition());
    if (node.anchor) {
        const Rect anchored = node.anchor->Place(area, size, pivot);
        size = anchored.Size();
        // With an anchor the object's own position is an offset from the anchored point; in a cell
        // it is 0.
        origin += anchored.At(pivot);
    } else if (node.cell) {
        if (!widget) size = area.Size();
        // Puts the middle of the widget in the middle of the cell, whatever its pivot.
        origin = area.Center() + size * (pivot - 0.5F);
    }

    Placement placement = outer;
    placement.toScreen = outer.toScreen * PoseOf(*node.object, origin);
    placement.rect = {-size * pivot, size * (1.0F - pivot)};
    // An object with none of these passes on the area it was given, so it can group others without
    // confining them.
    if (widget || node.anchor || node.cell) placement.area = placement.rect;
    if (const Panel* panel = node.panel) {
        placement.alpha *= panel->IsEnabled() ? panel->Alpha() : 0;
        placement.depth += panel->depth;
        placement.sortingOrder += panel->sortingOrder;
        // Last, as it overrides the pose set above.
        if (panel->space != PanelSpace::Screen) PlaceInWorld(node, placement);
    }
    return placement;
}

Placement HandedDown(const Node& node, Placement placement, const SceneObject& child) {
    // The widget's own alpha is not in its placement, only in its children's.
    if (const Widget* widget = node.FirstWidget()) placement.alpha *= widget->Alpha();
    if (node.Clips()) placement.clip = placement.clip.Within(placement.toScreen.Around(placement.area));
    if (const ScrollView* view = node.scrollView; view && view->MovingChild().Get() == &child) {
        // An offset of 30 moves the content 30 units up, or to the left if it scrolls sideways.
        const Vector2 direction = view->axis == Axis::Vertical ? Vector2(0, 1) : Vector2(-1, 0);
        placement.toScreen.origin = placement.toScreen.Point(direction * view->Offset());
    }
    return placement;
}

std::vector<Node> ChildrenOf(const Node& node, const Rect& area) {
    std::vector<Node> children;
    for (const Ref<SceneObject>& child : node.object->Children()) {
        if (IsPresent(*child)) children.emplace_back(*child);
    }
    const int count = static_cast<int>(children.size());
    // Counted after the absent ones are left out, so they leave no gaps in the grid.
    for (int i = 0; node.grid && i < count; ++i) children[i].cell = node.grid->Cell(area, i, count);
    return children;
}

// The cell that ChildrenOf would give, for one child. The child itself counts even while absent:
// with A, a hidden B and C, C has index 1 of 2, but B, when asked for, has index 1 of 3.
std::optional<Rect> CellOf(const SceneObject& child, const Node& parent, const Rect& area) {
    if (!parent.grid) return std::nullopt;
    int index = 0;
    int count = 0;
    for (const Ref<SceneObject>& sibling : parent.object->Children()) {
        if (sibling.Get() == &child) index = count;
        if (sibling.Get() == &child || IsPresent(*sibling)) ++count;
    }
    return parent.grid->Cell(area, index, count);
}

bool HasPanelAbove(const SceneObject& object) {
    return object.Parent() && IsBelowPanel(*object.Parent());
}

class Collector {
public:
    Collector(bool styled, Ref<Control> hovered) : styled_(styled), hovered_(hovered) {}

    std::vector<Shown> Run() {
        for (const Panel* panel : Panel::Running()) {
            SceneObject& object = *panel->sceneObject;
            // Panels below others are reached from the outermost one, and starting from them too
            // would show them twice.
            if (IsPresent(object) && !HasPanelAbove(object)) Visit(Node(object), Screen());
        }
        // Farther ones come first, as the distance is negated. Equal ones keep the order of the
        // walk, parents before children.
        std::stable_sort(shown_.begin(), shown_.end(),
                         [](const Shown& a, const Shown& b) { return Order(a.placement) < Order(b.placement); });
        return std::move(shown_);
    }

private:
    static std::tuple<int, int, float> Order(const Placement& placement) {
        return {placement.depth, placement.sortingOrder, -placement.distance};
    }

    void Visit(const Node& node, const Placement& outer) {
        const Widget* widget = node.FirstWidget();
        Placement placement = Place(node, outer);
        // Alpha is only multiplied on the way down, so the whole subtree can be left out.
        if (placement.alpha * (widget ? widget->Alpha() : 1) < kInvisibleAlpha) return;

        const Look look = LookOf(node);
        placement.toScreen = placement.toScreen * Affine::Scaling(Vector2(look.scale));
        const auto touchable = std::find_if(node.controls.begin(), node.controls.end(),
                                            [](const Control* control) { return control->TakesTouches(); });
        Shown shown{placement, node.widgets, touchable == node.controls.end() ? nullptr : *touchable, look};
        // A disabled widget is not shown, but it still gave the object its size if it came first.
        std::erase_if(shown.widgets, [](const Widget* each) { return !each->IsEnabled(); });
        if (shown.touchable || !shown.widgets.empty()) shown_.push_back(std::move(shown));

        // After the object's own entry is made, so that these reach only the children.
        placement.alpha *= look.contentAlpha;
        if (look.textColor) placement.textColor = look.textColor;
        std::vector<Node> children = ChildrenOf(node, placement.area);
        // The cells are already given, so depth changes the order of showing but not the places in
        // the grid.
        std::stable_sort(children.begin(), children.end(),
                         [](const Node& a, const Node& b) { return a.SiblingDepth() < b.SiblingDepth(); });
        for (const Node& child : children) Visit(child, HandedDown(node, placement, *child.object));
    }

    Look LookOf(const Node& node) const {
        if (!styled_ || node.controls.empty()) return {};
        Control* control = node.controls.front();
        return control->CurrentLook(hovered_.Get() == control);
    }

    bool styled_;
    Ref<Control> hovered_;
    std::vector<Shown> shown_;
};

void GrowBounds(const Node& node, const Placement& outer, std::optional<Rect>& bounds) {
    const auto include = [&bounds](const Rect& rect) { bounds = bounds ? bounds->Joined(rect) : rect; };
    const Placement placement = Place(node, outer);
    if (node.FirstWidget()) include(placement.toScreen.Around(placement.rect));
    // What is clipped cannot stick out, so the children add nothing.
    if (node.Clips()) return;
    for (const Node& child : ChildrenOf(node, placement.area)) {
        if (child.cell) {
            include(placement.toScreen.Around(*child.cell));
        } else {
            // HandedDown would add only alpha, clip and scrolling, and a node that scrolls has
            // already returned.
            GrowBounds(child, placement, bounds);
        }
    }
}

}  // namespace

Placement PlacementOf(Ref<SceneObject> object) {
    // Placing begins at the highest object of the chain up to the top that holds a panel, or else at the top, and
    // goes down the chain from there: each object is looked at once, however deep the interface hangs.
    constexpr std::size_t kUsualDepth = 16;
    std::vector<SceneObject*> chain;
    chain.reserve(kUsualDepth);
    std::optional<std::size_t> highestPanel;
    for (SceneObject* each = &*object; each; each = each->Parent().Get()) {
        // Overwritten on the way up, so the last panel found is the highest.
        if (HoldsPanel(*each)) highestPanel = chain.size();
        chain.push_back(each);
    }
    const std::size_t outermost = highestPanel.value_or(chain.size() - 1);
    Node parent(*chain[outermost]);
    Placement placement = Place(parent, Screen());
    // For the chain button, panel, root, the panel at 1 is placed first and only the button at 0
    // is left for the loop.
    for (std::size_t i = outermost; i-- > 0;) {
        Node node(*chain[i]);
        const Placement outer = HandedDown(parent, placement, *node.object);
        node.cell = CellOf(*node.object, parent, outer.area);
        placement = Place(node, outer);
        parent = std::move(node);
    }
    return placement;
}

// An object that holds a panel itself counts as below it.
bool IsBelowPanel(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        if (HoldsPanel(*each)) return true;
    }
    return false;
}

// One step of PlacementOf, for a caller that already has the parent's placement. The object must
// have a parent.
Placement PlacementBelow(const Placement& parentPlacement, Ref<SceneObject> object) {
    Node node(*object);
    // The outermost panel starts from the screen, whatever its parent's placement.
    if (node.panel && !IsBelowPanel(*object->Parent())) return Place(node, Screen());
    const Node parent(*object->Parent());
    const Placement outer = HandedDown(parent, parentPlacement, *object);
    node.cell = CellOf(*object, parent, outer.area);
    return Place(node, outer);
}

void ForEachPlacement(Ref<SceneObject> object, const std::function<void(SceneObject&, const Placement&)>& visit) {
    const auto walk = [&visit](const auto& self, const Node& node, const Placement& placement) -> void {
        visit(*node.object, placement);
        for (const Ref<SceneObject>& child : node.object->Children()) {
            if (!child->IsActiveSelf()) continue;
            Node below(*child);
            const Placement outer = HandedDown(node, placement, *child);
            below.cell = CellOf(*child, node, outer.area);
            self(self, below, Place(below, outer));
        }
    };
    walk(walk, Node(*object), PlacementOf(object));
}

std::vector<Shown> AllShown() {
    return Collector(false, nullptr).Run();
}

std::vector<Shown> AllShownStyled(Ref<Control> hovered) {
    return Collector(true, hovered).Run();
}

std::optional<Rect> ContentBounds(const ScrollView& view) {
    std::optional<Rect> bounds;
    const Ref<SceneObject> content = view.MovingChild();
    if (content && IsPresent(*content)) {
        // Only the area is given, so the bounds come out in the view's own units and without the
        // scroll offset.
        GrowBounds(Node(*content), {.area = PlacementOf(view.sceneObject).area}, bounds);
    }
    return bounds;
}

}  // namespace engine::Layout
