// The bases of screens, popups and list cells. Widgets are bound by enumerations that name the child objects:
//
//     enum class Labels { Title, Price };
//     void Buy_Popup::Init() {
//         UI_Popup::Init();
//         Bind<Label, Labels>();
//         GetLabel(Labels::Price)->SetText("100");
//     }
//
// Bind finds active objects only: author a child active, and hide it after binding.
#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "foundation/Common.h"
#include "foundation/util/Util.h"

namespace engine {
class Button;
class TextInput;
class Label;
class Picture;
class ScrollView;
class Slider;
class Sprite;
}  // namespace engine

class UIBase : public Component {
public:
    bool isInit = false;

    // Runs at the first frame unless it has set isInit before.
    virtual void Init() = 0;
    // The manager calls this, once, however a popup is closed.
    virtual void OnClose() {}

    // Empty when nothing was bound as a T under this enumeration.
    template <class T, class E>
    Ref<T> Get(E member) const {
        return Bound(typeid(T), typeid(E), static_cast<int>(member)).template As<T>();
    }
    template <class E>
    Ref<SceneObject> GetSceneObject(E member) const {
        return Get<SceneObject>(member);
    }
    template <class E>
    Ref<Label> GetLabel(E member) const {
        return Get<Label>(member);
    }
    template <class E>
    Ref<Button> GetButton(E member) const {
        return Get<Button>(member);
    }
    template <class E>
    Ref<Sprite> GetSprite(E member) const {
        return Get<Sprite>(member);
    }
    template <class E>
    Ref<Slider> GetSlider(E member) const {
        return Get<Slider>(member);
    }
    template <class E>
    Ref<Picture> GetTexture(E member) const {
        return Get<Picture>(member);
    }
    template <class E>
    Ref<TextInput> GetInputField(E member) const {
        return Get<TextInput>(member);
    }
    template <class E>
    Ref<ScrollView> GetScrollView(E member) const {
        return Get<ScrollView>(member);
    }

protected:
    void OnStart() override;

    // T is a component class or SceneObject.
    template <class T, class E>
    void Bind() {
        for (const EnumMember& member : EnumMembers<E>()) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                KeepBinding(typeid(T), typeid(E), member, Util::FindChild(sceneObject, member.name, true));
            } else {
                KeepBinding(typeid(T), typeid(E), member, Util::FindChild<T>(sceneObject, member.name, true));
            }
        }
    }

private:
    struct Binding {
        std::type_index kind;
        std::type_index enumeration;
        int member;
        Ref<Object> object;
    };

    void KeepBinding(std::type_index kind, std::type_index enumeration, const EnumMember& member, Ref<Object> found);
    Ref<Object> Bound(std::type_index kind, std::type_index enumeration, int member) const;

    std::vector<Binding> objects_;
};

class UI_Popup : public UIBase {
public:
    static void Describe(Description<UI_Popup>& type);

    bool ignoreBackBtn = false;

    void Init() override;
    virtual void ClosePopupUI();
};

class UI_Scene : public UIBase {
public:
    void Init() override;
    // Runs each time UIManager::ShowSceneUI brings the screen up.
    virtual void OnActive() {}
};
