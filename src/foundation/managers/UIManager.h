// The stack of popups, the scene's screens, and list cells. Where a name is left empty, it is the class's name.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/Content.h"
#include "foundation/ui/UIBase.h"

class UIManager : public Object {
public:
    static Ref<SceneObject> Root();
    static Ref<SceneObject> PopupRoot();

    // From "UI/Popup/" + name. While a popup of that name is shown or on its way, gives an empty handle, which is never
    // pending. The result is empty if the scene was left in the meantime. The popup's Init runs when it starts.
    template <class T>
    Loading<T> ShowPopupUIAsync(std::string name = {}, bool isAddTop = true, bool ignoreBackBtn = false) {
        return As<T>(LoadPopup(NameOr<T>(name), GetOrAdd<T>, isAddTop, ignoreBackBtn));
    }
    template <class T>
    void ShowPopupUIAsync(Ref<Object> owner, std::function<void(Ref<T>)> callback, std::string name = {},
                          bool isAddTop = true) {
        WhenShown(ShowPopupUIAsync<T>(std::move(name), isAddTop), owner, std::move(callback));
    }
    // At once, from the built-in resources, at the bottom of the stack.
    template <class T>
    Ref<T> ShowPopupUI(std::string name = {}) {
        return MakePopup(NameOr<T>(name), GetOrAdd<T>).template As<T>();
    }

    // The uppermost T, or empty.
    template <class T>
    Ref<T> GetPopupUI() const {
        for (const Ref<UI_Popup>& popup : popupStack_) {
            if (const Ref<T> match = popup.As<T>()) return match;
        }
        return nullptr;
    }
    bool IsOnPopupUI(std::string_view name);
    // The top comes first.
    const std::vector<Ref<UI_Popup>>& GetPopupStack();

    void ClosePopupUI(Ref<UI_Popup> popup);
    void ClosePopupUI();
    void CloseAllPopupUI();
    // Closes the top popup unless it ignores the back key. False when no popup is shown.
    bool HandleBackKey();

    // From "UI/Scene/" + name. The screen becomes the current one, but is not stacked and hides no other.
    template <class T>
    Loading<T> ShowSceneUIAsync(std::string name = {}) {
        return As<T>(LoadScreen(NameOr<T>(name), GetOrAdd<T>, typeid(T)));
    }
    template <class T>
    void ShowSceneUIAsync(Ref<Object> owner, std::function<void(Ref<T>)> callback, std::string name = {}) {
        WhenShown(ShowSceneUIAsync<T>(std::move(name)), owner, std::move(callback));
    }
    // Closes all popups and stacks a loaded screen over the one that is shown.
    template <class T>
    Ref<T> ShowSceneUI() {
        return StackScreen(typeid(T)).template As<T>();
    }
    // The current screen if it is a T.
    template <class T>
    Ref<T> GetSceneUI() const {
        return sceneUI_.As<T>();
    }
    // The bottom screen is never closed.
    void CloseSceneUI(Ref<UI_Scene> sceneUI);
    void CloseSceneUI();

    // From "UI/SubItem/" + name. Whoever asked releases the cell with ResourceManager::DestoryAndRelease. A cell whose
    // parent is gone when it arrives is released at once, and the result is empty.
    template <class T>
    Loading<T> MakeSubItemAsync(Ref<SceneObject> parent = nullptr, std::string name = {}) {
        return As<T>(LoadSubItem(NameOr<T>(name), GetOrAdd<T>, parent));
    }
    // At once, from the built-in resources.
    template <class T>
    Ref<T> MakeSubItem(Ref<SceneObject> parent = nullptr, std::string name = {}) {
        return Make("UI/SubItem/" + NameOr<T>(name), GetOrAdd<T>, parent).template As<T>();
    }
    template <class T>
    Ref<T> MakeWorldSpace(Ref<SceneObject> parent = nullptr, std::string name = {}) {
        return MakeInWorld(NameOr<T>(name), GetOrAdd<T>, parent).template As<T>();
    }

    // Gives the object its panel and, if `sort`, its depth among the popups.
    void SetCanvas(Ref<SceneObject> go, bool sort = true);
    void Clear();

    void NoteFailedBinding(std::string child) { failedBindings_.push_back(std::move(child)); }
    // The children that Bind has missed since the last call. Each is a defect, and tests fail on them.
    std::vector<std::string> TakeFailedBindings() { return std::exchange(failedBindings_, {}); }

private:
    using Fitter = Ref<Component> (*)(Ref<SceneObject>);
    static constexpr int kFirstPopupDepth = 1000;

    template <class T>
    static Ref<Component> GetOrAdd(Ref<SceneObject> go) {
        return go->GetOrAdd<T>();
    }
    template <class T>
    static std::string NameOr(const std::string& name) {
        return name.empty() ? Util::ClassName<T>() : name;
    }
    template <class T>
    Loading<T> As(const Loading<Component>& loading) {
        if (!loading.IsValid()) return {};
        auto typed = Loading<T>::Begin();
        loading.Then(this, [typed](Ref<Component> component) { typed.Complete(component.As<T>()); });
        return typed;
    }
    template <class T>
    static void WhenShown(const Loading<T>& loading, Ref<Object> owner, std::function<void(Ref<T>)> callback) {
        loading.Then(owner, [callback](Ref<T> shown) {
            if (shown) callback(shown);
        });
    }

    Loading<Component> Load(const std::string& key, std::function<Ref<Component>(Ref<SceneObject>)> place);
    Loading<Component> LoadPopup(const std::string& name, Fitter fit, bool isAddTop, bool ignoreBackBtn);
    Loading<Component> LoadScreen(const std::string& name, Fitter fit, std::type_index type);
    Loading<Component> LoadSubItem(const std::string& name, Fitter fit, Ref<SceneObject> parent);
    static Ref<Component> Make(const std::string& path, Fitter fit, Ref<SceneObject> parent);
    static Ref<Component> MakeInWorld(const std::string& name, Fitter fit, Ref<SceneObject> parent);
    Ref<Component> MakePopup(const std::string& name, Fitter fit);
    void StackPopup(Ref<UI_Popup> popup, bool isAddTop);
    Ref<UI_Scene> StackScreen(const std::type_info& type);
    bool HasPopup(std::string_view name) const;
    void ForgetDestroyedPopups();

    int order_ = kFirstPopupDepth;
    // The names of the popups that are on their way; those that have arrived carry their own.
    std::set<std::string> loadingPopups_;
    std::vector<Ref<UI_Popup>> popupStack_;
    Ref<UI_Scene> sceneUI_;
    std::map<std::type_index, Ref<UI_Scene>> sceneUIs_;
    std::vector<Ref<UI_Scene>> sceneUIStack_;
    // Tells a load that it was meant for a scene that has been left.
    int clearCount_ = 0;
    std::vector<std::string> failedBindings_;
};
