/*
 * Loads screens, popups and widgets, fits a component to each and puts it in the scene.
 * Asynchronous requests all pass through Load, which throws away whatever arrives after a Clear.
 * Popups form a stack whose front is the top one, and order_ supplies their panel depths. Screens
 * form a separate stack whose back is the one shown, and must be loaded before StackScreen can
 * show them.
 */
#include "foundation/managers/UIManager.h"

#include <algorithm>

#include "engine/ui/Panel.h"
#include "foundation/managers/Managers.h"

namespace {

constexpr int kDepthPerPopup = 10;
constexpr int kScreenSortingOrder = 1;

Ref<Panel> PanelOf(Ref<UI_Popup> popup) {
    return popup->sceneObject->GetOrAdd<Panel>();
}

void PlaceUnder(Ref<SceneObject> parent, Ref<SceneObject> go) {
    go->SetParent(parent, Keep::LocalPose);
    go->SetLocalPosition(kZero);
    go->SetLocalScale(kOne);
}

// Screens that were made at once, or by hand, hold no load.
void Discard(Ref<SceneObject> go) {
    if (!Content::ReleaseInstance(go)) go->Destroy();
}

}  // namespace

Ref<SceneObject> UIManager::Root() {
    constexpr const char* kName = "UI Root";
    const Ref<SceneObject> root = Scenes::Find(kName);
    return root ? root : SceneObject::Create(kName);
}

Ref<SceneObject> UIManager::PopupRoot() {
    const Ref<SceneObject> root = Scenes::Find("Popup Root");
    return root ? root : Root();
}

// `place` gets an empty object when the load has failed.
Loading<Component> UIManager::Load(const std::string& key, std::function<Ref<Component>(Ref<SceneObject>)> place) {
    auto loading = Loading<Component>::Begin();
    Managers::Resource().InstantiateAsync(key, this,
                                          [this, loading, place, askedAt = clearCount_](Ref<SceneObject> go) {
                                              Ref<Component> placed;
                                              // clearCount_ was copied when the load was asked
                                              // for. If Clear has run since, the counts differ,
                                              // the object is never placed and is discarded below.
                                              // The caller's handle still completes, with an empty
                                              // result, so nobody waits forever.
                                              if (askedAt == clearCount_)
                                                  Guarded("screen", [&] { placed = place(go); });
                                              if (go && !placed) Discard(go);
                                              loading.Complete(placed);
                                          });
    return loading;
}

Loading<Component> UIManager::LoadPopup(const std::string& name, Fitter fit, bool isAddTop, bool ignoreBackBtn) {
    // A popup is open or loading at most once per name; a repeated request gets an empty handle.
    if (loadingPopups_.contains(name) || HasPopup(name)) return {};
    loadingPopups_.insert(name);
    return Load("UI/Popup/" + name, [this, name, fit, isAddTop, ignoreBackBtn](Ref<SceneObject> go) -> Ref<Component> {
        // Comes before the failure test, so a popup whose load failed can be asked for again.
        loadingPopups_.erase(name);
        if (!go) return nullptr;
        go->name = name;
        const Ref<UI_Popup> popup = fit(go).As<UI_Popup>();
        StackPopup(popup, isAddTop);
        PlaceUnder(PopupRoot(), go);
        // The layer comes from the new parent, so this must follow PlaceUnder.
        go->SetLayerWithChildren(go->Parent()->layer);
        popup->ignoreBackBtn = ignoreBackBtn;
        return popup;
    });
}

void UIManager::StackPopup(Ref<UI_Popup> popup, bool isAddTop) {
    ForgetDestroyedPopups();
    if (isAddTop || popupStack_.empty()) {
        popupStack_.insert(popupStack_.begin(), popup);
        return;
    }
    popupStack_.insert(popupStack_.begin() + 1, popup);
    // The newcomer takes the top popup's depth and the top one moves up. With the top at 20 and
    // order_ at 30, the newcomer gets 20, the top gets 30 and order_ becomes 31.
    PanelOf(popup)->depth = std::exchange(PanelOf(popupStack_.front())->depth, order_++);
}

Ref<Component> UIManager::MakePopup(const std::string& name, Fitter fit) {
    const Ref<Component> popup = Make("UI/Popup/" + name, fit, PopupRoot());
    if (popup) popupStack_.push_back(popup.As<UI_Popup>());
    return popup;
}

// Without sorting, the panel gets the fixed order of screens. With it, the popup must already be
// in the stack, or nothing changes.
void UIManager::SetCanvas(Ref<SceneObject> go, bool sort) {
    const Ref<Panel> panel = Util::GetOrAddComponent<Panel>(go);
    if (!sort) {
        panel->sortingOrder = kScreenSortingOrder;
        return;
    }
    ForgetDestroyedPopups();
    if (std::ranges::find(popupStack_, go->Get<UI_Popup>()) == popupStack_.end()) return;
    panel->depth = order_ - 1;
    // Written second, so the top popup wins even when it is the one passed in. With order_ at 30,
    // a lower popup gets 29 and the top 30; if both are the same popup it ends at 30. order_ then
    // becomes 40.
    PanelOf(popupStack_.front())->depth = order_;
    order_ += kDepthPerPopup;
}

bool UIManager::HasPopup(std::string_view name) const {
    return std::ranges::any_of(popupStack_,
                               [&](const Ref<UI_Popup>& popup) { return popup && popup->sceneObject->name == name; });
}

bool UIManager::IsOnPopupUI(std::string_view name) {
    for (const Ref<UI_Popup>& popup : GetPopupStack()) Log::Info("{}", popup->sceneObject->name);
    return HasPopup(name);
}

const std::vector<Ref<UI_Popup>>& UIManager::GetPopupStack() {
    ForgetDestroyedPopups();
    return popupStack_;
}

void UIManager::ForgetDestroyedPopups() {
    // A reference to a destroyed object compares equal to null, so this removes popups that went
    // away without ClosePopupUI.
    std::erase(popupStack_, nullptr);
}

void UIManager::ClosePopupUI(Ref<UI_Popup> popup) {
    if (GetPopupStack().empty()) return;
    // It leaves the stack first, so an OnClose that closes its popup again does not run twice.
    if (std::erase(popupStack_, popup) == 0) {
        Log::Info("Close Popup Failed");
        return;
    }
    Guarded("popup close", [&] { popup->OnClose(); });
    Discard(popup->sceneObject);
    --order_;
}

void UIManager::ClosePopupUI() {
    // The popup is passed by value, so erasing its stack entry does not affect the argument.
    if (!GetPopupStack().empty()) ClosePopupUI(popupStack_.front());
}

// Closes from the top down. The stack is read anew on each pass, so a popup that an OnClose adds
// to it is closed as well.
void UIManager::CloseAllPopupUI() {
    while (!GetPopupStack().empty()) ClosePopupUI();
}

bool UIManager::HandleBackKey() {
    if (GetPopupStack().empty()) return false;
    if (!popupStack_.front()->ignoreBackBtn) ClosePopupUI();
    // True even when the top popup ignores the key, since a popup was there to receive it.
    return true;
}

Loading<Component> UIManager::LoadScreen(const std::string& name, Fitter fit, std::type_index type) {
    return Load("UI/Scene/" + name, [this, name, fit, type](Ref<SceneObject> go) -> Ref<Component> {
        if (!go) return nullptr;
        go->name = name;
        sceneUI_ = sceneUIs_[type] = fit(go).As<UI_Scene>();
        PlaceUnder(Root(), go);
        return sceneUI_;
    });
}

// Shows a screen that is already loaded; it loads nothing itself. Open popups are closed on the
// way.
Ref<UI_Scene> UIManager::StackScreen(const std::type_info& type) {
    const Ref<UI_Scene> screen = sceneUIs_.contains(type) ? sceneUIs_.at(type) : nullptr;
    if (!screen) {
        Log::Error("Not Find {}", Util::ClassName(type));
        return nullptr;
    }
    sceneUI_ = screen;
    screen->sceneObject->SetActive(true);
    CloseAllPopupUI();

    std::erase(sceneUIStack_, nullptr);
    // Asking for the screen already on top adds no second entry and only runs OnActive again. From
    // A, B a request for A hides B and gives A, B, A.
    if (sceneUIStack_.empty() || sceneUIStack_.back() != screen) {
        if (!sceneUIStack_.empty()) sceneUIStack_.back()->sceneObject->SetActive(false);
        sceneUIStack_.push_back(screen);
    }
    screen->OnActive();
    return screen;
}

void UIManager::CloseSceneUI(Ref<UI_Scene> sceneUI) {
    if (sceneUIStack_.size() <= 1) return;
    if (sceneUIStack_.back() == sceneUI) {
        CloseSceneUI();
    } else {
        Log::Info("Close Scene Failed");
    }
}

void UIManager::CloseSceneUI() {
    std::erase(sceneUIStack_, nullptr);
    // The last screen is never closed. With A, B the first call hides B and shows A again; a
    // second call does nothing.
    if (sceneUIStack_.size() <= 1) return;
    sceneUIStack_.back()->sceneObject->SetActive(false);
    sceneUIStack_.pop_back();
    sceneUI_ = sceneUIStack_.back();
    sceneUI_->sceneObject->SetActive(true);
}

Loading<Component> UIManager::LoadSubItem(const std::string& name, Fitter fit, Ref<SceneObject> parent) {
    // Noted now because the parent may be destroyed during the load. An empty reference alone
    // could not tell that from a widget asked for without a parent; only the former is discarded.
    const bool needsParent = static_cast<bool>(parent);
    return Load("UI/SubItem/" + name, [fit, parent, needsParent](Ref<SceneObject> go) -> Ref<Component> {
        if (!go || (needsParent && !parent)) return nullptr;
        const Ref<Component> item = fit(go);
        // A widget's place counts from its parent, so a cell keeps the local pose that it was authored with.
        if (parent) go->SetParent(parent, Keep::LocalPose);
        return item;
    });
}

Ref<Component> UIManager::Make(const std::string& path, Fitter fit, Ref<SceneObject> parent) {
    const Ref<SceneObject> go = Managers::Resource().Instantiate(path, parent);
    return go ? fit(go) : nullptr;
}

Ref<Component> UIManager::MakeInWorld(const std::string& name, Fitter fit, Ref<SceneObject> parent) {
    const Ref<Component> item = Make("UI/WorldSpace/" + name, fit, parent);
    if (item) item->sceneObject->GetOrAdd<Panel>()->space = PanelSpace::World;
    return item;
}

void UIManager::Clear() {
    CloseAllPopupUI();
    // Marks each load still under way as outdated. Their callbacks then skip the step that takes a
    // name out of loadingPopups_, so the set is emptied here; otherwise those popups could not be
    // requested again.
    ++clearCount_;
    loadingPopups_.clear();
    sceneUIStack_.clear();
    // The map is emptied before the first screen is discarded, so code that runs during the loop
    // finds no half-cleared entries.
    for (const auto& [type, screen] : std::exchange(sceneUIs_, {})) {
        if (screen) Discard(screen->sceneObject);
    }
    sceneUI_ = nullptr;
}
