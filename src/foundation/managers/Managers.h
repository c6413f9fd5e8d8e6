// The service locator. Its first use makes the persistent object "@Managers", whose six services last for the run.
#pragma once

#include "foundation/Common.h"
#include "foundation/managers/DataManager.h"
#include "foundation/managers/LocalizationManager.h"
#include "foundation/managers/PoolManager.h"
#include "foundation/managers/ResourceManager.h"
#include "foundation/managers/SceneManagerEx.h"
#include "foundation/managers/UIManager.h"

class Managers : public Component {
public:
    static Ref<Managers> Instance();
    static void Init();
    // For a scene that is being left: closes its screens and forgets its pools.
    static void Clear();

    static DataManager& Data() { return Instance()->data_; }
    static PoolManager& Pool() { return Instance()->pool_; }
    static ResourceManager& Resource() { return Instance()->resource_; }
    static SceneManagerEx& Scene() { return Instance()->scene_; }
    static UIManager& UI() { return Instance()->ui_; }
    static LocalizationManager& Localization() { return Instance()->localization_; }

private:
    void OnStart() override { Init(); }

    static inline Ref<Managers> s_instance;

    DataManager data_;
    PoolManager pool_;
    ResourceManager resource_;
    SceneManagerEx scene_;
    UIManager ui_;
    LocalizationManager localization_;
};

// Short for Managers::Localization().GetLocalizedValue(key).
std::string Localized(std::string_view key);
